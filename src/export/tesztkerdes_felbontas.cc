// The questions that offer whole sets of dependencies or decompositions:
// the minimal covers, the 3NF and the BCNF decompositions.
#include <algorithm>
#include <stdexcept>

#include "indoklas.h"
#include "kerdes_munka.h"

namespace lossless {

bool atmeno_par_keres(kerdes_munka& w, const std::vector<halmaz>& semak,
                      atmeno_par& ki) {
  for (std::size_t i = 0; i < semak.size(); ++i)
    for (std::size_t j = i + 1; j < semak.size(); ++j) {
      const halmaz kozos = metszet(semak[i], semak[j]);  // common names
      const halmaz l = lezart(w.k.l, kozos);
      if (!resze(semak[i], l) && !resze(semak[j], l)) continue;
      ki = {i, j, kozos, resze(semak[i], l) ? i : j};
      return true;
    }
  return false;
}

bool vesztesegmentes_feladatban(kerdes_munka& w, const std::vector<halmaz>& semak,
                                bool& kesz) {
  return minden_fuggessel_mentes(w.m, semak, kesz);
}

bool rovid_uton_nem_latszik(kerdes_munka& w, const std::vector<halmaz>& semak) {
  atmeno_par p;
  bool kesz = true;
  return !w.m.van_tobberteku && semak.size() >= 3 && !atmeno_par_keres(w, semak, p) &&
         vesztesegmentes_feladatban(w, semak, kesz);
}

namespace {

void ellenoriz(bool igaz, const char* mi) {  // check
  if (!igaz) throw std::logic_error(std::string("test question: ") + mi);
}

// Why `g` is not a minimal cover of F, in a sentence; empty when it is one.
std::string fedes_indok(kerdes_munka& w, const std::vector<ff>& g) {  // cover's reason
  lezaro lg = uj_lezaro(w.k.n, g);
  for (const ff& d : w.k.f)
    if (!lezarasban(lg, d.bal, d.jobb))
      return formaz(w.ny,
                    N_("This set does not imply {1}: it is not equivalent to the "
                       "dependencies."),
                    {ff_irasa(w, d)});
  for (const ff& d : g) {
    if (!lezarasban(w.k.l, d.bal, d.jobb))
      return formaz(w.ny,
                    N_("{1} does not follow from the dependencies: the cover is not "
                       "equivalent to them."),
                    {ff_irasa(w, d)});
    if (d.jobb.size() != 1)
      return formaz(w.ny,
                    N_("In a minimal cover each right side is one attribute: split {1}."),
                    {ff_irasa(w, d)});
  }
  for (std::size_t i = 0; i < g.size(); ++i) {
    kapcsol(lg, i, false);
    const bool redundans = lezarasban(lg, g[i].bal, g[i].jobb);  // redundant
    std::vector<ff> forras;                                      // source: what fired
    for (std::uint32_t j : kivaltott(lg)) forras.push_back(g[j]);
    kapcsol(lg, i, true);
    if (redundans)
      return formaz(w.ny, N_("{1} is redundant: it follows from {2}."),
                    {ff_irasa(w, g[i]), ffek_irasa(w, forras)});
    for (std::uint32_t c : g[i].bal) {
      const ff kisebb{nelkul(g[i].bal, c), g[i].jobb};  // smaller
      if (lezarasban(w.k.l, kisebb.bal, kisebb.jobb))
        return formaz(w.ny, N_("{1} is extraneous in {2}: {3} already follows."),
                      {w.nevek[c], ff_irasa(w, g[i]), ff_irasa(w, kisebb)});
    }
  }
  return "";
}

// The cover with one implied dependency more, one left side with a name
// more, one dependency less, and F itself.
std::vector<std::vector<ff>> fedes_csalik(kerdes_munka& w,
                                          const std::vector<ff>& g) {  // distractors
  std::vector<std::vector<ff>> ki{w.k.f};
  for (const ff& d : g) {
    for (std::uint32_t a : kulonbseg(lezart(w.k.l, d.bal), d.bal)) {
      bool van = false;  // already in
      for (const ff& e : g) van = van || (e.bal == d.bal && e.jobb == halmaz{a});
      if (van) continue;
      std::vector<ff> h = g;
      h.push_back({d.bal, {a}});
      ki.push_back(h);
      break;
    }
    const halmaz tobbi = kulonbseg(w.k.r, unio(d.bal, d.jobb));  // the rest
    if (!tobbi.empty()) {
      std::vector<ff> h = g;
      for (ff& e : h)
        if (e == d) e.bal = unio(e.bal, {tobbi.front()});
      ki.push_back(h);
    }
  }
  if (g.size() > 1) ki.emplace_back(g.begin(), g.end() - 1);
  return ki;
}

}  // namespace

bool fedes_kerdes(kerdes_munka& w, tesztkerdes& ki) {
  const fedes& fm = w.m.elemzesek.minimalis;
  if (!fm.allapot.meghatarozott) return false;
  ki.mod = valasz_mod::tobb;
  ki.kerdes = ford(w.ny, N_("Which of these sets are minimal covers of the functional "
                            "dependencies?"));
  std::vector<std::vector<ff>> jok{fm.lista};  // right ones
  // Another minimal cover, from the dependencies in the reverse order.
  const fedes masik =
      minimalis_fedes(w.k.n, std::vector<ff>(w.k.f.rbegin(), w.k.f.rend()));
  if (masik.allapot.meghatarozott && !ugyanazok(masik.lista, fm.lista))
    jok.push_back(masik.lista);
  std::vector<lehetoseg> helyesek, rosszak;
  std::vector<std::vector<ff>> kinalt;  // offered
  for (const std::vector<ff>& g : jok) {
    ellenoriz(minimalis_fedes_e(w.k, g) && fedes_indok(w, g).empty(),
              "a cover is not minimal");
    helyesek.push_back(
        {ffek_irasa(w, g), true,
         ford(w.ny, N_("Right: minimal, and equivalent to the dependencies."))});
    kinalt.push_back(g);
  }
  std::vector<std::vector<ff>> csalik = fedes_csalik(w, fm.lista);
  permutal(w, csalik);
  for (const std::vector<ff>& g : csalik) {
    bool mar = false;  // already
    for (const std::vector<ff>& x : kinalt) mar = mar || ugyanazok(x, g);
    if (mar) continue;
    const std::string indok = fedes_indok(w, g);  // reason
    ellenoriz(indok.empty() == minimalis_fedes_e(w.k, g), "the cover's reasons disagree");
    if (indok.empty()) continue;
    kinalt.push_back(g);
    rosszak.push_back({ffek_irasa(w, g), false, indok});
  }
  ki.visszajelzes =
      formaz(w.ny, N_("The minimal cover: {1}."), {ffek_irasa(w, fm.lista)});
  return lehetosegek_kesz(w, std::move(helyesek), std::move(rosszak), 2, 3, ki);
}

namespace {

// For a lossy decomposition into three parts or more, why the shortcut for
// two sub-schemas misleads: two of the parts whose common names determine
// one of them, as a sentence; empty when no two pass.
std::string ket_reszes_indok(kerdes_munka& w,
                             const std::vector<halmaz>& semak) {  // two-part reason
  atmeno_par p;
  if (w.m.van_tobberteku || semak.size() < 3 || !atmeno_par_keres(w, semak, p)) return "";
  return formaz(w.ny,
                N_("Parts {1} and {2} pass the shortcut for two sub-schemas ({3} "
                   "determines {4}), but it decides only for two: the chase of all "
                   "the parts ends with no row of only \"a\" symbols."),
                {std::to_string(p.elso + 1), std::to_string(p.masodik + 1),
                 halmaz_irasa(w, p.kozos), halmaz_irasa(w, semak[p.meghatarozott])});
}

// Why the lossy decomposition `semak` is lossy, in a sentence: the shortcut
// for two sub-schemas misapplied, or the chase.
std::string vesztes_indok(kerdes_munka& w, const std::vector<halmaz>& semak) {  // lossy's reason
  const std::string ket_reszes = ket_reszes_indok(w, semak);  // two-part
  if (!ket_reszes.empty()) return ket_reszes;
  return ford(w.ny, N_("This decomposition is not lossless: the chase ends with no row of "
                       "only \"a\" symbols."));
}

// Why `semak` is not a right answer to the decomposition question of form
// `f` (3NF: lossless, preserving, every part in 3NF; BCNF: lossless, every
// part in BCNF), in a sentence; empty when it is one. False in `kesz` when
// an analysis stopped at a limit.
std::string felbontas_indok(kerdes_munka& w, const std::vector<halmaz>& semak,
                            normal_forma f,
                            bool& kesz) {  // decomposition's reason; done
  if (!vesztesegmentes_feladatban(w, semak, kesz)) return kesz ? vesztes_indok(w, semak) : "";
  if (f == normal_forma::harmadik)
    for (const ff& d : w.k.f)
      if (!megorzott_e(w.k, semak, d))
        return formaz(
            w.ny,
            N_("This decomposition loses {1}: a 3NF decomposition must preserve "
               "the dependencies."),
            {ff_irasa(w, d)});
  for (std::size_t i = 0; i < semak.size(); ++i) {
    const sema_elemzes e = resz_elemez(w.k, semak[i]);
    if (!e.kulcsok.allapot.meghatarozott || !e.forma.allapot.meghatarozott) {
      kesz = false;
      return "";
    }
    if (e.forma.forma >= f) continue;
    const std::string resz = std::to_string(i + 1);  // part
    const std::string d = ff_irasa(w, {e.forma.s.bal, {e.forma.s.jobb}});
    return f == normal_forma::bcnf
               ? formaz(w.ny,
                        N_("Not in {1}: in part {2}, {3} holds and {4} is not a superkey "
                           "there."),
                        {forma_nev(f), resz, d, halmaz_irasa(w, e.forma.s.bal)})
               : formaz(
                     w.ny,
                     N_("Not in {1}: in part {2}, {3} holds, {4} is not a superkey and "
                        "{5} is not prime."),
                     {forma_nev(f), resz, d, halmaz_irasa(w, e.forma.s.bal),
                      w.nevek[e.forma.s.jobb]});
  }
  return "";
}

// A split of R by the cover alone: each dependency's two sides, and the
// names of none of them in one more part; no key part is added.
std::vector<halmaz> kulcs_nelkul(kerdes_munka& w) {  // without a key
  std::vector<halmaz> s;
  halmaz u;
  for (const ff& d : w.m.elemzesek.minimalis.lista) {
    s.push_back(unio(d.bal, d.jobb));
    u = unio(u, s.back());
  }
  if (u != w.k.r) s.push_back(kulonbseg(w.k.r, u));
  return tartalmazottak_nelkul(s);
}

// Splits of R in two by a dependency X -> A of the cover the wrong way
// round: X ∪ A and R - X, which the shortcut finds lossless only when A
// determines the rest.
std::vector<std::vector<halmaz>> rossz_vagasok(kerdes_munka& w) {  // wrong cuts
  std::vector<std::vector<halmaz>> ki;
  for (const ff& d : w.m.elemzesek.minimalis.lista) {
    const halmaz xa = unio(d.bal, d.jobb), maradek = kulonbseg(w.k.r, d.bal);  // rest
    if (xa != w.k.r && !maradek.empty() && !resze(maradek, xa))
      ki.push_back({xa, maradek});
  }
  return ki;
}

// Three parts for a dependency X -> A of the cover, with T the names
// outside X ∪ A (at least two) and t the first of them: X ∪ A, X ∪ {t}
// and T. The first two pass the shortcut for two sub-schemas (X determines X ∪ A); kept
// only when the chase of the three is lossy, so that the shortcut applied
// to a pair of them misleads.
std::vector<std::vector<halmaz>> harom_reszes(kerdes_munka& w) {  // three-part ones
  std::vector<std::vector<halmaz>> ki;
  for (const ff& d : w.m.elemzesek.minimalis.lista) {
    const halmaz xa = unio(d.bal, d.jobb), tobbi = kulonbseg(w.k.r, xa);  // the rest
    if (d.bal.empty() || tobbi.size() < 2) continue;
    std::vector<halmaz> s{xa, unio(d.bal, {tobbi.front()}), tobbi};
    bool kesz = true;
    if (!vesztesegmentes_feladatban(w, s, kesz) && kesz) ki.push_back(std::move(s));
  }
  return ki;
}

// The sets that three-part answers are drawn from, at most kKeszlet of them
// in this order: the engine's parts; R without one name; for dependencies
// Y -> c and X -> d of the cover with c in X, the set (X - c) ∪ Y ∪ {d},
// whose row the chase completes in two steps (Y gives it c, then X gives
// another row d); each dependency's two sides, alone and with one name
// more; the unions of two of the engine's parts; every pair of names.
constexpr std::size_t kKeszlet = 60;  // the pool's size
std::vector<halmaz> keszlet(kerdes_munka& w, const std::vector<halmaz>& semak) {  // pool
  std::vector<halmaz> ki;
  auto hozza = [&](halmaz h) {  // add
    if (ki.size() < kKeszlet && h.size() >= 2 && h.size() < w.k.r.size() &&
        std::find(ki.begin(), ki.end(), h) == ki.end())
      ki.push_back(std::move(h));
  };
  const std::vector<ff>& f = w.m.elemzesek.minimalis.lista;
  for (const halmaz& h : semak) hozza(h);
  for (std::uint32_t a : w.k.r) hozza(nelkul(w.k.r, a));
  for (const ff& y : f)
    for (const ff& x : f)
      if (eleme(x.bal, y.jobb[0]) && !eleme(x.bal, x.jobb[0]))
        hozza(unio(unio(nelkul(x.bal, y.jobb[0]), y.bal), x.jobb));
  for (const ff& d : f) {
    const halmaz ketto = unio(d.bal, d.jobb);  // both sides
    hozza(ketto);
    for (std::uint32_t t : kulonbseg(w.k.r, ketto)) hozza(unio(ketto, {t}));
  }
  for (std::size_t i = 0; i < semak.size(); ++i)
    for (std::size_t j = i + 1; j < semak.size(); ++j) hozza(unio(semak[i], semak[j]));
  for (std::size_t i = 0; i < w.k.r.size(); ++i)
    for (std::size_t j = i + 1; j < w.k.r.size(); ++j) hozza({w.k.r[i], w.k.r[j]});
  return ki;
}

// Three sets of the pool that cover R, none holding another, no two passing
// the shortcut for two sub-schemas, the chase of the three lossless: an
// answer, where it is a right one, that the shortcut applied to pairs would
// reject. At most kHarmasok of them.
constexpr std::size_t kHarmasok = 8;  // how many triples are kept
std::vector<std::vector<halmaz>> rejtett_harmasok(kerdes_munka& w,
                                                  const std::vector<halmaz>& semak) {  // hidden triples
  std::vector<std::vector<halmaz>> ki;
  const std::size_t n = w.k.r.size();
  if (n > 64 || w.m.van_tobberteku) return ki;
  const std::vector<halmaz> k = keszlet(w, semak);
  // The sets as bit masks over R's columns, and for each pair whether it
  // passes the shortcut, so that the triples are sifted without allocating.
  std::vector<std::uint64_t> maszk(k.size(), 0);  // masks
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::uint32_t c : k[i]) maszk[i] |= std::uint64_t{1} << c;
  std::vector<char> atmeno(k.size() * k.size(), 0);  // passing pairs
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::size_t j = i + 1; j < k.size(); ++j) {
      const halmaz l = lezart(w.k.l, metszet(k[i], k[j]));
      atmeno[i * k.size() + j] = resze(k[i], l) || resze(k[j], l);
    }
  const std::uint64_t egesz = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;  // R
  auto tartalmaz = [&](std::size_t x, std::size_t y) {  // one holds the other
    return (maszk[x] & ~maszk[y]) == 0 || (maszk[y] & ~maszk[x]) == 0;
  };
  for (std::size_t a = 0; a < k.size(); ++a)
    for (std::size_t b = a + 1; b < k.size(); ++b) {
      if (tartalmaz(a, b) || atmeno[a * k.size() + b]) continue;
      for (std::size_t c = b + 1; c < k.size() && ki.size() < kHarmasok; ++c) {
        if ((maszk[a] | maszk[b] | maszk[c]) != egesz || tartalmaz(a, c) || tartalmaz(b, c) ||
            atmeno[a * k.size() + c] || atmeno[b * k.size() + c])
          continue;
        // No two pass (sifted above): the chase decides.
        std::vector<halmaz> h{k[a], k[b], k[c]};
        bool kesz = true;
        if (vesztesegmentes_feladatban(w, h, kesz)) ki.push_back(std::move(h));
      }
    }
  return ki;
}

// The decompositions offered: the engine's answer first, then the other
// decomposition, a right one of three parts that the shortcut for two
// would reject, and the typical errors (three parts the shortcut
// for two misjudges,
// the exercise's own, the cover's parts without a key, R whole, the
// wrong-way splits).
std::vector<std::vector<halmaz>> felbontas_jeloltek(kerdes_munka& w,
                                                    bool harmadik) {  // candidates
  const elemzes& e = w.m.elemzesek;
  std::vector<halmaz> adott;  // given: the exercise's own
  for (const reszsema& r : w.m.reszsemak) adott.push_back(halmazza(r.nevek));
  std::vector<std::vector<halmaz>> ki{harmadik ? e.harmadik.semak : e.bcnf.semak,
                                      harmadik ? e.bcnf.semak : e.harmadik.semak};
  // One right answer of three parts that the shortcut applied to pairs
  // would reject, when the pool has one (3NF only: see helyes_indok).
  for (const std::vector<halmaz>& h :
       harmadik ? rejtett_harmasok(w, ki.front()) : std::vector<std::vector<halmaz>>{}) {
    bool kesz = true;
    if (felbontas_indok(w, h, normal_forma::harmadik, kesz).empty() && kesz) {
      ki.push_back(h);
      break;
    }
  }
  std::vector<std::vector<halmaz>> harmak = harom_reszes(w);  // three-part ones
  permutal(w, harmak);
  if (!harmak.empty()) ki.push_back(harmak.front());
  ki.insert(ki.end(), {adott, kulcs_nelkul(w), {w.k.r}});
  std::vector<std::vector<halmaz>> vagasok = rossz_vagasok(w);  // cuts
  permutal(w, vagasok);
  ki.insert(ki.end(), vagasok.begin(), vagasok.end());
  return ki;
}

// Why `semak`, a right answer, is right; for 3NF, when no two of its parts
// pass the shortcut for two sub-schemas, the sentence says that only the
// chase of all of them shows it lossless. (No BCNF answer was found to be
// one: of 177 271 random three-part decompositions of four to seven names
// under one to six dependencies, with every part in BCNF and no two parts
// passing the shortcut, none was lossless.)
std::string helyes_indok(kerdes_munka& w, const std::vector<halmaz>& semak,
                         bool harmadik) {  // the right one's reason
  if (harmadik && rovid_uton_nem_latszik(w, semak))
    return ford(w.ny, N_("Right: preserving, every part is in 3NF, and lossless: no two "
                         "of the parts pass the shortcut for two sub-schemas, but the "
                         "chase of all of them reaches a row of only \"a\" symbols."));
  return ford(w.ny, harmadik ? N_("Right: lossless, preserving, and every part is in 3NF.")
                             : N_("Right: lossless, and every part is in BCNF."));
}

}  // namespace

bool felbontas_kerdes(kerdes_munka& w, normal_forma f, tesztkerdes& ki) {
  const elemzes& e = w.m.elemzesek;  // analyses
  if (!e.harmadik.allapot.meghatarozott || !e.bcnf.allapot.meghatarozott ||
      !e.minimalis.allapot.meghatarozott)
    return false;
  const bool harmadik = f == normal_forma::harmadik;
  ki.mod = valasz_mod::tobb;
  ki.kerdes = ford(
      w.ny, harmadik ? N_("Which of these decompositions of R are lossless, preserve "
                          "the functional dependencies and have every part in 3NF?")
                     : N_("Which of these decompositions of R are lossless and have "
                          "every part in BCNF?"));
  const std::vector<std::vector<halmaz>> jeloltek = felbontas_jeloltek(w, harmadik);
  std::vector<lehetoseg> jok, rosszak;
  std::vector<std::vector<halmaz>> kinalt;  // offered
  for (std::size_t i = 0; i < jeloltek.size(); ++i) {
    bool mar = false;  // already
    for (const std::vector<halmaz>& x : kinalt) mar = mar || ugyanazok(x, jeloltek[i]);
    if (mar) continue;
    bool kesz = true;
    const std::string indok = felbontas_indok(w, jeloltek[i], f, kesz);  // reason
    if (!kesz) continue;
    ellenoriz(i > 0 || indok.empty(), "the engine's decomposition is not right");
    kinalt.push_back(jeloltek[i]);
    if (indok.empty())
      jok.push_back({semak_irasa(w, jeloltek[i]), true, helyes_indok(w, jeloltek[i], harmadik)});
    else
      rosszak.push_back({semak_irasa(w, jeloltek[i]), false, indok});
  }
  if (jok.empty()) return false;
  ki.visszajelzes = formaz(
      w.ny, harmadik ? N_("The 3NF synthesis: {1}.") : N_("A BCNF decomposition: {1}."),
      {jok.front().szoveg});
  return lehetosegek_kesz(w, std::move(jok), std::move(rosszak), 3, 3, ki);
}

}  // namespace lossless

namespace lossless {

namespace {

// The decompositions offered by the lossless question with options: the
// exercise's own, a three-part one that the shortcut applied to pairs would
// reject and one it would accept, the 3NF synthesis, the BCNF
// decomposition, the cover's parts without a key, and the wrong-way splits.
std::vector<std::vector<halmaz>> melyik_jeloltek(kerdes_munka& w) {  // candidates
  const elemzes& e = w.m.elemzesek;
  std::vector<std::vector<halmaz>> ki(1);
  for (const reszsema& r : w.m.reszsemak) ki.front().push_back(halmazza(r.nevek));
  const std::vector<std::vector<halmaz>> rejtettek = rejtett_harmasok(w, e.harmadik.semak);
  if (!rejtettek.empty())
    ki.push_back(rejtettek[egyenletes(w.v, static_cast<std::uint32_t>(rejtettek.size()))]);
  std::vector<std::vector<halmaz>> harmak = harom_reszes(w);  // three-part ones
  permutal(w, harmak);
  if (!harmak.empty()) ki.push_back(harmak.front());
  ki.insert(ki.end(), {e.harmadik.semak, e.bcnf.semak, kulcs_nelkul(w)});
  std::vector<std::vector<halmaz>> vagasok = rossz_vagasok(w);  // cuts
  permutal(w, vagasok);
  ki.insert(ki.end(), vagasok.begin(), vagasok.end());
  return ki;
}

}  // namespace

bool melyik_kerdes(kerdes_munka& w, tesztkerdes& ki) {
  const elemzes& e = w.m.elemzesek;  // analyses
  if (!e.harmadik.allapot.meghatarozott || !e.bcnf.allapot.meghatarozott ||
      !e.minimalis.allapot.meghatarozott)
    return false;
  ki.mod = valasz_mod::tobb;
  ki.kerdes = ford(w.ny, N_("Which of these decompositions of R are lossless?"));
  std::vector<lehetoseg> jok, rosszak;
  std::vector<std::vector<halmaz>> kinalt;  // offered
  for (const std::vector<halmaz>& s : melyik_jeloltek(w)) {
    if (s.size() < 2) continue;  // R whole is no decomposition to ask about
    bool mar = false;  // already
    for (const std::vector<halmaz>& x : kinalt) mar = mar || ugyanazok(x, s);
    bool kesz = true;
    const bool jo = !mar && vesztesegmentes_feladatban(w, s, kesz);  // right
    if (mar || !kesz) continue;
    kinalt.push_back(s);
    if (!jo) {
      rosszak.push_back({semak_irasa(w, s), false, vesztes_indok(w, s)});
      continue;
    }
    jok.push_back(
        {semak_irasa(w, s), true,
         ford(w.ny, rovid_uton_nem_latszik(w, s)
                        ? N_("Right: no two of the parts pass the shortcut for two "
                             "sub-schemas, but the chase of all of them reaches a row of "
                             "only \"a\" symbols.")
                        : N_("Right: the chase reaches a row of only \"a\" symbols."))});
  }
  ki.visszajelzes =
      ford(w.ny, N_("The chase decides every decomposition, however many parts it has; the "
                    "shortcut for two sub-schemas decides only a decomposition into two."));
  return lehetosegek_kesz(w, std::move(jok), std::move(rosszak), 3, 3, ki);
}

}  // namespace lossless
