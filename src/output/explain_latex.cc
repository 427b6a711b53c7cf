// The explanation as a LaTeX fragment that teachers paste into a worksheet.
#include <algorithm>
#include <cassert>
#include <string>

#include "explain_output.h"
#include "indoklas.h"
#include "megjelenites.h"
#include "nevsor.h"

namespace lossless {

namespace {

// Writes an explanation to a stream as LaTeX: legend, input, tableaus, chase steps, verdict,
// analyses, and the tests that were asked for. latex_forma fills one latex_iras and hands it to
// the section writers, which write straight to `out`, so their call order is the order on the
// page. `nevek` is indexed by column number and must be complete before a writer uses it. Plain
// text is escaped by proza; lformaz escapes only the pattern's text and lets its values through as
// finished LaTeX. The chase is replayed here: lepesek starts from the initial tableau, applies the
// steps one by one and returns the result for the final tableau. `out` and `m` are references and
// must outlive the struct.
struct latex_iras {  // LaTeX output
  std::ostream& out;
  const magyarazat& m;
  nyelv ny;
  std::vector<std::string> nevek;  // names: each column in LaTeX
};

// Prose in LaTeX: as latex_vedett, with the straight double quotes made
// typographic quotes of the language, opening and closing in turn.
std::string proza(nyelv ny, std::string_view be) {  // prose
  // The catalogue's own typographic quotes („a”) become straight ones here,
  // to be made the language's quotes below like any other.
  std::string egyenes(be);  // straight
  // Both quotes take three bytes in UTF-8, hence the 3 in replace. The search goes on from `p`,
  // where a one-byte quote now stands, so it cannot match the same place again.
  for (const char* q : {"\xE2\x80\x9E", "\xE2\x80\x9D"})
    for (std::size_t p = egyenes.find(q); p != std::string::npos; p = egyenes.find(q, p))
      egyenes.replace(p, 3, "\"");
  // A view into `egyenes`: the replacing has to be finished before this, as a later change could
  // leave the view dangling.
  const std::string_view szoveg = egyenes;
  std::string s;
  // Starts closed on every call. lformaz calls proza separately for the text between two places,
  // so a pattern must keep both quotes of a pair on the same side of a place; otherwise the second
  // one would open again.
  bool nyitva = false;  // a quotation is open
  // No end condition: the loop returns at the first search that finds no quote. `an "a" wins`
  // gives the pieces `an `, `a` and ` wins`, with an opening and a closing mark between them. A
  // quote at the very end leaves i equal to the size, where substr still gives an empty piece.
  for (std::size_t i = 0;; ++i) {
    const std::size_t idezojel = szoveg.find('"', i);  // quotation mark
    s += latex_vedett(szoveg.substr(i, idezojel - i));
    if (idezojel == std::string_view::npos) return s;
    // The marks are appended after the piece was escaped, so latex_vedett never sees the LaTeX
    // quotes.
    s += ny == kMagyar ? (nyitva ? "\xE2\x80\x9D" : "\xE2\x80\x9E")
                       : (nyitva ? "''" : "``");
    nyitva = !nyitva;
    i = idezojel;
  }
}

// Fills the translation of `minta` with LaTeX `ertekek`: the pattern's own
// text is prose, the values are LaTeX already. ("lformaz": LaTeX format)
std::string lformaz(nyelv ny, forditando minta,
                    std::initializer_list<std::string> ertekek) {
  // Translated before the places are looked for, since a translation may put them in another
  // order. "row {1} (line {2}): {3}" is written as "row ", value 1, " (line ", value 2, "): ",
  // value 3; only the text between the values goes through proza.
  const std::string p = ford(ny, minta);
  std::string s, darab;  // result, the text since the last place
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Only a single digit from 1 to 9 in braces is a place; any other brace stays text and is
    // escaped with it.
    if (p[i] == '{' && i + 2 < p.size() && p[i + 1] >= '1' && p[i + 1] <= '9' &&
        p[i + 2] == '}') {
      const std::size_t k = static_cast<std::size_t>(p[i + 1] - '1');
      // Has to come before the flush below: it gets the raw text in front of the place together
      // with the value that will follow it.
      if (k < ertekek.size()) nevelot_tesz(darab, *(ertekek.begin() + k));
      s += proza(ny, darab);
      darab.clear();
      // Goes in unescaped, so a caller with plain text must pass it through latex_vedett first. A
      // place without a value is left out, and the same value may fill several places.
      if (k < ertekek.size()) s += *(ertekek.begin() + k);
      // Two here and one from the loop step over the three characters of the place.
      i += 2;
    } else {
      darab += p[i];
    }
  }
  return s + proza(ny, darab);
}

// For sentences without places: a "{1}" in one would be escaped as ordinary text.
std::string T(const latex_iras& k, forditando angol) {
  return proza(k.ny, ford(k.ny, angol));
}

// An empty name is shown as two double quotes, so that its column still has a visible heading. The
// closing {} ends the last command; without it LaTeX would swallow a space that follows.
std::string nev_latex(const std::string& n) {  // a name in LaTeX
  return n.empty() ? std::string("\\textquotedbl\\textquotedbl{}")
                   : latex_vedett(lathato(n));
}

// Symbol 0 is the column's "a"; any other value is the row number in the subscript of a "b".
// Columns count from 0 in the code and from 1 on the page: (0, 2) gives a with subscript 3, (4, 2)
// gives b with subscript 4,3.
std::string jel_latex(jel j, std::size_t c) {  // a symbol in LaTeX
  if (j == 0) return "$a_{" + std::to_string(c + 1) + "}$";
  return "$b_{" + std::to_string(j) + "," + std::to_string(c + 1) + "}$";
}



void cim(const latex_iras& k, forditando angol) {  // a heading
  k.out << "\n\\subsection*{" << T(k, angol) << "}\n";
}

// The subscripts here must keep the order jel_latex writes: row first, then column. The formulas
// are passed as values because proza would escape their dollar signs.
void jelmagyarazat(const latex_iras& k) {  // the legend
  cim(k, N_("Legend"));
  k.out
      << "\\begin{itemize}\n\\item "
      << lformaz(k.ny,
                 N_("{1}: the distinguished symbol of column {2}. A row starts with it "
                    "where its sub-schema has the column."),
                 {"$a_j$", "$j$"})
      << "\n\\item "
      << lformaz(k.ny,
                 N_("{1}: a symbol of row {2}'s own in column {3}. A row starts with it "
                    "where its sub-schema lacks the column."),
                 {"$b_{i,j}$", "$i$", "$j$"})
      << "\n\\item "
      << T(k, N_("The rule: where two rows agree on every column of a dependency's left "
                 "side, their symbols in each right-side column are made one, in every "
                 "row of that column. An \"a\" wins; of two \"b\", the one with the "
                 "smaller row number in its subscript stays."))
      << "\n\\item "
      << T(k, N_("The chase stops as soon as a row holds only \"a\" symbols, or when no "
                 "dependency changes anything any more."))
      << "\n\\item "
      << T(k, N_("The decomposition is lossless exactly when some row ends up holding "
                 "only \"a\" symbols."))
      << "\n\\end{itemize}\n";
}

// The list is opened at the first element and closed at the last, so an empty input writes "none"
// and no list at all; LaTeX reports an error for a list without an item. The numbers are positions
// plus one, the same ones the tableau's rows and the steps refer to.
void bemenet(const latex_iras& k) {  // the sub-schemas and dependencies
  cim(k, N_("Sub-schemas, one tableau row each"));
  if (k.m.reszsemak.empty()) k.out << T(k, N_("none")) << "\n";
  for (std::size_t r = 0; r < k.m.reszsemak.size(); ++r)
    k.out << (r == 0 ? "\\begin{itemize}\n" : "") << "\\item "
          << lformaz(k.ny, N_("row {1} (line {2}): {3}"),
                     {std::to_string(r + 1), std::to_string(k.m.reszsemak[r].sor),
                      nevsor_latex(k.nevek, k.m.reszsemak[r].nevek)})
          << (r + 1 == k.m.reszsemak.size() ? "\n\\end{itemize}\n" : "\n");
  cim(k, N_("Dependencies"));
  if (k.m.fuggosegek.empty()) k.out << T(k, N_("none")) << "\n";
  for (std::size_t i = 0; i < k.m.fuggosegek.size(); ++i)
    k.out << (i == 0 ? "\\begin{itemize}\n" : "") << "\\item "
          << lformaz(k.ny, N_("{1} (line {2}): {3}"),
                     {"$F_{" + std::to_string(i + 1) + "}$",
                      std::to_string(k.m.fuggosegek[i].sor),
                      fugg_latex(k.nevek, k.m.fuggosegek[i])})
          << (i + 1 == k.m.fuggosegek.size() ? "\n\\end{itemize}\n" : "\n");
}

// A tableau as a tabular, the witness row's number in bold.
void tabla_latex(const latex_iras& k, const suru_tabla& t, int tanu) {  // a tableau
  // `tanu` is the number, from 1, of the row to set in bold.
  if (t.empty()) {
    k.out << T(k, N_("(no rows)")) << "\n";
    return;
  }
  // One right-aligned column for the row number, then a centred one for each name: three names
  // give r|ccc. Each name is written after its "&", which leaves the heading above the row numbers
  // empty.
  k.out << "\\begin{tabular}{r|" << std::string(k.nevek.size(), 'c') << "}\n";
  for (const std::string& n : k.nevek) k.out << " & " << n;
  k.out << " \\\\\n\\hline\n";
  for (std::size_t r = 0; r < t.size(); ++r) {
    // Row numbers start at 1, so a `tanu` of 0 marks no row; the initial tableau and the
    // implication's tables are called that way.
    const bool kiemel = static_cast<int>(r + 1) == tanu;  // highlight
    k.out << (kiemel ? "\\textbf{" : "") << r + 1 << (kiemel ? "}" : "");
    for (std::size_t c = 0; c < t[r].size(); ++c) k.out << " & " << jel_latex(t[r][c], c);
    k.out << " \\\\\n";
  }
  k.out << "\\end{tabular}\n";
}

// The dependency read from line `sor`.
const fuggoseg& fugg_soron(const magyarazat& m, int sor) {  // dependency on a line
  // The first dependency with this line number wins. The result refers to the element inside
  // `m.fuggosegek`, not to a copy, and f_latex relies on that.
  for (const fuggoseg& f : m.fuggosegek)
    if (f.sor == sor) return f;
  // Needs at least one dependency in the list, as front() of an empty vector is undefined.
  return m.fuggosegek.front();  // every step names a dependency's line
}

// Its number as F with a subscript.
std::string f_latex(const magyarazat& m, int sor) {  // F in LaTeX
  // The distance from the start of the vector is the dependency's index, so the first one becomes
  // F with subscript 1. This works only on a reference into that same vector.
  return "$F_{" + std::to_string(&fugg_soron(m, sor) - m.fuggosegek.data() + 1) + "}$";
}

// `uj` is the number the added row will get, so the caller passes the row count before the step
// plus one. A rename ignores it.
std::string lepes_latex(const latex_iras& k, const lepes& l,
                        std::size_t uj) {  // a step
  const fuggoseg& f = fugg_soron(k.m, l.sor);
  // With an empty left side any two rows agree, and an empty list of names would leave a hole in
  // the sentence.
  const std::string bal =
      f.bal.empty() ? T(k, N_("the empty left side")) : nevsor_latex(k.nevek, f.bal);
  if (l.fajta == kUjSor) {
    std::string sor;  // the new row
    for (std::size_t c = 0; c < l.uj_sor.size(); ++c)
      sor += (c ? " " : "") + jel_latex(l.uj_sor[c], c);
    // Both sides together are the columns taken from row `r`; the others come from row `s`. For A
    // on the left and B on the right among A, B, C, the new row takes A and B from `r` and C from
    // `s`.
    std::vector<oszlop_t> xy(f.bal.begin(), f.bal.end());
    xy.insert(xy.end(), f.jobb.begin(), f.jobb.end());
    return lformaz(
        k.ny,
        N_("{1}, {2}: rows {3} and {4} agree on {5}; the row taking {6} from "
           "row {3} and the rest from row {4} is added as row {7}: {8}."),
        {f_latex(k.m, l.sor), fugg_latex(k.nevek, f), std::to_string(l.r),
         std::to_string(l.s), bal, nevsor_latex(k.nevek, xy), std::to_string(uj), sor});
  }
  return lformaz(k.ny,
                 N_("{1}, {2}: rows {3} and {4} agree on {5}; in column {6}, {7} "
                    "becomes {8}."),
                 {f_latex(k.m, l.sor), fugg_latex(k.nevek, f), std::to_string(l.r),
                  std::to_string(l.s), bal, k.nevek[l.oszlop],
                  jel_latex(l.honnan, l.oszlop), jel_latex(l.hova, l.oszlop)});
}

// The steps as a numbered list; returns the tableau they leave.
suru_tabla lepesek(const latex_iras& k) {  // the steps
  // A copy, because the replay changes rows while the explanation stays constant.
  suru_tabla t = k.m.kezdo;
  cim(k, N_("The chase, step by step"));
  // Without steps the initial tableau is returned unchanged. latex_forma then shows it as the last
  // tableau unless a counterexample is stored.
  if (!k.m.van_lepesek) {
    k.out << T(k, k.m.van_vagas ? N_("The chase is not needed: a split in two decides "
                                     "(see the verdict).")
                                : N_("The steps are not shown: the chase took too long."))
          << "\n";
    return t;
  }
  // An empty list has two causes: a witness row already exists at the start, or no dependency has
  // anything to change.
  if (k.m.lepesek.empty())
    k.out << (k.m.tanu != 0 ? T(k, N_("No step is needed."))
                            : T(k, N_("No dependency makes two rows agree where they still "
                                      "differ: no step.")))
          << "\n";
  for (std::size_t i = 0; i < k.m.lepesek.size(); ++i) {
    k.out << (i == 0 ? "\\begin{enumerate}\n" : "") << "\\item "
          << lepes_latex(k, k.m.lepesek[i], t.size() + 1) << "\n";
    // Applied only after its sentence is written, since the sentence takes the new row's number
    // from the size before the step. With three rows, an added row is announced as row 4, and the
    // next added one as row 5.
    lepes_alkalmaz(t, k.m.lepesek[i]);
  }
  if (!k.m.lepesek.empty()) k.out << "\\end{enumerate}\n";
  return t;
}

// The split that decided without the chase.
std::string vagas_latex(const latex_iras& k) {  // the split in LaTeX
  // Meaningful only when `van_vagas` is set, which itelet checks before calling. The shared names
  // are passed once, though the pattern uses them twice.
  const vagas& v = k.m.szetvagas;
  const std::string sorok = elso_csoport_sorai(k.m, v);  // lines
  return lformaz(k.ny,
                 N_("Without the chase: split the sub-schemas into those on lines {1} and "
                    "the rest; the two parts share {2}. The dependency basis of {2} puts "
                    "{3} in one block, which the split cuts in two: the two rows of the "
                    "counterexample satisfy every dependency, neither is all \"a\", yet "
                    "the join of their projections holds the all-\"a\" row."),
                 {sorok, nevsor_latex(k.nevek, v.kozos), nevsor_latex(k.nevek, v.blokk)});
}

void itelet(const latex_iras& k) {  // the verdict
  const magyarazat& m = k.m;
  cim(k, N_("Verdict"));
  // Returns before `vesztesegmentes` is read: without a determined verdict that flag says nothing.
  if (!m.meghatarozott) {
    k.out << T(k, N_("not determined.")) << "\n";
    return;
  }
  k.out << "\\textbf{" << T(k, m.vesztesegmentes ? N_("lossless") : N_("not lossless"))
        << "}";
  // itelet_szo gives the Hungarian word whatever the language, so a Hungarian text would only
  // repeat the verdict here.
  if (k.ny != kMagyar)
    k.out << " (" << latex_vedett(itelet_szo(m.vesztesegmentes)) << ")";
  k.out << ".\n";
  if (m.hianyzik != kNemHianyzik) k.out << proza(k.ny, hiany_uzenet(m, k.ny)) << "\n";
  if (m.van_vagas) k.out << vagas_latex(k) << "\n";
  // At most one of these two sentences is written. A split has been explained just above by
  // vagas_latex, so the sentence that reads the final tableau as a counterexample is kept for the
  // case without one.
  if (m.vesztesegmentes && m.tanu != 0)
    k.out << lformaz(
                 k.ny,
                 N_("Row {1} holds only \"a\" symbols: every relation that satisfies the "
                    "dependencies is the join of its projections onto the sub-schemas."),
                 {std::to_string(m.tanu)})
          << "\n";
  else if (!m.vesztesegmentes && m.van_ellenpelda && !m.van_vagas)
    k.out << T(k, N_("Counterexample: read the final tableau above as a relation. It "
                     "satisfies every dependency, and no row of it is all \"a\"; yet each "
                     "sub-schema's row keeps its \"a\" symbols, so the join of its "
                     "projections holds the all-\"a\" row that the relation lacks."))
          << "\n";
}

// With multivalued dependencies, the 4NF decomposition of R, as the text
// shows it.
// The whole schema's keys, normal form and the dependency that breaks it.
void egesz_latex(const latex_iras& k) {  // the whole schema
  const sema_elemzes& e = k.m.elemzesek.egesz;
  cim(k, N_("Keys and normal forms"));
  std::string kulcsok;  // keys
  for (const halmaz& h : e.kulcsok.lista)
    kulcsok += (kulcsok.empty() ? "" : "; ") + kapcsos_latex(k.nevek, h);
  // Escaped here because lformaz takes its values as LaTeX. It also replaces a key list whose
  // search was not finished, so a partial list is not shown as complete.
  const std::string ismeretlen = latex_vedett(ford(k.ny, N_("not determined")));  // unknown
  k.out << lformaz(k.ny, N_("Candidate keys of the schema: {1}."),
                   {e.kulcsok.allapot.meghatarozott ? kulcsok : ismeretlen})
        << "\\\\\n";
  const forma_eredmeny& f = e.forma;
  k.out << lformaz(k.ny, N_("The schema's normal form: {1}."),
                   {f.allapot.meghatarozott ? std::string(forma_nev(f.forma)) : ismeretlen})
        << "\n";
  // The rest needs a violation in `f.s`, and that is read only when the form is determined and
  // `van_sertes` is set.
  if (!f.allapot.meghatarozott || !f.van_sertes) return;
  const sertes& v = f.s;
  // sertes_indok gets these plain names because its whole sentence is escaped afterwards; the
  // names in `k.nevek` are LaTeX already and would be escaped twice.
  std::vector<std::string> nevek;  // the names as the text form shows them
  for (const std::string& n : k.m.oszlopok) nevek.push_back(n.empty() ? "\"\"" : lathato(n));
  // A functional violation has one column on the right. The two pointers make a one-element range
  // of it without a container, which is valid while `v` refers into the explanation.
  const std::string dep = v.tobberteku ? fugg_latex(k.nevek, v.bal, v.jobb_oldal, true)
                                       : fugg_latex(k.nevek, v.bal, {&v.jobb, &v.jobb + 1});
  k.out << "\\\\\n"
        << lformaz(k.ny, N_("{1} breaks {2}: {3}."),
                   {dep, forma_nev(v.serti), latex_vedett(sertes_indok(v, nevek, k.ny))})
        << "\n";
}

void negyedik_latex(const latex_iras& k) {  // the 4NF decomposition
  const felbontas& d = k.m.elemzesek.negyedik;
  // latex_forma calls this without a condition, so the check for multivalued dependencies and for
  // a finished decomposition belongs here.
  if (!k.m.van_tobberteku || !d.allapot.meghatarozott) return;
  std::string reszek;  // parts
  for (const halmaz& h : d.semak)
    reszek += (reszek.empty() ? "" : "; ") + kapcsos_latex(k.nevek, h);
  k.out << "\n"
        << lformaz(k.ny,
                   N_("A 4NF decomposition, lossless (checked by the chase with the "
                      "multivalued dependencies), each part in 4NF: {1}."),
                   {reszek})
        << "\n";
}



// The working of one lost dependency: Z from X through the sub-schemas.
void levezetes_latex(const latex_iras& k, const elveszett_fuggoseg& e, const fuggoseg& f,
                 const megorzes_levezetes& w) {  // the working
  // Starts from the left side with repeated columns dropped. It is a vector searched one by one,
  // so the names stay in the order in which they joined Z.
  oszlop_vektor z;  // Z so far
  for (oszlop_t c : elveszett_bal(k.m, e))
    if (std::find(z.begin(), z.end(), c) == z.end()) z.push_back(c);
  k.out << "\n"
        << lformaz(k.ny,
                   N_("The test of {1}, {2}: Z starts as {3}; each sub-schema R in turn "
                      "adds {4} to Z, round after round, until nothing is added."),
                   {f_latex(k.m, e.sor), fugg_latex(k.nevek, f), kapcsos_latex(k.nevek, z),
                    "$(Z \\cap R)^+ \\cap R$"})
        << "\n";
  // The list is opened and closed under the same condition; with no step, Z stops where it started
  // and no empty list is written.
  if (!w.lepesek.empty()) k.out << "\\begin{itemize}\n";
  for (const megorzes_levezetes_lepes& s : w.lepesek) {
    // Z grows before the line is written, so the line shows it after the addition: from A, a row
    // that adds B is shown with Z holding A and B.
    for (oszlop_t c : s.uj) z.push_back(c);
    k.out << "\\item "
          << lformaz(k.ny, N_("row {1} ({2}) adds {3}: Z = {4}."),
                     {std::to_string(s.sema + 1), nevsor_latex(k.nevek, k.m.reszsemak[s.sema].nevek),
                      nevsor_latex(k.nevek, s.uj), kapcsos_latex(k.nevek, z)})
          << "\n";
  }
  if (!w.lepesek.empty()) k.out << "\\end{itemize}\n";
  k.out << lformaz(k.ny, N_("Z stops at {1}, without {2}: {3} is lost."),
                   {kapcsos_latex(k.nevek, w.z), k.nevek[e.jobb], f_latex(k.m, e.sor)})
        << "\n";
}


// The preservation test: the lost dependencies, one name on the right, and
// the working of those shown.
void megorzes_latex(const latex_iras& k) {  // preservation
  const megorzes_eredmeny& p = k.m.megorzes;
  cim(k, N_("Dependency preservation"));
  // "Not determined" has to be ruled out first: an empty `nem_megorzott` means preserved only when
  // the test was finished.
  if (!p.meghatarozott) {
    k.out << T(k, N_("Dependency preservation: not determined: the test reached its work "
                     "limit on an input this large."))
          << "\n";
    return;
  }
  if (p.nem_megorzott.empty()) {
    k.out << T(k, N_("Dependency preservation: preserved: every functional dependency "
                     "follows from the dependencies that hold within the sub-schemas."))
          << "\n";
    return;
  }
  k.out << T(k, N_("Dependency preservation: not preserved. These dependencies do not "
                   "follow from the dependencies that hold within the sub-schemas:"))
        << "\n\\begin{itemize}\n";
  for (std::size_t i = 0; i < p.elveszettek.size(); ++i) {
    const elveszett_fuggoseg& e = p.elveszettek[i];
    // Built only to be printed: the left side from the lost entry and its single right-hand name.
    // The F number still comes from the line, so a dependency that loses two of its right-hand
    // names gives two items with the same number.
    fuggoseg f;
    f.bal = elveszett_bal(k.m, e);
    f.jobb = {e.jobb};
    k.out << "\\item "
          << lformaz(k.ny, N_("{1} (line {2}): {3}"),
                     {f_latex(k.m, e.sor), std::to_string(e.sor), fugg_latex(k.nevek, f)})
          << "\n";
    // Workings are matched by the position in `elveszettek`; an entry without one gets only its
    // own line. The working is written before the next item, so its list nests inside this one.
    for (const megorzes_levezetes& w : k.m.megorzes_levezetesek)
      if (w.elveszett == i) levezetes_latex(k, e, f, w);
  }
  k.out << "\\end{itemize}\n";
}

// The closure asked for, step by step.
// One side's tests, as a list: each dependency, X+ and what it holds or lacks.
void probak_latex(const latex_iras& k, const std::vector<ekvivalencia_proba>& v,
                  bool bemenet) {  // tests
  if (v.empty()) return;
  k.out << "\\begin{itemize}\n";
  for (const ekvivalencia_proba& p : v) {
    // Turned into sets so that kulonbseg can give the missing names: with B and C on the right and
    // a closure of A and B, the sentence says it lacks C.
    const ff d{halmaz(p.bal.begin(), p.bal.end()), halmaz(p.jobb.begin(), p.jobb.end())};
    const halmaz z(p.lezart.begin(), p.lezart.end());
    // F numbers are those of the input's dependency list, while G numbers count the given set;
    // `bemenet` tells which side `v` holds.
    const std::string nev = bemenet ? "F_{" + std::to_string(p.hol + 1) + "}"
                                    : "G_{" + std::to_string(p.hol + 1) + "}";
    k.out << "\\item "
          << lformaz(k.ny, p.kovetkezik ? N_("{1}, {2}: {3}+ = {4}, which holds {5}.")
                                        : N_("{1}, {2}: {3}+ = {4}, which lacks {5}."),
                     {"$" + nev + "$", fugg_latex(k.nevek, d), kapcsos_latex(k.nevek, d.bal),
                      kapcsos_latex(k.nevek, z),
                      nevsor_latex(k.nevek, p.kovetkezik ? d.jobb : kulonbseg(d.jobb, z))})
          << "\n";
  }
  k.out << "\\end{itemize}\n";
}

void ekvivalencia_latex(const latex_iras& k, const ekvivalencia& e) {  // the equivalence
  cim(k, N_("Equivalence"));
  // If both fields are filled, the faulty piece is reported and the unknown names are not. Only
  // the first unknown name is written.
  if (!e.ismeretlen.empty() || !e.hibas.empty()) {
    k.out << (e.hibas.empty()
                  ? lformaz(k.ny, N_("The equivalence is not tested: {1} is not a column of the input."),
                            {latex_vedett(idezett(e.ismeretlen.front()))})
                  : lformaz(k.ny,
                            N_("The equivalence is not tested: {1} is not a functional "
                               "dependency; write X->Y, separated by ;."),
                            {latex_vedett(idezett(e.hibas))}))
          << "\n";
    return;
  }
  k.out << lformaz(k.ny, N_("Equivalence: each dependency of one set is tested by the closure of "
                            "its left side under the other set."), {})
        << "\n\n"
        << lformaz(k.ny, N_("The given dependencies, under the input's:"), {}) << "\n";
  probak_latex(k, e.adottak, false);
  k.out << lformaz(k.ny, N_("The input's functional dependencies, under the given ones:"), {})
        << "\n";
  probak_latex(k, e.bemenetiek, true);
  // Only the first failure is kept, and the given set is searched before the input's: if G2 and F1
  // both fail, the sentence names G2. When the sets are equivalent the value is not used.
  std::string elso;  // the first that does not follow
  for (const ekvivalencia_proba& p : e.adottak)
    if (!p.kovetkezik && elso.empty()) elso = "$G_{" + std::to_string(p.hol + 1) + "}$";
  for (const ekvivalencia_proba& p : e.bemenetiek)
    if (!p.kovetkezik && elso.empty()) elso = "$F_{" + std::to_string(p.hol + 1) + "}$";
  k.out << (e.ekvivalens
                ? lformaz(k.ny, N_("Equivalent: each set implies every dependency of the other."),
                          {})
                : lformaz(k.ny, N_("Not equivalent: {1} does not follow from the other set."),
                          {elso}))
        << "\n";
}

void lezaras_latex(const latex_iras& k, const lezaras_levezetes& l) {  // the closure
  cim(k, N_("Closure"));
  // All unknown names are joined here, while the equivalence reports only its first. Nothing below
  // is read in this case.
  if (!l.ismeretlen.empty()) {
    std::string nevek;
    for (const std::string& n : l.ismeretlen)
      nevek += (nevek.empty() ? "" : ", ") + latex_vedett(idezett(n));
    k.out << lformaz(k.ny, N_("The closure is not computed: {1} is not a column of the input."),
                     {nevek})
          << "\n";
    return;
  }
  const std::string x = kapcsos_latex(k.nevek, l.x);
  const std::string x_plusz = x + "$^+$";  // X+
  k.out << lformaz(k.ny,
                   N_("The closure {1}, step by step: it starts as {2}, and each functional "
                      "dependency whose left side lies inside adds its right side."),
                   {x_plusz, x})
        << "\n";
  // `lezart` has to hold the names of X first and then those of each step in order; its first `db`
  // names are then the closure so far. With A at the start, a step adding B and one adding C and
  // D, `db` goes 1, 2, 4, and each item shows that many names.
  std::size_t db = l.x.size();  // names so far
  for (std::size_t i = 0; i < l.lepesek.size(); ++i) {
    const lezaras_levezetes_lepes& s = l.lepesek[i];
    db += s.uj.size();
    k.out << (i == 0 ? "\\begin{enumerate}\n" : "") << "\\item "
          << lformaz(k.ny, N_("{1}, {2}, adds {3}: {4}."),
                     {"$F_{" + std::to_string(s.fuggoseg + 1) + "}$",
                      fugg_latex(k.nevek, k.m.fuggosegek[s.fuggoseg]), nevsor_latex(k.nevek, s.uj),
                      kapcsos_latex(k.nevek, oszlop_szelet(l.lezart.data(), l.lezart.data() + db))})
          << "\n";
  }
  if (!l.lepesek.empty()) k.out << "\\end{enumerate}\n";
  // The key is tested before the superkey because a key is a superkey too; the other order would
  // never reach the first sentence.
  k.out << lformaz(k.ny, N_("No dependency adds more: {1} = {2}."),
                   {x_plusz, kapcsos_latex(k.nevek, l.lezart)})
        << " "
        << lformaz(k.ny,
                   l.kulcs ? N_("It holds every attribute, so {1} is a superkey, and a key: no "
                                "proper part of it is a superkey.")
                   : l.szuperkulcs
                       ? N_("It holds every attribute, so {1} is a superkey, but not a key: a "
                            "proper part of it is a superkey too.")
                       : N_("It lacks an attribute, so {1} is not a superkey."),
                   {x})
        << "\n";
}

// The implication asked for: its two rows, its steps and the answer.
void kovetkezmeny_latex(const latex_iras& k0, const kovetkezmeny& e) {  // the implication
  // A second context with its own names: the goal may use columns that the exercise lacks, so
  // `k0.nevek` could be too short for it. The stream is a reference and stays the same.
  latex_iras k{k0.out, k0.m, k0.ny, {}};
  for (oszlop_t c = 0; c < e.oszlop_db; ++c) k.nevek.push_back(nev_latex(cel_oszlop_neve(k0.m, e, c)));
  const std::string dep = fugg_latex(k.nevek, e.cel);
  cim(k, N_("Does a dependency follow?"));
  // formaz fills in the plain message first and proza then escapes the whole; lformaz would let
  // the message through unescaped.
  for (const figyelmeztetes& f : k0.m.cel_figyelmeztetesek)
    k.out << proza(k.ny, formaz(k.ny, N_("The dependency to test: {1}"), {uzenet(f, k.ny)}))
          << "\n\n";
  if (!tesztelve(e)) {
    k.out << proza(k.ny, kovetkezmeny_hiba(e, k.ny)) << "\n";
    return;
  }
  // A shortened chase has no tableau or steps to show, so the text points to the closure of the
  // left side instead, and a negative answer below names the columns that closure lacks.
  if (e.csonkitva) {
    k.out << lformaz(k.ny,
                     N_("Does {1} follow? Its chase is too long to show here; the closure "
                        "of the left side under the functional dependencies decides."),
                     {dep})
          << "\n";
  } else {
    k.out << lformaz(k.ny,
                     N_("Does {1} follow? The chase starts from two rows that agree on the "
                        "left side (row 1 holds \"a\" everywhere):"),
                     {dep})
          << "\n\n";
    tabla_latex(k, e.kezdo, 0);
    // The same replay as in lepesek: the copy supplies the next row's number, and each step is
    // applied after its sentence.
    suru_tabla t = e.kezdo;
    for (std::size_t i = 0; i < e.lepesek.size(); ++i) {
      k.out << (i == 0 ? "\\begin{enumerate}\n" : "") << "\\item "
            << lepes_latex(k, e.lepesek[i], t.size() + 1) << "\n";
      lepes_alkalmaz(t, e.lepesek[i]);
    }
    if (!e.lepesek.empty()) k.out << "\\end{enumerate}\n";
  }
  // The order matters: `teljesul` counts only once the chase is determined, and the counterexample
  // is printed only when the chase was not shortened.
  if (!e.meghatarozott) {
    k.out << T(k, N_("Not determined: the chase reached its limit.")) << "\n";
  } else if (e.teljesul) {
    k.out << lformaz(k.ny, N_("{1} follows from the dependencies."), {dep}) << "\n";
  } else if (e.csonkitva) {
    k.out << lformaz(k.ny, N_("{1} does not follow: the closure of its left side lacks {2}."),
                     {dep, nevsor_latex(k.nevek, e.hianyzo)})
          << "\n";
  } else {
    k.out << lformaz(k.ny,
                     N_("{1} does not follow. Counterexample: the relation below satisfies "
                        "every dependency but not {1}."),
                     {dep})
          << "\n\n";
    tabla_latex(k, e.ellenpelda, 0);
  }
}
}  // namespace

void latex_forma(const magyarazat& m, std::ostream& out, nyelv ny) {
  // A first-look explanation is not accepted here. The check disappears when NDEBUG is defined, so
  // the caller has to keep to this itself.
  assert(!m.elso_pillantas);
  latex_iras k{out, m, ny, {}};
  for (const std::string& n : m.oszlopok) k.nevek.push_back(nev_latex(n));
  // The whole heading is one LaTeX comment, so the translation must not contain a line break. The
  // T1 encoding it asks for is what defines \textquotedbl, which nev_latex writes for an empty
  // name.
  out << "% " << proza(ny, ford(ny, N_("The lossless-join test by the chase")))
      << " (lossless-explain). UTF-8; \\usepackage[T1]{fontenc}.\n";
  jelmagyarazat(k);
  // For a large input only the counts replace the input lists, tableaus and steps; the verdict and
  // the analyses below are still written.
  if (m.csonkitva) {
    cim(k, N_("Sub-schemas, one tableau row each"));
    k.out << lformaz(
                 ny,
                 N_("{1} sub-schemas, {2} columns and {3} dependencies: too many to "
                    "show the tableau and the chase."),
                 {std::to_string(m.reszsemak.size()), std::to_string(m.oszlopok.size()),
                  std::to_string(m.fuggosegek.size())})
          << "\n";
  } else {
    bemenet(k);
    cim(k, N_("Initial tableau"));
    tabla_latex(k, m.kezdo, 0);
    // Writes the steps as well as returning the tableau, so it has to run before the next heading.
    const suru_tabla vegso = lepesek(k);  // final
    cim(k, m.van_vagas ? N_("Counterexample") : N_("Final tableau"));
    // A stored counterexample takes precedence over the replayed tableau: after a split there are
    // no steps, and the replay would give only the initial rows.
    tabla_latex(k, m.van_ellenpelda ? m.ellenpelda : vegso, m.tanu);
  }
  itelet(k);
  if (m.elemezve) egesz_latex(k);
  negyedik_latex(k);
  if (m.elemezve) megorzes_latex(k);
  // The three tests are optional, and each is dereferenced only after its own check; one that was
  // not asked for leaves no heading.
  if (m.lezaras_teszt) lezaras_latex(k, *m.lezaras_teszt);
  if (m.kovetkezmeny_teszt) kovetkezmeny_latex(k, *m.kovetkezmeny_teszt);
  if (m.ekvivalencia_teszt) ekvivalencia_latex(k, *m.ekvivalencia_teszt);
}

}  // namespace lossless
