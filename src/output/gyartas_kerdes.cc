// The kinds' questions on the sheet and their answers in the key. The
// question itself is the export's, made and checked by its maker; the sheet
// asks it open (no options), and the key gives what the maker found right.
#include "gyartas_kerdes.h"

#include <string>

#include "forditas.h"
#include "latex_vedett.h"
#include "peldany_iras.h"

namespace lossless {

namespace {

struct nyitott {      // an open question
  forditando kerdes;  // the question; null: the maker's own words
  bool egy_eleg;      // one answer suffices: the key's options are examples
  const char* hely;   // room to answer
  bool valasztos = false;  // with options: the maker's, listed to choose from
};

// Each kind asked open. A yes/no or count question is asked in the maker's
// words (they name the set asked about); a question with options is asked
// for the answer itself.
nyitott nyitott_kerdes(tesztkerdes_fajta f) {  // open question
  switch (f) {
    case tesztkerdes_fajta::vesztesegmentes:
      return {N_("Is the decomposition lossless? Show it with the chase."), false, "7cm"};
    case tesztkerdes_fajta::megorzo:
      return {N_("Does the decomposition preserve the functional dependencies?"), false,
              "3cm"};
    case tesztkerdes_fajta::kulcsok:
      return {N_("Give every candidate key of the whole schema."), false, "2.5cm"};
    case tesztkerdes_fajta::forma:
      return {forditando(nullptr), false, "2cm"};
    case tesztkerdes_fajta::sertes:
      return {
          N_("Name a functional dependency that holds in R and breaks the normal form "
             "just above R's."),
          true, "3cm"};
    case tesztkerdes_fajta::fedes:
      return {N_("Give a minimal cover of the functional dependencies."), true, "3cm"};
    case tesztkerdes_fajta::harmadik:
      return {N_("Give a 3NF decomposition of R that is lossless and preserves the "
                 "functional dependencies."),
              true, "4cm"};
    case tesztkerdes_fajta::bcnf:
      return {N_("Give a lossless BCNF decomposition of R."), true, "4cm"};
    case tesztkerdes_fajta::szuperkulcs:
    case tesztkerdes_fajta::kulcs_db:
    case tesztkerdes_fajta::szuperkulcs_db:
      return {forditando(nullptr), false, "1.5cm"};
    case tesztkerdes_fajta::elveszett:
      return {
          N_("Name a functional dependency that the decomposition does not preserve."),
          true, "2.5cm"};
    case tesztkerdes_fajta::harmadik_e:
    case tesztkerdes_fajta::bcnf_e:
      return {forditando(nullptr), false, "2.5cm"};
    case tesztkerdes_fajta::melyik_vesztesegmentes:
    case tesztkerdes_fajta::tablaban:
      return {forditando(nullptr), false, "2cm", true};
    case tesztkerdes_fajta::teljesul:
    case tesztkerdes_fajta::kovetkezik:
      return {forditando(nullptr), false, "2.5cm"};
    case tesztkerdes_fajta::bizonyitas_szabalya:
      return {forditando(nullptr), false, "2cm", true};
  }
  return {forditando(nullptr), false, "2cm"};
}

std::string T(nyelv ny, forditando angol) { return latex_vedett(ford(ny, angol)); }

// The letter of option i on the sheet: "(a)", "(b)", ...
std::string betu(std::size_t i) {  // letter
  return std::string("(") + static_cast<char>('a' + i % 26) + ")";
}

// The answer the maker found: the yes or no, the number, or the right
// options (a list of them when there are several, each with its letter
// when the sheet listed the options).
void valasz_ki(const tesztkerdes& q, const nyitott& n, nyelv ny,
               std::ostream& out) {  // answer
  const bool egy_eleg = n.egy_eleg;
  if (q.mod == valasz_mod::igaz_hamis) {
    out << "\\par " << T(ny, N_("Answer:")) << " " << T(ny, q.igaz ? N_("yes") : N_("no"))
        << "\n";
    return;
  }
  if (q.mod == valasz_mod::szam) {
    out << "\\par " << T(ny, N_("Answer:")) << " " << q.szam << "\n";
    return;
  }
  std::size_t jok = 0;  // right ones
  for (const lehetoseg& l : q.lehetosegek) jok += l.helyes ? 1 : 0;
  out << "\\par "
      << T(ny, egy_eleg && jok > 1 ? N_("Each of these is right:") : N_("Answer:"));
  if (jok == 1) {
    for (std::size_t i = 0; i < q.lehetosegek.size(); ++i)
      if (q.lehetosegek[i].helyes)
        out << " " << (n.valasztos ? betu(i) + " " : "")
            << latex_vedett(q.lehetosegek[i].szoveg) << "\n";
    return;
  }
  out << "\n\\begin{itemize}\n";
  for (std::size_t i = 0; i < q.lehetosegek.size(); ++i)
    if (q.lehetosegek[i].helyes)
      out << "\\item " << (n.valasztos ? betu(i) + " " : "")
          << latex_vedett(q.lehetosegek[i].szoveg) << "\n";
  out << "\\end{itemize}\n";
}

// The lines the question shows before its options (a proof's steps),
// numbered.
void sorok_ki(const tesztkerdes& q, std::ostream& out) {  // the lines out
  if (q.sorok.empty()) return;
  out << "\n\\begin{itemize}\n";
  for (std::size_t i = 0; i < q.sorok.size(); ++i)
    out << "\\item[" << i + 1 << ".] " << latex_vedett(q.sorok[i]) << "\n";
  out << "\\end{itemize}\n";
}

// The options to choose from, lettered (a), (b), ...
void lehetosegek_ki(const tesztkerdes& q, std::ostream& out) {  // the options
  out << "\n\\begin{itemize}\n";
  for (std::size_t i = 0; i < q.lehetosegek.size(); ++i)
    out << "\\item[" << betu(i) << "] " << latex_vedett(q.lehetosegek[i].szoveg) << "\n";
  out << "\\end{itemize}\n";
}

}  // namespace

void fajta_kerdesek_ki(const gyartott& g, const std::vector<tesztkerdes_fajta>& fajtak,
                       nyelv ny, bool megoldasok, std::ostream& out) {
  // The questions on the table show it first.
  bool tablas = false;  // a question on the table is asked
  for (const tesztkerdes_fajta f : fajtak)
    tablas = tablas || f == tesztkerdes_fajta::teljesul || f == tesztkerdes_fajta::tablaban;
  if (tablas && !g.p.tabla.empty()) {
    out << "\\par " << T(ny, N_("The table of values")) << ":\\par\n";
    tabla_latex_ki(out, tablazat(g.p), true);
  }
  out << T(ny, N_("Below, R is the whole schema.")) << "\n\\begin{enumerate}\n";
  for (const tesztkerdes_fajta f : fajtak) {
    tesztkerdes q;
    if (!tesztkerdes_keszit(g, f, ny, q)) continue;
    const nyitott n = nyitott_kerdes(f);
    out << "\\item " << (n.kerdes.angol ? T(ny, n.kerdes) : latex_vedett(q.kerdes));
    sorok_ki(q, out);
    if (n.valasztos) lehetosegek_ki(q, out);
    if (!megoldasok) {
      out << "\\par\\vspace{" << n.hely << "}\n";
      continue;
    }
    out << "\n";
    valasz_ki(q, n, ny, out);
    if (!q.visszajelzes.empty()) out << "\\par " << latex_vedett(q.visszajelzes) << "\n";
  }
  out << "\\end{enumerate}\n";
}

}  // namespace lossless
