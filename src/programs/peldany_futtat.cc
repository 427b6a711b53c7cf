// The command line of the instance modes: arguments, files, the engines
// run in turn, and the report to standard output.
#include "peldany_futtat.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "armstrong.h"
#include "bizonyitas.h"
#include "bizonyitas_olvaso.h"
#include "explain.h"
#include "felfedezes.h"
#include "futtatas.h"
#include "input.h"
#include "json_iro.h"
#include "kovetkezmeny.h"
#include "megjelenites.h"
#include "peldany.h"
#include "peldany_iras.h"
#include "teljesules.h"

namespace {

using lossless::formaz;
using lossless::ford;

// The returned 2 is the exit status, so a mode can write return hiba(...); the functions that
// return bool discard it with a comma and give false instead.
int hiba(const std::string& uzenet) {  // error: on standard error, status 2
  std::fprintf(stderr, "lossless-explain: %s\n", uzenet.c_str());
  return 2;
}

// The whole file `nev` into `szoveg`; false (said on standard error) when
// it cannot be read.
bool fajl_olvas(const std::string& nev, std::string& szoveg) {  // read a file
  std::ifstream be;
  if (!bemenet_nyit(nev, be)) return false;
  std::ostringstream s;
  s << be.rdbuf();
  if (be.bad()) return hiba(nev + ": " + std::strerror(EIO)), false;
  // An empty file makes the insertion above set failbit on s, not on be; s is not tested, so the
  // result is an empty szoveg and true.
  szoveg = s.str();
  return true;
}

// The input as the explainer reads it, and its functional dependencies as
// sets with their lines.
struct bemenet {                      // input
  lossless::magyarazat m;
  lossless::bizonyitas_alap alap;     // ground: its functional and multivalued dependencies
  // Entry i of sorok is the line of alap.ffek[i], and entry i of tf_sorok that of alap.tfek[i];
  // the pairs must grow together.
  std::vector<int> sorok, tf_sorok;   // their lines
};

bemenet bemenet_olvas(const std::string& szoveg) {
  lossless::beallitasok s;
  s.elso_pillantas = true;
  bemenet b{lossless::magyaraz(szoveg, s), {}, {}, {}};
  b.alap.n = b.m.oszlopok.size();
  for (const lossless::fuggoseg& f : b.m.fuggosegek) {
    (f.tobberteku ? b.alap.tfek : b.alap.ffek).push_back({lossless::halmazza(f.bal), lossless::halmazza(f.jobb)});
    (f.tobberteku ? b.tf_sorok : b.sorok).push_back(f.sor);
  }
  return b;
}

// The goal `cel` (X->Y) over `nevek`; the empty string, or why not.
std::string cel_olvas(const std::string& cel, const std::vector<std::string>& nevek, lossless::nyelv ny,
                      lossless::ff& f, bool& tobb) {
  // The arrow must be there before the text is split. "->>" contains "->", so a multivalued goal
  // passes this test too.
  if (cel.find("->") == std::string::npos) return formaz(ny, N_("{1} is not a dependency X->Y"), {cel});
  lossless::fuggtype t = lossless::bont_fugg(cel);
  tobb = lossless::tobberteku_sor(cel);
  if (tobb) lossless::tobberteku_olvasat(t);
  // Turns the names of one side into column positions: over columns A, B, C the side C, A gives 2
  // and 0. The first unknown name goes into rossz and h is left unset.
  auto oldal = [&](const std::vector<std::string>& v, lossless::halmaz& h, std::string& rossz) {
    std::vector<std::uint32_t> o;
    for (const std::string& n : v) {
      std::size_t c = 0;
      while (c < nevek.size() && nevek[c] != n) ++c;
      if (c == nevek.size()) return rossz = n, false;
      o.push_back(static_cast<std::uint32_t>(c));
    }
    h = lossless::halmazza(std::move(o));
    return true;
  };
  std::string rossz;
  // The left side is looked up first, so when both sides have an unknown name the message gives
  // the left one. On failure f may be half filled and must not be used.
  if (!oldal(t.lhs, f.bal, rossz) || !oldal(t.rhs, f.jobb, rossz))
    return formaz(ny, N_("the goal names {1}, which is not a column of the input"), {lossless::idezett(rossz)});
  // Only an empty right side is refused here; an empty left side goes through.
  if (f.jobb.empty()) return formaz(ny, N_("{1} is not a dependency X->Y"), {cel});
  return {};
}


// The input file is optional: without it the table is only searched, with it each dependency of
// the input is tested on the table first. A dependency that fails in the table does not change the
// exit status.
int peldany_mod(const parancs& b) {  // --instance
  std::string szoveg;
  if (!fajl_olvas(b.tabla, szoveg)) return 2;
  // The size test comes first because size() - 4 would wrap round for a shorter name and compare
  // would throw. The match is case-sensitive: "t.tsv" is read with tabs, "t.TSV" with commas.
  const bool tsv = b.tabla.size() >= 4 && b.tabla.compare(b.tabla.size() - 4, 4, ".tsv") == 0;
  lossless::tabla_olvasas o = lossless::peldany_olvas(szoveg, tsv ? '\t' : ',');
  if (o.hiba != lossless::tabla_hiba::nincs) return hiba(b.tabla + ": " + lossless::tabla_hiba_szoveg(b.ny, o));
  lossless::peldany_jelentes j;
  j.nev = b.tabla;
  j.van_bemenet = !b.bemenet.empty();
  if (j.van_bemenet) {
    std::string be;
    if (!fajl_olvas(b.bemenet, be)) return 2;
    const bemenet in = bemenet_olvas(be);
    // The sets tested below hold positions in the input's columns but are applied to o.tabla, so
    // the two must be matched before the loop; a non-empty text says why they could not be.
    const std::string h = lossless::oszlopokhoz(o.tabla, in.m.oszlopok, b.ny);
    if (!h.empty()) return hiba(b.tabla + ": " + h);
    for (const lossless::fuggoseg& f : in.m.fuggosegek) {
      lossless::fugg_vizsgalat v{f.sor, f.tobberteku, lossless::halmazza(f.bal), lossless::halmazza(f.jobb), {}};
      v.t = f.tobberteku ? lossless::tf_teljesul(o.tabla, v.bal, v.jobb) : lossless::ff_teljesul(o.tabla, v.bal, v.jobb);
      j.fuggosegek.push_back(std::move(v));
    }
  }
  // The report only points at the table, so o has to stay alive and in place until the report is
  // written.
  j.tabla = &o.tabla;
  j.talalt = lossless::felfedez(o.tabla);
  if (b.forma == "json") lossless::peldany_json_ki(std::cout, b.ny, j), std::cout << '\n';
  else if (b.forma == "latex") lossless::peldany_latex_ki(std::cout, b.ny, j);
  else lossless::peldany_szoveg_ki(std::cout, b.ny, j);
  return kimenet_rendben(b) ? 0 : 2;
}

int armstrong_mod(const parancs& b, const bemenet& in) {  // --armstrong
  // Only the functional dependencies go in; the text report is also told whether the input had
  // multivalued ones.
  const lossless::armstrong_tabla a = lossless::armstrong(in.m.oszlopok, in.alap.ffek);
  if (b.forma == "json") lossless::armstrong_json_ki(std::cout, a), std::cout << '\n';
  else if (b.forma == "latex") lossless::armstrong_latex_ki(std::cout, b.ny, a);
  else if (b.forma == "text") lossless::armstrong_szoveg_ki(std::cout, b.ny, a, in.m.van_tobberteku);
  else if (!a.allapot.meghatarozott) return hiba(ford(b.ny, N_("The Armstrong relation is not determined within its limits.")));
  else lossless::tabla_csv_ki(std::cout, a.tabla);
  return kimenet_rendben(b) ? 0 : 2;
}

// A student's proof of the goal: read, checked, the verdict said.
int ellenoriz_mod(const parancs& b, const bemenet& in, const lossless::ff& cel, bool tobb) {  // check
  std::string szoveg;
  if (!fajl_olvas(b.bizonyitas, szoveg)) return 2;
  const lossless::bizonyitas_olvasat o = lossless::bizonyitas_olvas(szoveg, in.m.oszlopok, b.ny);
  lossless::bizonyitas_itelet it;
  std::string uzenet;  // message
  int sor = o.sor;     // the line the verdict is about
  if (!o.jo) {
    uzenet = formaz(b.ny, N_("line {1} cannot be read: {2}"), {std::to_string(o.sor), o.hiba});
  } else {
    it = lossless::bizonyitas_ellenoriz(in.alap, o.b, cel, tobb);
    uzenet = lossless::bizonyitas_itelet_szoveg(b.ny, it);
    sor = it.lepes > 0 ? o.sorai[it.lepes - 1] : 0;
    if (it.ok == lossless::bizonyitas_ok::nincs)
      uzenet = formaz(b.ny, N_("The proof of {1} is correct."), {lossless::fugg_szoveg(lossless::szoveg_nevek(in.m.oszlopok), cel.bal, cel.jobb, tobb)});
    else if (sor > 0)
      uzenet = formaz(b.ny, N_("line {1}: {2}"), {std::to_string(sor), uzenet});
  }
  const bool jo = o.jo && it.ok == lossless::bizonyitas_ok::nincs;
  if (b.forma == "json") {
    lossless::json_iro w = lossless::uj_json_iro(std::cout);
    lossless::objektum_kezd(w), lossless::mezo(w, "proof_check"), lossless::objektum_kezd(w);
    lossless::mezo(w, "correct"), lossless::logikai(w, jo);
    lossless::mezo(w, "line"), lossless::szam(w, jo ? 0 : sor);
    // When the proof could not be read, the step reported is the one after those in o.b: with two
    // steps there, it is 3.
    lossless::mezo(w, "step"), lossless::szam(w, static_cast<long long>(o.jo ? it.lepes : o.b.size() + 1));
    lossless::mezo(w, "message"), lossless::szoveg(w, uzenet);
    lossless::objektum_zar(w), lossless::objektum_zar(w), lossless::json_vege(w);
    std::cout << '\n';
  } else {
    lossless::bekezdes(std::cout, uzenet, 2);
  }
  const int s = kimenet_rendben(b) ? 0 : 2;
  // Failed output wins with 2; otherwise a correct proof gives 0, and a wrong or unreadable one
  // gives 1.
  return s != 0 ? s : jo ? 0 : 1;
}

// The rows of the textbook chase's final relation for X ->> Y that does not
// follow, checked by the satisfaction engine: every dependency of the input
// holds in them and the goal does not.
lossless::peldany tobb_ellenpelda(const bemenet& in, const std::string& szoveg, const lossless::ff& cel) {
  const lossless::kovetkezmeny k = lossless::kovetkezik(in.m, szoveg);
  // An empty table stands for both cases, and the caller recognises it by its missing columns.
  if (k.teljesul || !k.meghatarozott) return {};
  std::vector<std::vector<std::string>> sorok;
  for (const std::vector<lossless::jel>& r : k.ellenpelda) {
    sorok.emplace_back();
    for (std::size_t c = 0; c < in.m.oszlopok.size(); ++c) sorok.back().push_back(lossless::jel_szoveg(r[c], c));
  }
  // The symbols are now plain text values, so the engine that tests tables can judge the rows
  // independently of the chase that made them.
  lossless::peldany p = lossless::sorokbol(in.m.oszlopok, sorok);
  for (const lossless::fuggoseg& f : in.m.fuggosegek) {
    const lossless::halmaz x = lossless::halmazza(f.bal), y = lossless::halmazza(f.jobb);
    if (!(f.tobberteku ? lossless::tf_teljesul(p, x, y) : lossless::ff_teljesul(p, x, y)).teljesul)
      throw std::logic_error("the multivalued counterexample breaks a dependency of the input");
  }
  // The goal is tested as a multivalued one, so this function may be called only for such goals.
  if (lossless::tf_teljesul(p, cel.bal, cel.jobb).teljesul)
    throw std::logic_error("the multivalued counterexample satisfies the goal");
  return p;
}

// The proof of the goal, or why it does not follow, into `j`; false (said)
// when a multivalued goal's counterexample is past the chase's limits.
bool bizonyitas_keszit(const parancs& b, const bemenet& in, lossless::bizonyitas_jelentes& j) {  // make the proof
  const std::size_t n = j.nevek.size();
  if (j.tobberteku) {
    bool meghatarozott = true;
    j.b = lossless::tobberteku_bizonyit(in.alap, j.cel, meghatarozott);
    if (!meghatarozott)
      return hiba(formaz(b.ny, N_("the proof of {1} is not determined: the dependency basis passed its limit of {2} steps"),
                         {b.cel, std::to_string(lossless::kMaxBazisMunka)})), false;
    // An empty proof means that the goal does not follow, which can be concluded only after the
    // limit has been ruled out above.
    j.kovetkezik = !j.b.empty();
    if (!j.kovetkezik) j.ellenpelda = tobb_ellenpelda(in, b.cel, j.cel);
    if (!j.kovetkezik && j.ellenpelda.oszlopok.empty())
      return hiba(formaz(b.ny, N_("{1} does not follow, but the chase that would show it passed its limits"), {b.cel})), false;
    return true;
  }
  // A functional goal follows exactly when the closure of its left side contains its right side.
  // With A->B and B->C, the closure of A is {A, B, C}, so A->C gets a proof; the closure of B is
  // {B, C}, so B->A gets a two-row counterexample. This path always returns true.
  lossless::lezaro l = lossless::uj_lezaro(n, in.alap.ffek);
  j.lezart = lossless::lezart(l, j.cel.bal);
  j.kovetkezik = lossless::resze(j.cel.jobb, j.lezart);
  if (j.kovetkezik) j.b = lossless::bizonyit(n, in.alap.ffek, j.cel);
  else j.ellenpelda = lossless::ket_soros_ellenpelda(j.nevek, in.alap.ffek, j.cel.bal, j.cel.jobb);
  return true;
}

int bizonyit_mod(const parancs& b, const bemenet& in) {  // --prove and --implies ... --format csv
  lossless::bizonyitas_jelentes j;
  const std::string h = cel_olvas(b.cel, in.m.oszlopok, b.ny, j.cel, j.tobberteku);
  if (!h.empty()) return hiba(h);
  // A student's proof is judged against the parsed goal alone, so this branch leaves before the
  // program builds a proof or counterexample of its own.
  if (!b.bizonyitas.empty()) return ellenoriz_mod(b, in, j.cel, j.tobberteku);
  j.nevek = in.m.oszlopok;
  j.sorok = in.sorok;
  j.tf_sorok = in.tf_sorok;
  if (!bizonyitas_keszit(b, in, j)) return 2;
  // CSV can carry only the counterexample table, so a goal that follows ends here as an error with
  // status 2.
  if (b.forma == "csv") {
    if (j.kovetkezik)
      return hiba(formaz(b.ny, N_("{1} follows from the dependencies: there is no counterexample to write"),
                         {lossless::fugg_szoveg(lossless::szoveg_nevek(j.nevek), j.cel.bal, j.cel.jobb, j.tobberteku)}));
    lossless::tabla_csv_ki(std::cout, j.ellenpelda);
  } else if (b.forma == "json") {
    lossless::bizonyitas_json_ki(std::cout, b.ny, j), std::cout << '\n';
  } else if (b.forma == "latex") {
    lossless::bizonyitas_latex_ki(std::cout, b.ny, j);
  } else {
    // A multivalued goal is proved with both kinds of dependencies, so the note is for functional
    // goals only.
    if (!j.tobberteku && in.m.van_tobberteku)
      lossless::bekezdes(std::cout, ford(b.ny, N_("The multivalued dependencies of the input are left out: the proof and the closure use the functional ones.")), 0);
    lossless::bizonyitas_szoveg_ki(std::cout, b.ny, j);
  }
  return kimenet_rendben(b) ? 0 : 2;
}

// The input read, for the modes that need one; false (said) when it fails.
bool bemenet_kesz(const parancs& b, bemenet& in) {  // input ready
  std::string szoveg;
  if (!fajl_olvas(b.bemenet, szoveg)) return false;
  in = bemenet_olvas(szoveg);
  return true;
}

}  // namespace

// This mode does not go through bemenet_kesz as the other two do, because it can run without an
// input file and opens one itself when given.
int peldany_futtat(const parancs& p) { return peldany_mod(p); }

int armstrong_futtat(const parancs& p) {
  bemenet in;
  return bemenet_kesz(p, in) ? armstrong_mod(p, in) : 2;
}

int bizonyitas_futtat(const parancs& p) {
  bemenet in;
  return bemenet_kesz(p, in) ? bizonyit_mod(p, in) : 2;
}
