// Tables in three forms, and the Armstrong relation with its closed sets.
#include <algorithm>

#include "json_iro.h"
#include "latex_vedett.h"
#include "megjelenites.h"
#include "peldany_iras.h"

namespace lossless {

namespace {

// A CSV field, quoted when reading it bare would not give `v` back (an
// empty field of a one-column table would read as a blank line, and a
// leading byte-order mark as none).
std::string csv_mezo(const std::string& v, bool egyedul) {  // a CSV field; alone in its row
  // A space at either end needs quotes because peldany_olvas trims bare fields. The empty test
  // comes before front() and back(), which need a character.
  if (v.find_first_of(",\"\r\n") == std::string::npos && !(v.empty() && egyedul) &&
      v.compare(0, 3, "\xEF\xBB\xBF") != 0 &&
      (v.empty() || (v.front() != ' ' && v.back() != ' ')))
    return v;
  std::string s = "\"";
  // Inner quotes are doubled: say "hi" becomes "say ""hi""".
  for (char c : v) s += c == '"' ? std::string("\"\"") : std::string(1, c);
  return s + "\"";
}

}  // namespace

// Names and values go out unchanged, not through lathato as in the other two forms, so that
// reading the file gives the same strings back.
void tabla_csv_ki(std::ostream& out, const peldany& p) {
  const bool egyedul = p.oszlopok.size() == 1;
  for (std::size_t c = 0; c < p.oszlopok.size(); ++c) out << (c ? "," : "") << csv_mezo(p.oszlopok[c], egyedul);
  out << "\r\n";
  for (std::size_t r = 0; r < sorok_szama(p); ++r) {
    for (std::size_t c = 0; c < p.oszlopok.size(); ++c) out << (c ? "," : "") << csv_mezo(ertek(p, c, r), egyedul);
    out << "\r\n";
  }
}

// Takes two passes, since no line can be written before the widest cell of each column is known.
// Width is measured on the lathato form, the one printed.
void tabla_szoveg_ki(std::ostream& out, const peldany& p) {
  std::vector<std::size_t> szeles(p.oszlopok.size());  // width per column
  for (std::size_t c = 0; c < p.oszlopok.size(); ++c) {
    szeles[c] = szelesseg(lathato(p.oszlopok[c]));
    for (std::size_t r = 0; r < sorok_szama(p); ++r) szeles[c] = std::max(szeles[c], szelesseg(lathato(ertek(p, c, r))));
  }
  auto sor = [&](auto cella) {  // a row: cell(c) for each column
    std::string s = " ";
    for (std::size_t c = 0; c < p.oszlopok.size(); ++c) {
      const std::string v = cella(c);
      // The subtraction is unsigned but cannot wrap, because szeles[c] is the maximum over these
      // same strings. A cell of width 2 in a column of width 5 gets 3 spaces.
      s += (c ? " | " : "") + v + std::string(szeles[c] - szelesseg(v), ' ');
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out << s << '\n';
  };
  sor([&](std::size_t c) { return lathato(p.oszlopok[c]); });
  std::string vonal;  // rule
  // Lines up with the rows: widths 1 and 2 give ---+---, with the + under the bar of " a | bb".
  for (std::size_t c = 0; c < p.oszlopok.size(); ++c) vonal += (c ? "-+-" : "-") + std::string(szeles[c], '-');
  out << vonal << '\n';
  for (std::size_t r = 0; r < sorok_szama(p); ++r) sor([&](std::size_t c) { return lathato(ertek(p, c, r)); });
}

// With sorszamokkal each row starts with its number from p.sorok, which then needs an entry for
// every row; three columns give the format r|ccc. latex_vedett comes last, so it also covers what
// lathato puts in.
void tabla_latex_ki(std::ostream& out, const peldany& p, bool sorszamokkal) {
  out << "\\begin{tabular}{" << (sorszamokkal ? "r|" : "") << std::string(p.oszlopok.size(), 'c') << "}\n";
  if (sorszamokkal) out << " & ";
  for (std::size_t c = 0; c < p.oszlopok.size(); ++c) out << (c ? " & " : "") << latex_vedett(lathato(p.oszlopok[c]));
  out << " \\\\\n\\hline\n";
  for (std::size_t r = 0; r < sorok_szama(p); ++r) {
    if (sorszamokkal) out << p.sorok[r] << " & ";
    for (std::size_t c = 0; c < p.oszlopok.size(); ++c) out << (c ? " & " : "") << latex_vedett(lathato(ertek(p, c, r)));
    out << " \\\\\n";
  }
  out << "\\end{tabular}\n";
}

namespace {

std::string armstrong_bevezeto(nyelv ny, const armstrong_tabla& a) {  // introduction
  return formaz(ny, N_("An Armstrong relation for the functional dependencies of the input: X -> A holds in it exactly when the dependencies imply it. It has {1} rows, one for each of the {2} meet-irreducible closed sets and one more, the first, that agrees with each of them exactly on its set."),
                {std::to_string(sorok_szama(a.tabla)), std::to_string(a.irreducibilisek.size())});
}

// Runs no check itself: the sentence fits only a determined relation, so both callers return
// earlier for any other.
std::string armstrong_ellenorzes(nyelv ny, const armstrong_tabla& a) {  // the check
  return formaz(ny, N_("Checked in the table: every functional dependency of the input holds, and for each of the {1} closed sets X other than all the columns and each column A outside X, X -> A does not."),
                {std::to_string(a.zartak.size())});
}

std::string korlat(nyelv ny, const armstrong_tabla& a) {  // the limit
  // The reason decides what the limit counts, columns or closed sets; a reason other than
  // szelesseg gets the second message.
  if (a.allapot.ok == indok::szelesseg)
    return formaz(ny, N_("The Armstrong relation is not determined: the input has more than {1} columns."),
                  {std::to_string(a.allapot.korlat)});
  return formaz(ny, N_("The Armstrong relation is not determined: the dependencies have more than {1} closed sets."),
                {std::to_string(a.allapot.korlat)});
}

}  // namespace

void armstrong_szoveg_ki(std::ostream& out, nyelv ny, const armstrong_tabla& a, bool van_tobberteku) {
  if (!a.allapot.meghatarozott) return bekezdes(out, korlat(ny, a), 0);
  if (van_tobberteku)
    bekezdes(out, ford(ny, N_("The multivalued dependencies of the input are left out: the relation is built for the functional ones.")), 0);
  bekezdes(out, armstrong_bevezeto(ny, a), 0);
  out << '\n';
  tabla_szoveg_ki(out, a.tabla);
  out << '\n';
  bekezdes(out, ford(ny, N_("The meet-irreducible closed sets, row by row from the second:")), 0);
  const nev_lista nevek = szoveg_nevek(a.tabla.oszlopok);
  // Set i belongs to row i + 2, counted from 1, since the first row has no set of its own; the
  // list must be in row order.
  for (std::size_t i = 0; i < a.irreducibilisek.size(); ++i)
    out << "  " << i + 2 << ". " << kapcsos(nevek, a.irreducibilisek[i]) << "\n";
  out << '\n';
  bekezdes(out, armstrong_ellenorzes(ny, a), 0);
}

// Unlike the text and LaTeX forms, this does not stop at an undetermined relation: the same keys
// are written either way, so a reader has to look at "determined" first.
void armstrong_json_ki(std::ostream& out, const armstrong_tabla& a) {
  json_iro w = uj_json_iro(out);
  objektum_kezd(w);
  mezo(w, "armstrong"), objektum_kezd(w);
  mezo(w, "determined"), logikai(w, a.allapot.meghatarozott);
  mezo(w, "columns"), tomb_kezd(w);
  for (const std::string& n : a.tabla.oszlopok) szoveg(w, megjelenit(n));
  tomb_zar(w);
  mezo(w, "rows"), tomb_kezd(w);
  for (std::size_t r = 0; r < sorok_szama(a.tabla); ++r) {
    tomb_kezd(w);
    for (std::size_t c = 0; c < a.tabla.oszlopok.size(); ++c) szoveg(w, ertek(a.tabla, c, r));
    tomb_zar(w);
  }
  tomb_zar(w);
  mezo(w, "irreducible"), tomb_kezd(w);
  for (const halmaz& h : a.irreducibilisek) {
    tomb_kezd(w);
    // A set holds column indices; they become names through megjelenit, as under "columns", so the
    // two can be matched.
    for (std::uint32_t c : h) szoveg(w, megjelenit(a.tabla.oszlopok[c]));
    tomb_zar(w);
  }
  tomb_zar(w);
  mezo(w, "closed_sets"), szam(w, static_cast<long long>(a.zartak.size()));
  // The same flag as "determined", so the two cannot differ.
  mezo(w, "checked"), logikai(w, a.allapot.meghatarozott);
  objektum_zar(w);
  objektum_zar(w);
  // Flushes the writer's buffer, which destroying it does not do: without this call up to 64 KiB
  // at the end would be lost, and a short report entirely.
  json_vege(w);
}

void armstrong_latex_ki(std::ostream& out, nyelv ny, const armstrong_tabla& a) {
  if (!a.allapot.meghatarozott) {
    out << latex_proza(korlat(ny, a)) << "\n";
    return;
  }
  out << latex_proza(armstrong_bevezeto(ny, a)) << "\n\n";
  tabla_latex_ki(out, a.tabla);
  out << "\n" << latex_proza(armstrong_ellenorzes(ny, a)) << "\n";
}

}  // namespace lossless
