// The question on a proof by Armstrong's axioms: the engine's proof of the
// exercise's goal, one step's rule hidden, and the rules offered for it;
// each judged by the proof checker with that rule in the step's place.
#include <stdexcept>

// kerdes_munka.h (the generator's wants, one named bizonyitas) before the
// proof's own bizonyitas, which would shadow it.
#include "feladat_html.h"
#include "kerdes_munka.h"
// (the line above must come first)
#include "bizonyitas.h"

namespace lossless {

namespace {

void ellenoriz(bool igaz, const char* mi) {  // check
  if (!igaz) throw std::logic_error(std::string("test question: ") + mi);
}

// The rules of functional dependencies a step may be asked about.
constexpr szabaly kSzabalyok[] = {szabaly::reflexivitas, szabaly::bovites,
                                  szabaly::tranzitivitas, szabaly::egyesites,
                                  szabaly::szetvagas,     szabaly::pszeudotranzitivitas};

// The steps it cites, "1, 3"; empty for none.
std::string premisszak_irasa(const bizonyitas_lepes& l) {  // the premises written
  std::string t;
  for (std::size_t i = 0; i < l.premisszak.size(); ++i)
    t += (i ? ", " : "") + std::to_string(l.premisszak[i]);
  return t;
}

// Step i (from 0) as the proof shows it: "A, B -> C (transitivity: 1, 2)",
// the rule "?" for the step asked about.
std::string lepes_irasa(const kerdes_munka& w, const bizonyitas& b, std::size_t i,
                        std::size_t kerdezett) {  // a step written; the one asked
  const bizonyitas_lepes& l = b[i];
  const std::string sz = i == kerdezett ? "?" : szabaly_neve(w.ny, l.sz);  // rule
  const std::string p = premisszak_irasa(l);
  return ff_irasa(w, {l.bal, l.jobb}) + " (" + sz + (p.empty() ? "" : ": " + p) + ")";
}

// The proof as the question shows it: its steps numbered, in `sorok` and
// as an HTML list after the exercise.
void bizonyitas_ki(kerdes_munka& w, const bizonyitas& b, std::size_t kerdezett,
                   tesztkerdes& ki) {  // the proof out
  std::string t = "<p>" + html_vedett(ford(w.ny, N_("The proof:"))) + "</p>\n<ol>\n";
  for (std::size_t i = 0; i < b.size(); ++i) {
    ki.sorok.push_back(lepes_irasa(w, b, i, kerdezett));
    t += "<li>" + html_vedett(ki.sorok.back()) + "</li>\n";
  }
  ki.feladat += t + "</ol>\n";
}

}  // namespace

bool szabaly_kerdes(kerdes_munka& w, tesztkerdes& ki) {  // proof-rule
  ff cel;  // the goal over the explanation's columns
  if (!w.g->p.bizonyitas || w.m.van_tobberteku || !oszlopaira(w, w.g->p.cel, cel) ||
      !lezarasban(w.k.l, cel.bal, cel.jobb))
    return false;
  const bizonyitas egesz = bizonyit(w.k.n, w.k.f, cel);  // the whole proof
  std::vector<std::size_t> jeloltek;                      // steps from earlier ones
  for (std::size_t i = 0; i < egesz.size(); ++i)
    if (!egesz[i].premisszak.empty()) jeloltek.push_back(i);
  if (jeloltek.empty()) return false;
  // The step asked about, last of the steps it rests on.
  const bizonyitas b =
      ritkit(egesz, jeloltek[egyenletes(w.v, static_cast<std::uint32_t>(jeloltek.size()))] + 1);
  const std::size_t k = b.size() - 1;  // the step asked about
  const std::string szam = std::to_string(k + 1);
  std::vector<lehetoseg> jok, rosszak;
  for (szabaly sz : kSzabalyok) {
    bizonyitas p = b;
    p[k].sz = sz;
    const bizonyitas_itelet it = bizonyitas_ellenoriz(w.k.f, p, {p[k].bal, p[k].jobb});
    ellenoriz(sz != b[k].sz || it.ok == bizonyitas_ok::nincs, "the engine's step does not check");
    if (it.ok == bizonyitas_ok::nincs)
      jok.push_back({szabaly_neve(w.ny, sz), true,
                     formaz(w.ny, N_("Right: {1} gives step {2} from the steps it cites."),
                            {szabaly_neve(w.ny, sz), szam})});
    else
      rosszak.push_back({szabaly_neve(w.ny, sz), false,
                         formaz(w.ny, N_("Not {1}: {2}."),
                                {szabaly_neve(w.ny, sz), bizonyitas_itelet_szoveg(w.ny, it)})});
  }
  permutal(w, rosszak);
  ki.mod = valasz_mod::tobb;
  ki.kerdes = formaz(w.ny,
                     N_("Which rules give step {1} of the proof, {2}, from the steps it cites?"),
                     {szam, ff_irasa(w, {b[k].bal, b[k].jobb})});
  ki.visszajelzes = formaz(w.ny, N_("The proof's step {1} is by {2}."),
                           {szam, szabaly_neve(w.ny, b[k].sz)});
  if (!lehetosegek_kesz(w, std::move(jok), std::move(rosszak), 3, 3, ki)) return false;
  bizonyitas_ki(w, b, k, ki);
  return true;
}

}  // namespace lossless
