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
  if (l.sz == szabaly::adott && l.forras < j.sorok.size())
    s += " (" + formaz(ny, N_("line {1}"), {std::to_string(j.sorok[l.forras])}) + ")";
  for (std::size_t i = 0; i < l.premisszak.size(); ++i)
    s += (i ? ", " : " ") + std::to_string(l.premisszak[i]);
  return s;
}

std::string cel_szoveg(const bizonyitas_jelentes& j) { return ff_szoveg(j.nevek, j.cel.bal, j.cel.jobb); }

// The sentences of a goal that does not follow and of a proof.
const forditando kNemKovetkezik = N_("{1} does not follow from the functional dependencies of the input: the closure of {2} is {3}, which does not hold {4}. Two rows that satisfy every one of them and break {1}:");
const forditando kBizonyitasa = N_("A proof of {1} by Armstrong's axioms and the rules derived from them:");

std::string nem_kovetkezik(nyelv ny, const bizonyitas_jelentes& j) {  // does not follow
  return formaz(ny, kNemKovetkezik,
                {cel_szoveg(j), nevsor_szoveg(j.nevek, j.cel.bal), kapcsos_szoveg(j.nevek, j.lezart),
                 nevsor_szoveg(j.nevek, kulonbseg(j.cel.jobb, j.lezart))});
}

}  // namespace

void bizonyitas_szoveg_ki(std::ostream& out, nyelv ny, const bizonyitas_jelentes& j) {
  if (!j.kovetkezik) {
    bekezdes(out, nem_kovetkezik(ny, j), 0);
    out << '\n';
    tabla_szoveg_ki(out, j.ellenpelda);
    return;
  }
  bekezdes(out, formaz(ny, kBizonyitasa, {cel_szoveg(j)}), 0);
  std::vector<std::string> ffek;  // the dependencies as text
  std::size_t szeles = 0;
  for (const bizonyitas_lepes& l : j.b) {
    ffek.push_back(ff_szoveg(j.nevek, l.bal, l.jobb));
    szeles = std::max(szeles, szelesseg(ffek.back()));
  }
  const std::size_t szamjegy = std::to_string(j.b.size()).size();  // digits
  for (std::size_t i = 0; i < j.b.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    out << "  " << std::string(szamjegy - n.size(), ' ') << n << ". " << ffek[i]
        << std::string(szeles - szelesseg(ffek[i]) + 3, ' ') << indoklas(ny, j, j.b[i]) << '\n';
  }
  bekezdes(out, ford(ny, N_("Every step was checked against its rule and premises.")), 0);
}

void bizonyitas_json_ki(std::ostream& out, nyelv ny, const bizonyitas_jelentes& j) {
  json_iro w = uj_json_iro(out);
  auto nevek = [&](const halmaz& h) {
    tomb_kezd(w);
    for (std::uint32_t c : h) szoveg(w, megjelenit(j.nevek[c]));
    tomb_zar(w);
  };
  objektum_kezd(w);
  mezo(w, "proof"), objektum_kezd(w);
  mezo(w, "goal"), objektum_kezd(w), mezo(w, "left"), nevek(j.cel.bal), mezo(w, "right"), nevek(j.cel.jobb), objektum_zar(w);
  mezo(w, "follows"), logikai(w, j.kovetkezik);
  mezo(w, "closure"), nevek(j.lezart);
  mezo(w, "steps"), tomb_kezd(w);
  for (const bizonyitas_lepes& l : j.b) {
    objektum_kezd(w);
    mezo(w, "left"), nevek(l.bal);
    mezo(w, "right"), nevek(l.jobb);
    mezo(w, "rule"), szoveg(w, szabaly_neve(kAngol, l.sz));
    mezo(w, "rule_text"), szoveg(w, szabaly_neve(ny, l.sz));
    mezo(w, "premises"), tomb_kezd(w);
    for (std::size_t p : l.premisszak) szam(w, static_cast<long long>(p));
    tomb_zar(w);
    if (l.sz == szabaly::adott && l.forras < j.sorok.size()) mezo(w, "line"), szam(w, j.sorok[l.forras]);
    objektum_zar(w);
  }
  tomb_zar(w);
  if (!j.kovetkezik) {
    mezo(w, "counterexample"), tomb_kezd(w);
    for (std::size_t r = 0; r < sorok_szama(j.ellenpelda); ++r) {
      tomb_kezd(w);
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
  const std::string cel = ff_latex(j.nevek, j.cel.bal, j.cel.jobb);
  if (!j.kovetkezik) {
    out << latex_formaz(ny, kNemKovetkezik,
                        {cel, nevsor_latex_ki(j.nevek, j.cel.bal), kapcsos_latex_ki(j.nevek, j.lezart),
                         nevsor_latex_ki(j.nevek, kulonbseg(j.cel.jobb, j.lezart))})
        << "\n\n";
    tabla_latex_ki(out, j.ellenpelda);
    return;
  }
  out << latex_formaz(ny, kBizonyitasa, {cel}) << "\n\n\\begin{tabular}{rll}\n";
  for (std::size_t i = 0; i < j.b.size(); ++i)
    out << i + 1 << ". & " << ff_latex(j.nevek, j.b[i].bal, j.b[i].jobb) << " & "
        << latex_proza(indoklas(ny, j, j.b[i])) << " \\\\\n";
  out << "\\end{tabular}\n";
}

}  // namespace lossless
