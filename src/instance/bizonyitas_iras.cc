// A proof as numbered lines, or, for a goal that does not follow, the
// closure and the two rows that show it.
#include "json_iro.h"
#include "latex_vedett.h"
#include "megjelenites.h"
#include "peldany_iras.h"

namespace lossless {

namespace {

// A step's justification: its rule, its premises, a given line's input line.
std::string indoklas(nyelv ny, const bizonyitas_jelentes& j, const bizonyitas_lepes& l) {
  std::string s = szabaly_neve(ny, l.sz);
  // The step's own kind picks the list, not the goal's, because a proof of a multivalued goal may
  // also hold functional lines, and `forras` counts within the list of its kind.
  const std::vector<int>& sorok = l.tobberteku ? j.tf_sorok : j.sorok;
  // bizonyitas_ellenoriz does not look at `forras`, so an index past the list is possible here;
  // such a line shows the rule's name alone.
  if (l.sz == szabaly::adott && l.forras < sorok.size())
    s += " (" + formaz(ny, N_("line {1}"), {std::to_string(sorok[l.forras])}) + ")";
  for (std::size_t i = 0; i < l.premisszak.size(); ++i)
    s += (i ? ", " : " ") + std::to_string(l.premisszak[i]);
  return s;
}

std::string cel_szoveg(const bizonyitas_jelentes& j, const nev_lista& k) {  // the goal as text
  return fugg_szoveg(k, j.cel.bal, j.cel.jobb, j.tobberteku);
}

// The sentences of a goal that does not follow and of a proof.
const forditando kNemKovetkezik = N_("{1} does not follow from the functional dependencies of the input: the closure of {2} is {3}, which does not hold {4}. Two rows that satisfy every one of them and break {1}:");
const forditando kBizonyitasa = N_("A proof of {1} by Armstrong's axioms and the rules derived from them:");
// The goal fills both places of {1} from one argument. The text and LaTeX writers share these
// sentences, so a change of placeholders must be matched in nem_kovetkezik and in
// bizonyitas_latex_ki.
const forditando kTobbNemKovetkezik = N_("{1} does not follow from the dependencies of the input. Rows that satisfy every one of them and break {1} (the chase's final relation):");
const forditando kTobbBizonyitasa = N_("A proof of {1} by the rules of functional and multivalued dependencies:");

std::string nem_kovetkezik(nyelv ny, const bizonyitas_jelentes& j, const nev_lista& k) {  // does not follow
  if (j.tobberteku) return formaz(ny, kTobbNemKovetkezik, {cel_szoveg(j, k)});
  // {4} names just the goal's columns that the closure lacks: for A -> BD with closure {A, B} it
  // is D.
  return formaz(ny, kNemKovetkezik,
                {cel_szoveg(j, k), nevsor(k, j.cel.bal), kapcsos(k, j.lezart), nevsor(k, kulonbseg(j.cel.jobb, j.lezart))});
}

}  // namespace

void bizonyitas_szoveg_ki(std::ostream& out, nyelv ny, const bizonyitas_jelentes& j) {
  const nev_lista k = szoveg_nevek(j.nevek);
  if (!j.kovetkezik) {
    bekezdes(out, nem_kovetkezik(ny, j, k), 0);
    out << '\n';
    tabla_szoveg_ki(out, j.ellenpelda);
    return;
  }
  bekezdes(out, formaz(ny, j.tobberteku ? kTobbBizonyitasa : kBizonyitasa, {cel_szoveg(j, k)}), 0);
  // The lines are made in a first pass, since the padding of even the first one depends on the
  // widest.
  std::vector<std::string> ffek;  // the dependencies as text
  std::size_t szeles = 0;
  for (const bizonyitas_lepes& l : j.b) {
    ffek.push_back(fugg_szoveg(k, l.bal, l.jobb, l.tobberteku));
    szeles = std::max(szeles, szelesseg(ffek.back()));
  }
  const std::size_t szamjegy = std::to_string(j.b.size()).size();  // digits
  for (std::size_t i = 0; i < j.b.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    // szelesseg measures both the maximum and each line, so the difference cannot go below zero
    // and at least three spaces stand before the justification.
    out << "  " << std::string(szamjegy - n.size(), ' ') << n << ". " << ffek[i]
        << std::string(szeles - szelesseg(ffek[i]) + 3, ' ') << indoklas(ny, j, j.b[i]) << '\n';
  }
  bekezdes(out, ford(ny, N_("Every step was checked against its rule and premises.")), 0);
}

void bizonyitas_json_ki(std::ostream& out, nyelv ny, const bizonyitas_jelentes& j) {
  json_iro w = uj_json_iro(out);
  // Writes a set as an array of column names; each column number in it must be an index into
  // `j.nevek`.
  auto nevek = [&](const halmaz& h) {
    tomb_kezd(w);
    for (std::uint32_t c : h) szoveg(w, megjelenit(j.nevek[c]));
    tomb_zar(w);
  };
  objektum_kezd(w);
  mezo(w, "proof"), objektum_kezd(w);
  mezo(w, "goal"), objektum_kezd(w), mezo(w, "left"), nevek(j.cel.bal), mezo(w, "right"), nevek(j.cel.jobb), objektum_zar(w);
  mezo(w, "multivalued"), logikai(w, j.tobberteku);
  mezo(w, "follows"), logikai(w, j.kovetkezik);
  // The comma operator keeps the key and its value in one statement, so the condition covers both;
  // with a semicolon between them the value would be written without its key.
  if (!j.tobberteku) mezo(w, "closure"), nevek(j.lezart);
  // Written even when there are no steps, as an empty array, while "counterexample" appears only
  // for a goal that does not follow.
  mezo(w, "steps"), tomb_kezd(w);
  for (const bizonyitas_lepes& l : j.b) {
    objektum_kezd(w);
    mezo(w, "left"), nevek(l.bal);
    mezo(w, "right"), nevek(l.jobb);
    mezo(w, "multivalued"), logikai(w, l.tobberteku);
    // The rule's name is in English whatever `ny` is, so a program can compare it; "rule_text"
    // carries the translated one.
    mezo(w, "rule"), szoveg(w, szabaly_neve(kAngol, l.sz));
    mezo(w, "rule_text"), szoveg(w, szabaly_neve(ny, l.sz));
    mezo(w, "premises"), tomb_kezd(w);
    for (std::size_t p : l.premisszak) szam(w, static_cast<long long>(p));
    tomb_zar(w);
    const std::vector<int>& sorok = l.tobberteku ? j.tf_sorok : j.sorok;
    if (l.sz == szabaly::adott && l.forras < sorok.size()) mezo(w, "line"), szam(w, sorok[l.forras]);
    objektum_zar(w);
  }
  tomb_zar(w);
  if (!j.kovetkezik) {
    mezo(w, "counterexample"), tomb_kezd(w);
    for (std::size_t r = 0; r < sorok_szama(j.ellenpelda); ++r) {
      tomb_kezd(w);
      // Values follow the order of `j.nevek`, so the counterexample needs a column for every name.
      for (std::size_t c = 0; c < j.nevek.size(); ++c) szoveg(w, ertek(j.ellenpelda, c, r));
      tomb_zar(w);
    }
    tomb_zar(w);
  }
  objektum_zar(w);
  objektum_zar(w);
  json_vege(w);
}

void bizonyitas_latex_ki(std::ostream& out, nyelv ny, const bizonyitas_jelentes& j) {
  const nev_lista k = latex_nevek(j.nevek);
  const std::string cel = fugg_latex(k, j.cel.bal, j.cel.jobb, j.tobberteku);
  if (!j.kovetkezik && j.tobberteku) {
    out << latex_formaz(ny, kTobbNemKovetkezik, {cel}) << "\n\n";
    tabla_latex_ki(out, j.ellenpelda);
    return;
  }
  if (!j.kovetkezik) {
    out << latex_formaz(ny, kNemKovetkezik,
                        {cel, nevsor_latex(k, j.cel.bal), kapcsos_latex(k, j.lezart),
                         nevsor_latex(k, kulonbseg(j.cel.jobb, j.lezart))})
        << "\n\n";
    tabla_latex_ki(out, j.ellenpelda);
    return;
  }
  out << latex_formaz(ny, j.tobberteku ? kTobbBizonyitasa : kBizonyitasa, {cel}) << "\n\n\\begin{tabular}{rll}\n";
  // The dependency is already LaTeX from fugg_latex, but indoklas gives plain text, which
  // therefore passes through latex_proza.
  for (std::size_t i = 0; i < j.b.size(); ++i)
    out << i + 1 << ". & " << fugg_latex(k, j.b[i].bal, j.b[i].jobb, j.b[i].tobberteku) << " & "
        << latex_proza(indoklas(ny, j, j.b[i])) << " \\\\\n";
  out << "\\end{tabular}\n";
}

}  // namespace lossless
