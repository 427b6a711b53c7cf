// The questions that offer sets and dependencies to choose from: the keys,
// the normal form, the violations, the lost dependencies.
#include <stdexcept>

#include "indoklas.h"
#include "kerdes_munka.h"

namespace lossless {

namespace {

void ellenoriz(bool igaz, const char* mi) {  // check
  if (!igaz) throw std::logic_error(std::string("test question: ") + mi);
}

bool van_mar(const std::vector<halmaz>& lista, const halmaz& h) {  // already there
  for (const halmaz& x : lista)
    if (x == h) return true;
  return false;
}

// Why X is not a key of R, in a sentence.
std::string nem_kulcs_indok(kerdes_munka& w, const halmaz& x) {  // not a key: reason
  if (szuperkulcs_e(w.k, w.k.r, x)) {
    halmaz kisebb = x;  // smaller
    for (std::size_t i = x.size(); i-- > 0;)
      if (szuperkulcs_e(w.k, w.k.r, nelkul(kisebb, x[i]))) kisebb = nelkul(kisebb, x[i]);
    return formaz(
        w.ny,
        N_("{1} is a superkey but not a key: {2} alone determines every attribute."),
        {halmaz_irasa(w, x), halmaz_irasa(w, kisebb)});
  }
  const halmaz zart = lezart(w.k.l, x);  // closed
  return formaz(w.ny, N_("{1} is not a key: {2}+ = {3}; {4} is missing."),
                {halmaz_irasa(w, x), halmaz_irasa(w, x), halmaz_irasa(w, zart),
                 halmaz_irasa(w, kulonbseg(w.k.r, zart))});
}

normal_forma felette(normal_forma f) {  // the one above
  return static_cast<normal_forma>(static_cast<int>(f) + 1);
}

// The plain reason why X -> A, which holds in R, breaks or does not break
// form `f`.
std::string sertes_indoka(kerdes_munka& w, const ff& d, normal_forma f,
                          const std::vector<halmaz>& kulcsok,
                          bool serti) {  // the sentence
  const std::string df = ff_irasa(w, d), x = halmaz_irasa(w, d.bal),
                    a = w.nevek[d.jobb[0]];
  if (!lezarasban(w.k.l, d.bal, d.jobb))
    return formaz(w.ny, N_("{1} does not hold in R: {2}+ lacks {3}."), {df, x, a});
  if (serti) {
    sertes s;
    s.bal = d.bal, s.jobb = d.jobb[0], s.serti = f;
    return formaz(w.ny, N_("{1} holds in R and breaks {2}: {3}."),
                  {df, forma_nev(f), sertes_indok(s, w.nevek, w.ny)});
  }
  if (szuperkulcs_e(w.k, w.k.r, d.bal))
    return formaz(w.ny, N_("{1} does not break {2}: {3} is a superkey of R."),
                  {df, forma_nev(f), x});
  bool elsodleges = false;  // prime
  for (const halmaz& k : kulcsok) elsodleges = elsodleges || eleme(k, d.jobb[0]);
  if (elsodleges)
    return formaz(w.ny, N_("{1} does not break {2}: {3} is prime (part of a key)."),
                  {df, forma_nev(f), a});
  return formaz(w.ny, N_("{1} does not break {2}: {3} is not a proper part of a key."),
                {df, forma_nev(f), x});
}

}  // namespace

bool kulcs_kerdes(kerdes_munka& w, tesztkerdes& ki) {
  const kulcs_lista& kl = w.m.elemzesek.egesz.kulcsok;
  if (!kl.allapot.meghatarozott) return false;
  ki.mod = valasz_mod::tobb;
  ki.kerdes = ford(w.ny, N_("Which of these are candidate keys of R?"));
  std::vector<lehetoseg> jok, rosszak;  // right ones, wrong ones
  std::vector<halmaz> kinalt;           // offered
  for (const halmaz& k : kl.lista) {
    ellenoriz(kulcs_e(w.k, w.k.r, k), "a listed key is not a key");
    jok.push_back(
        {halmaz_irasa(w, k), true,
         formaz(w.ny,
                N_("{1} is a candidate key: it determines every attribute, and no "
                   "proper part of it does."),
                {halmaz_irasa(w, k)})});
    kinalt.push_back(k);
  }
  // Typical errors: a key with one more name, a key without one, a left
  // side of a dependency, the whole of R.
  std::vector<halmaz> csalik;  // distractors
  for (const halmaz& k : kl.lista) {
    const halmaz tobbi = kulonbseg(w.k.r, k);
    if (!tobbi.empty()) csalik.push_back(unio(k, {tobbi.front()}));
    if (k.size() > 1) csalik.push_back(nelkul(k, k.back()));
  }
  for (const ff& d : w.k.f) csalik.push_back(d.bal);
  csalik.push_back(w.k.r);
  permutal(w, csalik);
  for (const halmaz& x : csalik) {
    if (x.empty() || van_mar(kinalt, x) || kulcs_e(w.k, w.k.r, x)) continue;
    kinalt.push_back(x);
    rosszak.push_back({halmaz_irasa(w, x), false, nem_kulcs_indok(w, x)});
  }
  ki.visszajelzes = formaz(w.ny, N_("The candidate keys of the schema: {1}."),
                           {semak_irasa(w, kl.lista)});
  permutal(w, jok);
  return lehetosegek_kesz(w, std::move(jok), std::move(rosszak), 4, 3, ki);
}

namespace {

// R's analysis under its functional dependencies alone (the whole
// explanation's takes the multivalued ones too, for 4NF); without
// multivalued lines the two must agree.
sema_elemzes funkcionalis_elemzes(kerdes_munka& w) {  // functional analysis
  sema_elemzes sajat = resz_elemez(w.k, w.k.r);       // its own
  const sema_elemzes& e = w.m.elemzesek.egesz;
  if (!w.m.van_tobberteku && sajat.forma.allapot.meghatarozott &&
      e.forma.allapot.meghatarozott)
    ellenoriz(
        sajat.forma.forma == e.forma.forma && sajat.kulcsok.lista == e.kulcsok.lista,
        "the analyses of R disagree");
  return sajat;
}

// The four forms as options: R's own right, each other wrong, with why.
void forma_lehetosegek(kerdes_munka& w, const forma_eredmeny& fe,
                       const std::string& indok, std::vector<lehetoseg>& jok,
                       std::vector<lehetoseg>& rosszak) {  // the forms' options
  for (normal_forma f : {normal_forma::elso, normal_forma::masodik,
                         normal_forma::harmadik, normal_forma::bcnf}) {
    if (f == fe.forma)
      jok.push_back({forma_nev(f), true,
                     fe.van_sertes ? formaz(w.ny, N_("Right: R is in {1}. {2}"),
                                            {forma_nev(f), indok})
                                   : ford(w.ny, N_("R is in BCNF: the left "
                                                   "side of every dependency "
                                                   "that holds in it is a "
                                                   "superkey."))});
    else if (f > fe.forma)
      rosszak.push_back({forma_nev(f), false, indok});
    else
      rosszak.push_back({forma_nev(f), false,
                         formaz(w.ny, N_("R is in {1}, and that is stricter than {2}."),
                                {forma_nev(fe.forma), forma_nev(f)})});
  }
}

// The dependencies offered by the question on lost ones, each judged by the
// preservation test: the lost ones (which the test must find lost) first,
// then the input's, one right-side name at a time.
void elveszett_lehetosegek(kerdes_munka& w, const std::vector<halmaz>& semak,
                           std::vector<lehetoseg>& jok,
                           std::vector<lehetoseg>& rosszak) {  // the lost ones' options
  std::vector<ff> jeloltek;                                    // candidates
  for (const elveszett_fuggoseg& e : w.m.megorzes.elveszettek)
    jeloltek.push_back({halmazza(elveszett_bal(w.m, e)), {e.jobb}});
  const std::size_t elveszett_db = jeloltek.size();
  for (const ff& d : w.k.f)
    for (std::uint32_t a : kulonbseg(d.jobb, d.bal)) jeloltek.push_back({d.bal, {a}});
  std::vector<ff> kinalt;  // offered
  for (std::size_t i = 0; i < jeloltek.size(); ++i) {
    const ff& d = jeloltek[i];
    bool mar = false;  // already
    for (const ff& x : kinalt) mar = mar || x == d;
    if (mar) continue;
    kinalt.push_back(d);
    const bool megvan = megorzott_e(w.k, semak, d);  // kept
    ellenoriz(i >= elveszett_db || !megvan, "a lost dependency is preserved");
    const std::string s = ff_irasa(w, d);
    if (megvan)
      rosszak.push_back({s, false,
                         formaz(w.ny,
                                N_("{1} follows from the dependencies that hold "
                                   "within the sub-schemas."),
                                {s})});
    else
      jok.push_back({s, true,
                     formaz(w.ny,
                            N_("{1} does not follow from the dependencies that "
                               "hold within the sub-schemas."),
                            {s})});
  }
}

}  // namespace

bool forma_kerdes(kerdes_munka& w, tesztkerdes& ki) {
  const sema_elemzes sajat = funkcionalis_elemzes(w);
  const forma_eredmeny& fe = sajat.forma;
  if (!fe.allapot.meghatarozott || !sajat.kulcsok.allapot.meghatarozott) return false;
  ki.mod = valasz_mod::egy;
  ki.kerdes =
      ford(w.ny, w.m.van_tobberteku
                     ? N_("In which normal form is R under its functional dependencies "
                          "(the highest it is in)?")
                     : N_("In which normal form is R (the highest it is in)?"));
  std::string indok;  // reason: why not the next form
  if (fe.van_sertes) {
    ellenoriz(serti_e(w.k, w.k.r, sajat.kulcsok.lista, fe.s.bal, fe.s.jobb, fe.s.serti),
              "the violation does not break the form");
    indok = formaz(w.ny, N_("{1} holds in R and breaks {2}: {3}."),
                   {ff_irasa(w, {fe.s.bal, {fe.s.jobb}}), forma_nev(fe.s.serti),
                    sertes_indok(fe.s, w.nevek, w.ny)});
  }
  std::vector<lehetoseg> jok, rosszak;
  forma_lehetosegek(w, fe, indok, jok, rosszak);
  ki.visszajelzes =
      fe.van_sertes ? formaz(w.ny, N_("R is in {1}. {2}"), {forma_nev(fe.forma), indok})
                    : jok.front().visszajelzes;
  return lehetosegek_kesz(w, std::move(jok), std::move(rosszak), 1, 3, ki);
}

bool forma_e_kerdes(kerdes_munka& w, normal_forma f, tesztkerdes& ki) {
  const sema_elemzes sajat = funkcionalis_elemzes(w);
  const forma_eredmeny& fe = sajat.forma;
  if (!fe.allapot.meghatarozott || !sajat.kulcsok.allapot.meghatarozott) return false;
  ki.mod = valasz_mod::igaz_hamis;
  ki.kerdes = formaz(w.ny,
                     w.m.van_tobberteku ? N_("Is R in {1} under its functional dependencies?")
                                        : N_("Is R in {1}?"),
                     {forma_nev(f)});
  ki.igaz = fe.forma >= f;
  if (ki.igaz) {
    ki.visszajelzes = fe.forma == f ? formaz(w.ny, N_("Yes: R is in {1}."), {forma_nev(f)})
                                    : formaz(w.ny, N_("Yes: R is in {1}, and so in {2} too."),
                                             {forma_nev(fe.forma), forma_nev(f)});
    return true;
  }
  // Below f, the violation of the next form up breaks f as well: a
  // dependency that breaks 2NF or 3NF has a left side that is no superkey.
  const ff d{fe.s.bal, {fe.s.jobb}};
  ellenoriz(fe.van_sertes && serti_e(w.k, w.k.r, sajat.kulcsok.lista, d.bal, fe.s.jobb, f),
            "the violation does not break the form asked");
  ki.visszajelzes = formaz(w.ny, N_("No: {1} R is in {2}."),
                           {sertes_indoka(w, d, f, sajat.kulcsok.lista, true),
                            forma_nev(fe.forma)});
  return true;
}

bool sertes_kerdes(kerdes_munka& w, tesztkerdes& ki) {
  const sema_elemzes e = funkcionalis_elemzes(w);
  if (!e.forma.allapot.meghatarozott || !e.kulcsok.allapot.meghatarozott ||
      !e.forma.van_sertes)
    return false;
  const normal_forma f = felette(e.forma.forma);
  const std::vector<halmaz>& kulcsok = e.kulcsok.lista;
  ki.mod = valasz_mod::tobb;
  ki.kerdes =
      formaz(w.ny, N_("Which of these functional dependencies hold in R and break {1}?"),
             {forma_nev(f)});
  // The candidates: the engine's violation, the dependencies of the cover
  // and of the input one right-side name at a time, the reverse of each,
  // and a key's dependency on a name outside it.
  std::vector<ff> jeloltek{{e.forma.s.bal, {e.forma.s.jobb}}};  // candidates
  for (const ff& d : e.vetulet.lista) jeloltek.push_back(d);
  for (const ff& d : w.k.f)
    for (std::uint32_t a : kulonbseg(d.jobb, d.bal)) jeloltek.push_back({d.bal, {a}});
  const std::size_t elore = jeloltek.size();  // forward ones
  for (std::size_t i = 0; i < elore; ++i)
    for (std::uint32_t b : jeloltek[i].bal) jeloltek.push_back({jeloltek[i].jobb, {b}});
  for (const halmaz& k : kulcsok)
    for (std::uint32_t a : kulonbseg(w.k.r, k)) jeloltek.push_back({k, {a}});
  std::vector<lehetoseg> jok, rosszak;
  std::vector<ff> kinalt;  // offered
  for (std::size_t i = 0; i < jeloltek.size(); ++i) {
    const ff& d = jeloltek[i];
    bool mar = false;  // already
    for (const ff& x : kinalt) mar = mar || x == d;
    if (mar || eleme(d.bal, d.jobb[0])) continue;
    kinalt.push_back(d);
    const bool serti = serti_e(w.k, w.k.r, kulcsok, d.bal, d.jobb[0], f);
    ellenoriz(i > 0 || serti, "the engine's violation does not break the form");
    (serti ? jok : rosszak)
        .push_back({ff_irasa(w, d), serti, sertes_indoka(w, d, f, kulcsok, serti)});
  }
  ki.visszajelzes = jok.front().visszajelzes;
  permutal(w, rosszak);
  return lehetosegek_kesz(w, std::move(jok), std::move(rosszak), 4, 3, ki);
}

bool elveszett_kerdes(kerdes_munka& w, tesztkerdes& ki) {
  const megorzes_eredmeny& p = w.m.megorzes;
  if (!p.meghatarozott || p.nem_megorzott.empty()) return false;
  std::vector<halmaz> semak;
  for (const reszsema& r : w.m.reszsemak) semak.push_back(halmazza(r.nevek));
  ki.mod = valasz_mod::tobb;
  ki.kerdes =
      ford(w.ny, N_("Which of these functional dependencies does the decomposition not "
                    "preserve?"));
  std::vector<lehetoseg> jok, rosszak;
  elveszett_lehetosegek(w, semak, jok, rosszak);
  ki.visszajelzes = jok.front().visszajelzes;
  permutal(w, rosszak);
  return lehetosegek_kesz(w, std::move(jok), std::move(rosszak), 4, 3, ki);
}

}  // namespace lossless
