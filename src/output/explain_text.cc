// The explanation as text for people, written as it goes.
#include <algorithm>
#include <cassert>
#include <string>

#include "elemzes_iras.h"
#include "explain_output.h"
#include "megjelenites.h"
#include "szoveg_iras.h"

namespace lossless {

// Writes a decomposition's explanation section by section straight to a stream, in the chosen
// language. szoveg_forma is the entry point: it builds one szoveg_iras (stream, explanation,
// language, printable column names), and the section writers below take it by const reference.
// Fixed sentences pass through N_ and are looked up by T or formaz. The chase is shown by replay:
// lepesek_ki copies the initial tableau and applies the recorded steps in order, so each step's
// text and marked tableau depend on the steps before it. Rows, steps and dependencies are stored
// from 0 in their lists but printed from 1.
const char* T(const szoveg_iras& k, forditando angol) { return ford(k.ny, angol); }




// The dependency read from line `sor` (the list is in line order).
const fuggoseg& fugg_soron(const magyarazat& m, int sor) {  // dependency on a line
  // Binary search for the first dependency whose line is not below `sor`. The result is
  // dereferenced without a check, so `sor` must be the line of a dependency in the list; a line
  // past the last one would read the end iterator.
  return *std::lower_bound(m.fuggosegek.begin(), m.fuggosegek.end(), sor,
                           [](const fuggoseg& f, int s) { return f.sor < s; });
}

// The number is the dependency's place in the list, found by subtracting the list's start from the
// element's address; this works because fugg_soron returns a reference into m.fuggosegek and not a
// copy. The third dependency gives 2 + 1, so "F3", the same name belevezetes_ki prints beside it.
std::string f_nev(const magyarazat& m, int sor) {
  return "F" + std::to_string(&fugg_soron(m, sor) - m.fuggosegek.data() + 1);
}

namespace {

// Symbols with the compact subscripts (b13) while rows and columns stay
// below ten, otherwise with a dot between them (b1.13).
std::string jel_rovid(const szoveg_iras& k, jel j, std::size_t c) {  // short symbol
  return jel_rovid_szoveg(j, c, k.m.reszsemak.size(), k.nevek.size());
}

// The index in `row` is also the column number, so `row` must be a full tableau row and not a
// projection's.
std::string sor_szoveg(const szoveg_iras& k, const std::vector<jel>& row) {  // a row
  std::string s;
  for (std::size_t c = 0; c < row.size(); ++c)
    s += (c ? " " : "") + jel_rovid(k, row[c], c);
  return s;
}

}  // namespace

void tabla_szoveg(const szoveg_iras& k, const suru_tabla& t) {  // a tableau
  tabla_szoveg(k, t, nullptr);
}

// Works in two passes: the first measures each column over its name and all its cells, the second
// prints with those widths. `jelolt` may be null; otherwise it needs a row for each row of `t` and
// a character for each column.
void tabla_szoveg(const szoveg_iras& k, const suru_tabla& t, const jelzesek* jelolt) {
  // A cell's text: its symbol, and its mark when it has one.
  const auto cella = [&](std::size_t r, std::size_t c) {
    std::string x = jel_rovid(k, t[r][c], c);
    // A zero character means no mark. The mark is part of the cell's text, and both passes go
    // through this function, so marked columns are widened to fit.
    if (jelolt != nullptr && (*jelolt)[r][c] != 0) x += (*jelolt)[r][c];
    return x;
  };
  if (t.empty()) {
    k.out << "  " << T(k, N_("(no rows)")) << "\n";
    return;
  }
  // The column count comes from the names and not from the rows: every row needs at least this
  // many cells, and cells beyond it are not printed. vetuletek_ki relies on this by passing a
  // shorter list of names.
  const std::size_t c_db = k.nevek.size();
  std::vector<std::size_t> w(c_db);
  for (std::size_t c = 0; c < c_db; ++c) {
    w[c] = szelesseg(k.nevek[c]);
    for (std::size_t r = 0; r < t.size(); ++r) w[c] = std::max(w[c], cella(r, c).size());
  }
  // Takes the row number as printed, from 1; the loop below therefore passes r + 1.
  auto sor_cim = [&](std::size_t r) {  // a row's label
    return formaz(k.ny, N_("row {1}"), {std::to_string(r)});
  };
  // The last row has the longest number, so its label sets the width for all: with 12 rows it is
  // "row 12" that is measured, and "row 1" is padded to match.
  const std::size_t rw = szelesseg(sor_cim(t.size())) + 2;
  auto pad = [&](const std::string& s, std::size_t width) {
    const std::size_t n = szelesseg(s);
    // Right-aligns the text. The comparison comes before the subtraction because both are
    // unsigned: a text wider than its column would otherwise ask for a huge run of spaces.
    k.out << std::string(width > n ? width - n : 0, ' ') << s;
  };
  // A blank label, so that the column names start above the cells and not above the row labels.
  pad("", rw);
  for (std::size_t c = 0; c < c_db; ++c) k.out << "  ", pad(k.nevek[c], w[c]);
  k.out << "\n";
  for (std::size_t r = 0; r < t.size(); ++r) {
    pad(sor_cim(r + 1), rw);
    for (std::size_t c = 0; c < c_db; ++c)
      k.out << "  ", pad(cella(r, c), w[c]);
    k.out << "\n";
  }
}

namespace {

void figyelmeztetesek_ki(const szoveg_iras& k) {  // the warnings
  if (k.m.figyelmeztetesek.empty()) {
    k.out << T(k, N_("Warnings: none.")) << "\n";
    return;
  }
  k.out << T(k, N_("Warnings: lines that probably do not mean what was meant:")) << "\n";
  for (const figyelmeztetes& f : k.m.figyelmeztetesek) {
    std::string hol;  // where
    for (std::size_t i = 0; i < f.sorok.size(); ++i)
      hol += (i ? ", " : "") + std::to_string(f.sorok[i]);
    // The count of lines picks singular or plural; both patterns take the joined list as their one
    // argument, such as "3, 7".
    const forditando minta = f.sorok.size() == 1 ? N_("line {1}") : N_("lines {1}");
    // The kind's code is English: Hungarian sentences go without it.
    const std::string fajta = k.ny == kMagyar ? "" : " (" + f.fajta + ")";  // kind
    bekezdes(k.out, "  " + formaz(k.ny, minta, {hol}) + fajta + ": " + uzenet(f, k.ny), 6);
  }
}

void oszlopok_ki(const szoveg_iras& k) {  // the columns
  const std::size_t c_db = k.nevek.size();
  // A truncated explanation names at most ten columns: with 25, the first ten are listed and " and
  // 15 more" follows. Otherwise all are named.
  const std::size_t mutat =
      k.m.csonkitva ? std::min<std::size_t>(c_db, 10) : c_db;  // shown
  std::string cols = std::string(T(k, N_("Columns:"))) + " ";
  for (std::size_t c = 0; c < mutat; ++c) {
    // Columns are ordered with those of the sub-schemas first, and m.attributumok is how many
    // there are, so this index is the first column found only in dependencies. With 3 such
    // attributes and 4 columns the list reads "A, B, C; only in dependencies: D".
    if (c == k.m.attributumok)
      cols += std::string("; ") + T(k, N_("only in dependencies:")) + " ";
    else if (c > 0)
      cols += ", ";
    cols += k.nevek[c];
  }
  if (mutat < c_db)
    cols += formaz(k.ny, N_(" and {1} more"), {std::to_string(c_db - mutat)});
  if (c_db == 0) cols += T(k, N_("none"));
  k.out << "\n";
  bekezdes(k.out, cols, 2);
}

// Takes the place of the sub-schemas, the tableau and the chase when m.csonkitva is set. The
// limits are printed from the constants, so the sentence follows them when they change.
void csonka_ki(const szoveg_iras& k) {  // the truncation note
  const magyarazat& m = k.m;
  k.out << "\n";
  bekezdes(
      k.out,
      formaz(k.ny,
             N_("The input has {1} sub-schemas, {2} columns and {3} dependencies. Above "
                "{4} sub-schemas, {5} columns or {6} dependencies the sub-schemas, the "
                "tableau and the chase are not shown; the verdict, the warnings and the "
                "preservation test below are exact."),
             {std::to_string(m.reszsemak.size()), std::to_string(m.oszlopok.size()),
              std::to_string(m.fuggosegek.size()), std::to_string(kMaxSorok),
              std::to_string(kMaxOszlopok), std::to_string(kMaxFuggosegek)}),
      0);
}

// The numbers given here are the ones used later: a sub-schema's row number matches its tableau
// label, and "F" plus the place in the list matches f_nev. Changing either numbering means
// changing both places.
void belevezetes_ki(const szoveg_iras& k) {  // the sub-schemas and dependencies
  const magyarazat& m = k.m;
  k.out << "\n" << T(k, N_("Sub-schemas, one tableau row each:")) << "\n";
  for (std::size_t r = 0; r < m.reszsemak.size(); ++r)
    bekezdes(k.out,
             "  " + formaz(k.ny, N_("row {1} (line {2}): {3}"),
                           {std::to_string(r + 1), std::to_string(m.reszsemak[r].sor),
                            nevsor(k.nevek, m.reszsemak[r].nevek)}),
             6);
  if (m.reszsemak.empty()) k.out << "  " << T(k, N_("none")) << "\n";
  k.out << "\n" << T(k, N_("Dependencies:")) << "\n";
  for (std::size_t i = 0; i < m.fuggosegek.size(); ++i)
    bekezdes(k.out,
             "  " + formaz(k.ny, N_("{1} (line {2}): {3}"),
                           {"F" + std::to_string(i + 1), std::to_string(m.fuggosegek[i].sor),
                            fugg_szoveg(k.nevek, m.fuggosegek[i])}),
             6);
  if (m.fuggosegek.empty()) k.out << "  " << T(k, N_("none")) << "\n";
}

// The left side comes first, then the right-side columns not yet listed, so a shared column is
// named once: left A, B and right B, C give A, B, C.
std::string xy_szoveg(const szoveg_iras& k, const fuggoseg& f) {  // X and Y
  std::vector<oszlop_t> xy(f.bal.begin(), f.bal.end());
  for (oszlop_t c : f.jobb)
    if (std::find(xy.begin(), xy.end(), c) == xy.end()) xy.push_back(c);
  return nevsor(k.nevek, xy);
}

// Whether each step is followed by its marked tableau: while the tableaux
// stay small enough to read one after another.
bool jelzett_lepesek(const magyarazat& m) {  // marked steps
  // A step adds at most one row, so the sub-schemas plus the steps bound the height of the last
  // tableau without replaying the chase.
  return m.lepesek.size() <= kMaxJelzettLepes && m.oszlopok.size() <= kMaxJelzettOszlop &&
         m.reszsemak.size() + m.lepesek.size() <= kMaxJelzettSor;
}

// Applies step `l` to `t` and shows the result: "=" where rows r and s agree
// on the left side, "*" on every cell the step changed.
void lepes_tablaja(const szoveg_iras& k, suru_tabla& t, const lepes& l) {  // a step's tableau
  const fuggoseg& f = fugg_soron(k.m, l.sor);
  // The marks must fit the tableau after the step, which is one row taller when the step adds a
  // row.
  jelzesek j(t.size() + (l.fajta == kUjSor ? 1 : 0), std::vector<char>(k.nevek.size(), 0));
  // l.r and l.s count rows from 1, the marks from 0.
  for (oszlop_t c : f.bal) j[l.r - 1][c] = j[l.s - 1][c] = '=';
  if (l.fajta == kUjSor) {
    // The added row is the last one, and all its cells are new.
    std::fill(j.back().begin(), j.back().end(), '*');
  } else {
    // The cells to be renamed can be found only before the step is applied: afterwards the old
    // symbol is gone from the column and nothing tells its cells from those that held the new
    // symbol already.
    for (std::size_t r = 0; r < t.size(); ++r)
      if (t[r][l.oszlop] == l.honnan) j[r][l.oszlop] = '*';
  }
  // Changes the caller's tableau, which the next step starts from.
  lepes_alkalmaz(t, l);
  tabla_szoveg(k, t, &j);
}

// Prints the rules of the chase, then the steps. The rules for multivalued dependencies and for
// the targeted search are added only when m.van_tobberteku and m.celzott say they apply.
void lepesek_ki(const szoveg_iras& k) {  // the steps
  const magyarazat& m = k.m;
  k.out << "\n";
  bekezdes(
      k.out,
      T(k, N_("The chase: where two rows agree on a dependency's left side, their "
              "symbols in each right-side column become one, renamed throughout that "
              "column: an \"a\" wins; of two \"b\", the one with the smaller row "
              "number in its subscript stays (b13 wins over b23). It stops when a row "
              "is all \"a\" or nothing changes any more.")),
      0);
  if (m.van_tobberteku)
    bekezdes(
        k.out,
        T(k, N_("Where two rows agree on a multivalued dependency's left side, the row "
                "taking the left and right side from the first and the rest from the "
                "second is added, unless it is there.")),
        0);
  if (m.celzott)
    bekezdes(k.out,
             T(k, N_("Here a row is added only when it holds more \"a\" symbols than both "
                     "rows it comes from: a shortcut to the all-\"a\" row, every step "
                     "still one of the chase.")),
             0);
  // Without recorded steps there is nothing to replay, so the section ends here with the reason:
  // either a split settled the question or the chase took too long.
  if (!m.van_lepesek) {
    k.out << "  "
          << T(k, m.van_vagas ? N_("The chase is not needed: a split in two decides (see "
                                   "the verdict).")
                              : N_("The steps are not shown: the chase took too long."))
          << "\n";
    return;
  }
  // An empty list has two meanings. A nonzero m.tanu says a row was all "a" from the start; zero
  // says no dependency had anything to change.
  if (m.lepesek.empty())
    k.out << "  "
          << (m.tanu != 0 ? T(k, N_("No step is needed."))
                          : T(k, N_("No dependency makes two rows agree where they still "
                                    "differ: no step.")))
          << "\n";
  // A copy, since the replay changes it while sor_lepesei_ki still needs the untouched initial
  // tableau at the end.
  suru_tabla t = m.kezdo;
  const bool jelezve = jelzett_lepesek(m);  // marked: each step's tableau shown
  if (jelezve && !m.lepesek.empty())
    bekezdes(k.out,
             "  " + std::string(T(k, N_("After each step the tableau follows: \"=\" marks "
                                        "the cells where the two rows agree on the left "
                                        "side, \"*\" the cells the step changed."))),
             2);
  for (std::size_t i = 0; i < m.lepesek.size(); ++i) {
    const lepes& l = m.lepesek[i];
    // The text is written before the step is applied, so t.size() + 1 is the number an added row
    // will get: with 3 rows so far it is announced as row 4.
    bekezdes(k.out,
             "  " + std::to_string(i + 1) + ". " + lepes_szoveg(k, l, t.size() + 1), 6);
    // Either branch applies the step exactly once; without marks the tableau must still advance,
    // for the row numbers of later steps and for the final tableau.
    if (jelezve)
      lepes_tablaja(k, t, l);
    else
      lepes_alkalmaz(t, l);
  }
  // Without steps the final tableau is the initial one, already shown. With no all-"a" row, a
  // final tableau that serves as a counterexample is printed by itelet_ki under the verdict.
  if (m.tanu != 0 && !m.lepesek.empty()) {
    k.out << "  " << formaz(k.ny, N_("The final tableau; row {1} is all \"a\":"),
                            {std::to_string(m.tanu)})
          << "\n";
    tabla_szoveg(k, t);
  }
  sor_lepesei_ki(k, m.kezdo, m.lepesek, m.tanu);
}

// The split that decided without the chase, and why its rows are a
// counterexample.
std::string vagas_szoveg(const szoveg_iras& k) {  // the split's text
  const vagas& v = k.m.szetvagas;
  const std::string sorok = elso_csoport_sorai(k.m, v);  // lines
  // Arguments are matched by number, so the shared columns are passed once and fill all three
  // places of {2}.
  return formaz(
      k.ny,
      N_("Counterexample without the chase: split the sub-schemas into those on lines "
         "{1} and the rest; the two parts share {2}. The dependency basis of {2} (the "
         "least column sets that {2} multidetermines) puts {3} in one block, which the "
         "split cuts in two. So the two rows below, read as a relation, satisfy every "
         "dependency, and neither is all \"a\"; yet each sub-schema keeps its \"a\" "
         "symbols in one of them, so the join of the projections holds the all-\"a\" "
         "row that the relation lacks."),
      {sorok, nevsor(k.nevek, v.kozos), nevsor(k.nevek, v.blokk)});
}

// A projection: its rows over the columns `cs`, each symbol as in the
// whole tableau, under the columns' names.
void vetulet_szoveg(const szoveg_iras& k, const suru_tabla& t,
                    const oszlop_vektor& cs) {  // a projection
  // Two indexes are in play: `i` is the place within the projection, cs[i] the column in the whole
  // tableau. With `cs` holding 0 and 2, the cell row[1] is printed as a symbol of column 2, under
  // that column's name.
  std::vector<std::size_t> w(cs.size());
  for (std::size_t i = 0; i < cs.size(); ++i) {
    w[i] = szelesseg(k.nevek[cs[i]]);
    for (const std::vector<jel>& row : t) w[i] = std::max(w[i], jel_rovid(k, row[i], cs[i]).size());
  }
  const auto pad = [&](const std::string& x, std::size_t width) {
    const std::size_t n = szelesseg(x);
    k.out << "  " << std::string(width > n ? width - n : 0, ' ') << x;
  };
  k.out << "  ";
  for (std::size_t i = 0; i < cs.size(); ++i) pad(k.nevek[cs[i]], w[i]);
  k.out << "\n";
  for (const std::vector<jel>& row : t) {
    k.out << "  ";
    for (std::size_t i = 0; i < cs.size(); ++i) pad(jel_rovid(k, row[i], cs[i]), w[i]);
    k.out << "\n";
  }
}

// The counterexample's projections onto the sub-schemas and their natural
// join, which holds the all-"a" row the relation lacks.
void vetuletek_ki(const szoveg_iras& k) {  // the projections
  const osszekapcsolas& o = k.m.vetuletek;
  // An explanation without projections prints nothing here, not even the heading.
  if (o.vetuletek.empty()) return;
  bekezdes(k.out, "  " + std::string(T(k, N_("Its projections onto the sub-schemas:"))), 2);
  for (std::size_t r = 0; r < o.vetuletek.size(); ++r) {
    k.out << "  " << formaz(k.ny, N_("row {1} ({2}):"), {std::to_string(r + 1),
                                                         nevsor(k.nevek, o.oszlopok[r])})
          << "\n";
    vetulet_szoveg(k, o.vetuletek[r], o.oszlopok[r]);
  }
  // An incomplete join is replaced by a sentence with the limit, and none of its rows are printed.
  if (!o.teljes) {
    bekezdes(k.out,
             "  " + formaz(k.ny,
                           N_("Their natural join has more than {1} rows, too many to show; "
                              "it holds the all-\"a\" row all the same."),
                           {std::to_string(kMaxOsszekapcsolt)}),
             2);
    return;
  }
  bekezdes(k.out,
           "  " + formaz(k.ny,
                         N_("Their natural join; its row {1} is all \"a\", which the "
                            "relation lacks:"),
                         {std::to_string(o.csupa_a)}),
           2);
  // The join covers the sub-schemas' columns only, so its table is printed through a second
  // szoveg_iras whose names stop after the first m.attributumok; with the full list tabla_szoveg
  // would read cells the rows do not have.
  szoveg_iras p{k.out, k.m, k.ny,
                std::vector<std::string>(k.nevek.begin(),
                                         k.nevek.begin() + static_cast<std::ptrdiff_t>(
                                                               k.m.attributumok))};
  tabla_szoveg(p, o.sorok);
}

// The verdict comes first, then what is missing from the input, then the proof: the all-"a" row
// when lossless, a counterexample when not.
void itelet_ki(const szoveg_iras& k) {  // the verdict
  const magyarazat& m = k.m;
  k.out << "\n" << T(k, N_("Verdict:")) << " ";
  // Returns before the other fields are read: a chase that was stopped gives neither a verdict nor
  // a witness to explain. m.sorkorlat tells which limit stopped it.
  if (!m.meghatarozott) {
    k.out << T(k, N_("not determined.")) << "\n";
    bekezdes(
        k.out,
        "  " + std::string(m.sorkorlat
                               ? T(k, N_("The chase with multivalued dependencies grew "
                                         "past its row limit and was stopped."))
                               : T(k, N_("The chase with multivalued dependencies "
                                         "reached its work limit and was stopped."))),
        2);
    return;
  }
  k.out << T(k, m.vesztesegmentes ? N_("lossless") : N_("not lossless"));
  if (k.ny != kMagyar) k.out << " (" << itelet_szo(m.vesztesegmentes) << ")";
  k.out << ".\n";
  if (m.hianyzik != kNemHianyzik) bekezdes(k.out, "  " + hiany_uzenet(m, k.ny), 2);
  // A lossless verdict without a row number (m.tanu is 0) gets no sentence here.
  if (m.vesztesegmentes && m.tanu != 0) {
    bekezdes(
        k.out,
        "  " + formaz(k.ny,
                      N_("Row {1} holds only \"a\" symbols: every relation that "
                         "satisfies the dependencies is the join of its projections onto "
                         "the sub-schemas."),
                      {std::to_string(m.tanu)}),
        2);
  } else if (!m.vesztesegmentes && m.van_ellenpelda && m.van_vagas) {
    // Tested before the general counterexample because both have a table in m.ellenpelda: here it
    // is the two rows made from the split, and the text of the other branch, which calls it the
    // final tableau, would be wrong.
    bekezdes(k.out, "  " + vagas_szoveg(k), 2);
    tabla_szoveg(k, m.ellenpelda);
    vetuletek_ki(k);
  } else if (!m.vesztesegmentes && m.van_ellenpelda) {
    bekezdes(
        k.out,
        "  " +
            std::string(T(
                k,
                N_("Counterexample: read the final tableau below as a relation. It "
                   "satisfies every dependency, and no row of it is all \"a\"; yet each "
                   "sub-schema's row keeps its \"a\" symbols, so the join of its "
                   "projections holds the all-\"a\" row that the relation lacks."))),
        2);
    tabla_szoveg(k, m.ellenpelda);
    vetuletek_ki(k);
  }
  // Shown only when the two readings of "->>" lead to different verdicts; when they agree there is
  // nothing to warn about.
  if (m.van_tobberteku && m.mag_itelet != m.vesztesegmentes)
    bekezdes(
        k.out,
        "  " + formaz(k.ny,
                      N_("lossless itself, which reads \"->>\" as \"->\" followed by a "
                         "name starting with \">\", says: {1}."),
                      {itelet_szo(m.mag_itelet)}),
        2);
}

void megorzes_ki(const szoveg_iras& k) {  // preservation
  const megorzes_eredmeny& p = k.m.megorzes;
  k.out << "\n";
  // Must be tested first: an empty list of lost dependencies means "preserved" only if the test
  // ran to its end.
  if (!p.meghatarozott) {
    bekezdes(k.out,
             T(k, N_("Dependency preservation: not determined: the test reached its work "
                     "limit on an input this large.")),
             2);
  } else if (p.nem_megorzott.empty()) {
    bekezdes(k.out,
             T(k, N_("Dependency preservation: preserved: every functional dependency "
                     "follows from the dependencies that hold within the sub-schemas.")),
             2);
  } else {
    bekezdes(k.out,
             T(k, N_("Dependency preservation: not preserved. These dependencies do not "
                     "follow from the dependencies that hold within the sub-schemas:")),
             2);
    for (const elveszett_fuggoseg& e : p.elveszettek) {
      // A stand-alone dependency with a single right-side column, built just for printing. If F2
      // has B and C on its right side and only C is lost, the line is still named F2 by its input
      // line, but shows C alone.
      fuggoseg f;
      f.bal = elveszett_bal(k.m, e);
      f.jobb = {e.jobb};
      bekezdes(k.out,
               "  " + formaz(k.ny, N_("{1} (line {2}): {3}"),
                             {f_nev(k.m, e.sor), std::to_string(e.sor), fugg_szoveg(k.nevek, f)}),
               6);
    }
    megorzes_levezetes_szoveg(k);
  }
}

}  // namespace

// `uj` is the number the added row will have and is read only for a step that adds one; a renaming
// step ignores it.
std::string lepes_szoveg(const szoveg_iras& k, const lepes& l,
                         std::size_t uj) {  // a step
  const fuggoseg& f = fugg_soron(k.m, l.sor);
  // An empty left side would leave a gap after "agree on", so it is put in words.
  const std::string bal =
      f.bal.empty() ? T(k, N_("the empty left side")) : nevsor(k.nevek, f.bal);
  if (l.fajta == kUjSor)
    return formaz(
        k.ny,
        N_("{1}, {2}: rows {3} and {4} agree on {5}; the row taking {6} from "
           "row {3} and the rest from row {4} is added as row {7}: {8}."),
        {f_nev(k.m, l.sor), fugg_szoveg(k.nevek, f), std::to_string(l.r),
         std::to_string(l.s), bal, xy_szoveg(k, f), std::to_string(uj),
         sor_szoveg(k, l.uj_sor)});
  return formaz(
      k.ny,
      N_("{1}, {2}: rows {3} and {4} agree on {5}; in column {6}, {7} becomes "
         "{8}."),
      {f_nev(k.m, l.sor), fugg_szoveg(k.nevek, f), std::to_string(l.r), std::to_string(l.s),
       bal, k.nevek[l.oszlop], jel_rovid(k, l.honnan, l.oszlop),
       jel_rovid(k, l.hova, l.oszlop)});
}

// "The steps that made row N: ...", every step that led to it, when any did.
void sor_lepesei_ki(const szoveg_iras& k, const suru_tabla& kezdo,
                    const std::vector<lepes>& lepesek, int sor) {  // the row's steps
  // Zero means there is no row to explain, which lets lepesek_ki pass m.tanu without a test.
  if (sor == 0) return;
  std::string sorszamok;  // step numbers
  // sor_lepesei gives places in `lepesek` from 0; adding 1 turns them into the step numbers
  // printed by lepesek_ki.
  for (std::size_t i : sor_lepesei(kezdo, lepesek, sor))
    sorszamok += (sorszamok.empty() ? "" : ", ") + std::to_string(i + 1);
  if (sorszamok.empty()) return;
  // Numbers are joined with ", ", so a comma in the text means more than one step and picks the
  // plural: "4" is singular, "2, 5" plural.
  bekezdes(k.out,
           "  " + formaz(k.ny,
                         sorszamok.find(',') == std::string::npos
                             ? N_("The step that made row {1}: {2}.")
                             : N_("The steps that made row {1}: {2}."),
                         {std::to_string(sor), sorszamok}),
           4);
}

// The result is empty when nothing is missing, so itelet_ki tests m.hianyzik first and prints no
// blank paragraph.
std::string hiany_uzenet(const magyarazat& m, nyelv ny) {
  switch (m.hianyzik) {
    case kNincsSema:
      return ford(ny,
                  N_("The input has no sub-schemas: the file is empty, or it starts with "
                     "an empty line, which ends the sub-schemas at once. Write the "
                     "sub-schemas first, one per line, then an empty line and the "
                     "dependencies."));
    case kNincsFuggoseg:
      return ford(ny,
                  N_("The input has no dependencies: nothing follows the sub-schemas. "
                     "Without dependencies the decomposition is lossless only when one "
                     "sub-schema holds every attribute. Write an empty line after the "
                     "sub-schemas, then one dependency per line, such as A->B."));
    case kNemHianyzik:
      break;
  }
  return {};
}

void szoveg_forma(const magyarazat& m, std::ostream& out, nyelv ny) {
  // The explanation must be a full one, not one made for a first glance; the check vanishes in
  // builds with NDEBUG.
  assert(!m.elso_pillantas);
  // The names start empty and must be filled before the first section is written, since they also
  // set how many columns each table has.
  szoveg_iras k{out, m, ny, {}};
  k.nevek.reserve(m.oszlopok.size());
  // Keeps one name per column in the order of m.oszlopok, so a column number indexes both lists.
  // An empty name is shown as a pair of quotes, as it would otherwise be invisible in lists and
  // headings.
  for (const std::string& n : m.oszlopok)
    k.nevek.push_back(n.empty() ? "\"\"" : lathato(n));
  figyelmeztetesek_ki(k);
  oszlopok_ki(k);
  if (m.csonkitva) {
    csonka_ki(k);
  } else {
    belevezetes_ki(k);
    k.out << "\n"
          << T(k, N_("Initial tableau (\"a\" where the sub-schema has the column, \"b\" "
                     "elsewhere):"))
          << "\n";
    tabla_szoveg(k, m.kezdo);
    lepesek_ki(k);
  }
  // Written for truncated explanations too, as csonka_ki promises the reader a verdict below.
  itelet_ki(k);
  if (m.elemezve) {
    megorzes_ki(k);
    elemzes_szoveg(k.out, m.elemzesek, m, k.nevek, ny);
  }
  // The three optional tests are independent of each other; each is dereferenced only after its
  // presence is checked.
  if (m.lezaras_teszt) lezaras_szoveg(k, *m.lezaras_teszt);
  if (m.kovetkezmeny_teszt) kovetkezmeny_ki(k, *m.kovetkezmeny_teszt);
  if (m.ekvivalencia_teszt) ekvivalencia_szoveg(k, *m.ekvivalencia_teszt);
}

}  // namespace lossless
