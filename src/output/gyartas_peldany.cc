// The questions on tables and proofs beside a decomposition exercise, and
// their answers by the instance engines.
#include "gyartas_peldany.h"

#include <sstream>
#include <stdexcept>

#include "armstrong.h"
#include "bizonyitas.h"
#include "felfedezes.h"
#include "latex_vedett.h"
#include "nevsor.h"
#include "peldany.h"
#include "peldany_iras.h"
#include "teljesules.h"

namespace lossless {

namespace {

// Puts the questions beside an exercise into three forms: comment lines, JSON and LaTeX. Each
// writer goes through the table, the Armstrong relation and the proof in that order, and leaves
// out what was not asked. The LaTeX comes as a sheet with room to write or as a key, whose answers
// the engines work out from the explained file `m`. The questions and `m` number their columns
// separately, so the helpers match them by name and throw std::logic_error when they do not fit.
std::string T(nyelv ny, forditando angol) { return latex_vedett(ford(ny, angol)); }

constexpr forditando kTablaKerdes = N_("Which of the dependencies hold in the table? Give every "
                                       "minimal functional dependency that holds in it, and its keys.");
constexpr forditando kArmstrongKerdes = N_("Give an Armstrong relation of the functional dependencies: "
                                           "a table in which exactly the dependencies that follow from them hold.");
constexpr forditando kBizonyitasKerdes = N_("Prove {1} with Armstrong's axioms (it can be done in {2} lines).");

std::string cel_szoveg(const peldany_kerdesek& p) {  // the goal as text
  // The goal's columns are positions in `p.nevek`, so that list supplies the names here, not
  // `m.oszlopok`.
  return fugg_szoveg(szoveg_nevek(p.nevek), p.cel.bal, p.cel.jobb, false);
}

// The table over the exercise's columns, in the order that `m` has them;
// std::logic_error when they differ (a bug).
peldany kerdes_tabla(const peldany_kerdesek& p, const magyarazat& m) {  // the table
  peldany t = sorokbol(p.nevek, p.tabla);
  // A result that is not empty reports a mismatch. Its content is dropped, since the exception has
  // its own wording.
  if (!oszlopokhoz(t, m.oszlopok, kAngol).empty())
    throw std::logic_error("the exercise's table does not have the exercise's columns");
  return t;
}

// The functional dependencies of `m`, with their lines.
void ffek(const magyarazat& m, std::vector<ff>& deps, std::vector<int>& sorok) {  // FDs
  for (const fuggoseg& f : m.fuggosegek) {
    if (f.tobberteku) continue;
    deps.push_back({halmazza(f.bal), halmazza(f.jobb)});
    sorok.push_back(f.sor);
  }
}

void tabla_valasz(std::ostream& out, nyelv ny, const peldany_kerdesek& p, const magyarazat& m) {  // the table's answer
  const peldany t = kerdes_tabla(p, m);
  peldany_jelentes j;
  // The report only points at the table, so `t` has to live until peldany_latex_ki has written it.
  j.tabla = &t;
  j.van_bemenet = true;
  // Multivalued dependencies stay in here, unlike in ffek; the flag picks the test that suits the
  // kind.
  for (const fuggoseg& f : m.fuggosegek) {
    fugg_vizsgalat v{f.sor, f.tobberteku, halmazza(f.bal), halmazza(f.jobb), {}};
    v.t = f.tobberteku ? tf_teljesul(t, v.bal, v.jobb) : ff_teljesul(t, v.bal, v.jobb);
    j.fuggosegek.push_back(std::move(v));
  }
  // Discovery looks at the table alone, so it can find dependencies that `m` does not list.
  j.talalt = felfedez(t);
  peldany_latex_ki(out, ny, j);
}

// The column named `nev` in `m`; std::logic_error when there is none (a bug).
std::uint32_t oszlop_helye(const magyarazat& m, const std::string& nev) {
  for (std::size_t c = 0; c < m.oszlopok.size(); ++c)
    if (m.oszlopok[c] == nev) return static_cast<std::uint32_t>(c);
  throw std::logic_error("the exercise's goal names a column it does not have");
}

void bizonyitas_valasz(std::ostream& out, nyelv ny, const peldany_kerdesek& p, const magyarazat& m) {  // the proof
  bizonyitas_jelentes j;
  j.nevek = m.oszlopok;
  std::vector<ff> deps;
  ffek(m, deps, j.sorok);
  // The goal over the columns of `m`, named as the exercise names them.
  for (std::uint32_t c : p.cel.bal) j.cel.bal.push_back(oszlop_helye(m, p.nevek[c]));
  for (std::uint32_t c : p.cel.jobb) j.cel.jobb.push_back(oszlop_helye(m, p.nevek[c]));
  // Renumbering can upset the order, {0, 1} becoming {1, 0} in that example, so both sides are
  // made into sets again.
  j.cel = {halmazza(j.cel.bal), halmazza(j.cel.jobb)};
  lezaro l = uj_lezaro(j.nevek.size(), deps);
  j.lezart = lezart(l, j.cel.bal);
  // The goal follows exactly when its right side lies within the closure of its left side. This is
  // settled before a proof is sought.
  j.kovetkezik = resze(j.cel.jobb, j.lezart);
  if (!j.kovetkezik) throw std::logic_error("the exercise's goal does not follow");
  j.b = bizonyit(j.nevek.size(), deps, j.cel);
  bizonyitas_latex_ki(out, ny, j);
}

}  // namespace

bool van_kerdes(const peldany_kerdesek& p) { return !p.tabla.empty() || p.armstrong || p.bizonyitas; }

std::string kerdesek_szoveg(const peldany_kerdesek& p, nyelv ny) {
  std::string s;
  if (!p.tabla.empty()) {
    std::ostringstream csv;
    tabla_csv_ki(csv, sorokbol(p.nevek, p.tabla));
    std::istringstream sorok(csv.str());
    s += std::string("# ") + ford(ny, kTablaKerdes) + "\n";
    // The prefix goes on after splitting at line ends, so each physical line of the CSV becomes a
    // comment line.
    for (std::string sor; std::getline(sorok, sor);) s += "#   " + sor + "\n";
  }
  if (p.armstrong) s += std::string("# ") + ford(ny, kArmstrongKerdes) + "\n";
  if (p.bizonyitas)
    s += "# " + formaz(ny, kBizonyitasKerdes, {cel_szoveg(p), std::to_string(p.lepesek)}) + "\n";
  return s;
}

void kerdesek_json(json_iro& w, const peldany_kerdesek& p) {
  // The field is written even when nothing was asked, then as an empty object; a caller that wants
  // it absent asks van_kerdes first.
  mezo(w, "questions");
  objektum_kezd(w);
  if (!p.tabla.empty()) {
    mezo(w, "table"), objektum_kezd(w);
    mezo(w, "columns"), tomb_kezd(w);
    for (const std::string& n : p.nevek) szoveg(w, n);
    tomb_zar(w);
    mezo(w, "rows"), tomb_kezd(w);
    for (const auto& sor : p.tabla) {
      tomb_kezd(w);
      for (const std::string& e : sor) szoveg(w, e);
      tomb_zar(w);
    }
    tomb_zar(w), objektum_zar(w);
  }
  if (p.armstrong) mezo(w, "armstrong"), logikai(w, true);
  if (p.bizonyitas) {
    mezo(w, "proof"), objektum_kezd(w);
    mezo(w, "goal"), szoveg(w, cel_szoveg(p));
    mezo(w, "lines"), szam(w, static_cast<long long>(p.lepesek));
    objektum_zar(w);
  }
  objektum_zar(w);
}

void kerdesek_latex(std::ostream& out, nyelv ny, const peldany_kerdesek& p, const magyarazat& m,
                    bool megoldasok) {
  // Without this the sheet would get an enumerate with no \item, which LaTeX reports as an error.
  if (!van_kerdes(p)) return;
  out << "\\subsection*{" << T(ny, N_("Tables and proofs")) << "}\n";
  if (!megoldasok) out << "\\begin{enumerate}\n";
  if (!p.tabla.empty()) {
    out << (megoldasok ? "" : "\\item ") << T(ny, kTablaKerdes) << "\\par\n";
    if (megoldasok) tabla_valasz(out, ny, p, m);
    else tabla_latex_ki(out, kerdes_tabla(p, m), true), out << "\\par\\vspace{4cm}\n";
  }
  if (p.armstrong) {
    out << (megoldasok ? "\\par " : "\\item ") << T(ny, kArmstrongKerdes) << "\\par\n";
    std::vector<ff> deps;
    std::vector<int> sorok;
    // Only the functional dependencies shape the relation, as the question speaks of no others.
    ffek(m, deps, sorok);
    if (megoldasok) armstrong_latex_ki(out, ny, armstrong(m.oszlopok, deps));
    else out << "\\vspace{4cm}\n";
  }
  if (p.bizonyitas) {
    // The goal's names enter the sentence before latex_proza runs, so it handles them together
    // with the text.
    out << (megoldasok ? "\\par " : "\\item ")
        << latex_proza(formaz(ny, kBizonyitasKerdes, {cel_szoveg(p), std::to_string(p.lepesek)})) << "\\par\n";
    if (megoldasok) bizonyitas_valasz(out, ny, p, m);
    else out << "\\vspace{5cm}\n";
  }
  if (!megoldasok) out << "\\end{enumerate}\n";
}

}  // namespace lossless
