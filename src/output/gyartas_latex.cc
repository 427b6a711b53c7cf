// The exercises as a LaTeX document: a sheet of questions, or the answer
// key, whose chase is the explanation's own LaTeX form and whose analyses
// are the explanation's, each checked before it is shown.
#include <algorithm>
#include <sstream>

#include "elemzes_iras.h"
#include "explain.h"
#include "explain_output.h"
#include "gyartas_iras.h"
#include "gyartas_kerdes.h"
#include "gyartas_peldany.h"
#include "megjelenites.h"
#include "nevsor.h"

namespace lossless {

namespace {

struct latex_lap {            // LaTeX sheet
  std::ostream& out;
  nyelv ny;
  const magyarazat& m;
  std::vector<std::string> nevek;  // each column in LaTeX
};

std::string T(nyelv ny, forditando angol) { return latex_vedett(ford(ny, angol)); }

void feladat_ki(const latex_lap& k) {  // the exercise itself
  k.out << "\\begin{enumerate}\n";
  for (std::size_t i = 0; i < k.m.reszsemak.size(); ++i)  // each as its line writes it
    k.out << "\\item $R_{" << i + 1 << "}$ = " << kapcsos_latex(k.nevek, k.m.reszsemak[i].nevek) << "\n";
  k.out << "\\end{enumerate}\n" << T(k.ny, N_("Dependencies:")) << "\n\\begin{itemize}\n";
  for (const fuggoseg& f : k.m.fuggosegek) {
    k.out << "\\item " << fugg_latex(k.nevek, f) << "\n";
  }
  k.out << "\\end{itemize}\n";
}

// The questions, each with room to answer under it (the chase the most).
void kerdesek_ki(const latex_lap& k) {  // the questions
  const struct {
    forditando kerdes;   // question
    const char* hely;    // room
  } kerdesek[] = {
      {N_("Is the decomposition lossless? Show it with the chase."), "7cm"},
      {N_("Does the decomposition preserve the functional dependencies?"), "3cm"},
      {N_("Give every candidate key of the whole schema."), "2.5cm"},
      {N_("Give a minimal cover of the functional dependencies."), "3cm"},
      {N_("In which normal form is the whole schema, and each sub-schema? Name a "
          "dependency that breaks the next form."), "4cm"},
      {N_("Give a 3NF decomposition and a BCNF decomposition of the whole schema."), "4cm"}};
  k.out << "\\begin{enumerate}\n";
  for (const auto& q : kerdesek)
    k.out << "\\item " << T(k.ny, q.kerdes) << "\\par\\vspace{" << q.hely << "}\n";
  k.out << "\\end{enumerate}\n";
}

// The sheet's or the key's head: the title, and on the sheet the fields for
// the student's name and ID.
void fej_ki(std::ostream& out, nyelv ny, const std::string& cim, bool megoldasok) {  // the head
  const std::string c = cim.empty() ? ford(ny, N_("Decomposition exercises")) : cim;
  out << "\\begin{center}\\Large "
      << latex_vedett(megoldasok ? formaz(ny, N_("{1}: answer key"), {c}) : c) << "\\end{center}\n";
  if (megoldasok) return;
  out << "\\noindent " << T(ny, N_("Name:")) << " \\rule{8cm}{0.4pt}\\hfill " << T(ny, N_("Student ID:"))
      << " \\rule{4cm}{0.4pt}\\par\\bigskip\n";
}

// An exercise's heading: its number and code; on the key its seed too.
std::string cim_ki(const gyartott& g, std::size_t sorszam, nyelv ny, bool megoldasok) {  // heading
  const std::string n = std::to_string(sorszam), kod = feladat_kod(g.bemenet);
  return megoldasok ? formaz(ny, N_("Exercise {1} (code {2}), seed {3}"), {n, kod, std::to_string(g.kezdoertek)})
                    : formaz(ny, N_("Exercise {1} (code {2})"), {n, kod});
}

// A normal form with its violation, as the analysis found it.
std::string forma_latex(const latex_lap& k, const forma_eredmeny& f) {  // form
  std::string s = forma_nev(f.forma);
  if (!f.van_sertes) return s;
  std::vector<std::string> nevek;  // names, for the reason
  for (const std::string& n : k.m.oszlopok) nevek.push_back(megjelenit(n));
  return s + "; " + fugg_latex(k.nevek, {f.s.bal, {f.s.jobb}}) + ": " +
         latex_vedett(sertes_indok(f.s, nevek, k.ny));
}

void semak_latex(const latex_lap& k, const std::vector<halmaz>& s) {  // sub-schemas
  for (std::size_t i = 0; i < s.size(); ++i) k.out << (i ? ", " : "") << kapcsos_latex(k.nevek, s[i]);
  k.out << "\n";
}

void elemzesek_ki(const latex_lap& k) {  // the analyses' answers
  const elemzes& e = k.m.elemzesek;
  k.out << "\\subsection*{" << T(k.ny, N_("Keys, cover, normal forms")) << "}\n"
        << "\\begin{itemize}\n\\item " << T(k.ny, N_("Preserves the dependencies:")) << " "
        << T(k.ny, k.m.megorzes.nem_megorzott.empty() ? N_("yes") : N_("no"))
        << "\n\\item " << T(k.ny, N_("Candidate keys:")) << " ";
  semak_latex(k, e.egesz.kulcsok.lista);
  k.out << "\\item " << T(k.ny, N_("Minimal cover:")) << " ";
  for (std::size_t i = 0; i < e.minimalis.lista.size(); ++i)
    k.out << (i ? "; " : "") << fugg_latex(k.nevek, e.minimalis.lista[i]);
  k.out << "\n\\item " << T(k.ny, N_("The whole schema:")) << " "
        << forma_latex(k, e.egesz.forma) << "\n";
  for (std::size_t i = 0; i < k.m.reszsemak.size(); ++i)
    k.out << "\\item $R_{" << i + 1 << "}$: " << forma_latex(k, sema(e, i).forma)
          << "\n";
  k.out << "\\item " << T(k.ny, N_("3NF decomposition:")) << " ";
  semak_latex(k, e.harmadik.semak);
  k.out << "\\item " << T(k.ny, N_("BCNF decomposition:")) << " ";
  semak_latex(k, e.bcnf.semak);
  k.out << "\\end{itemize}\n";
}

}  // namespace

void latex_ki(const gyartas_eredmeny& e, std::ostream& out, nyelv ny, bool megoldasok,
              const std::string& cim, const std::vector<tesztkerdes_fajta>& fajtak) {
  out << "\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\usepackage[utf8]{inputenc}\n"
      << "\\usepackage[margin=2cm]{geometry}\n\\begin{document}\n";
  fej_ki(out, ny, cim, megoldasok);
  for (std::size_t i = 0; i < e.feladatok.size(); ++i) {
    // The file as --out writes it, its comment line first, so that the
    // key cites the lines where the file has them.
    const magyarazat m = magyaraz(feladat_fajl(e.feladatok[i], i + 1, ny));
    latex_lap k{out, ny, m, {}};
    for (const std::string& n : m.oszlopok) k.nevek.push_back(latex_vedett(lathato(n)));
    if (i > 0) out << "\\clearpage\n";  // each exercise on a page of its own, with room to answer
    out << "\\section*{" << latex_vedett(cim_ki(e.feladatok[i], i + 1, ny, megoldasok)) << "}\n";
    feladat_ki(k);
    if (!fajtak.empty()) {
      fajta_kerdesek_ki(e.feladatok[i], fajtak, ny, megoldasok, out);
      // The sheet asks for the chase: the key shows it worked.
      const bool vm = std::find(fajtak.begin(), fajtak.end(),
                                tesztkerdes_fajta::vesztesegmentes) != fajtak.end();
      if (megoldasok && vm) latex_forma(m, out, ny);
      continue;
    }
    if (!megoldasok) {
      kerdesek_ki(k);
      kerdesek_latex(out, ny, e.feladatok[i].p, m, false);
      continue;
    }
    latex_forma(m, out, ny);
    elemzesek_ki(k);
    kerdesek_latex(out, ny, e.feladatok[i].p, m, true);
  }
  out << "\\end{document}\n";
}

}  // namespace lossless
