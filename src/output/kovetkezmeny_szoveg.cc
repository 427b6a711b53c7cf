// The implication asked for with --implies, as text: the two rows, the
// chase and the answer.
#include "explain_output.h"
#include "megjelenites.h"
#include "szoveg_iras.h"

namespace lossless {

namespace {

// The implication's chase: its two rows and its steps.
void kovetkezmeny_lanc(const szoveg_iras& k, const kovetkezmeny& e,
                       const std::string& dep) {  // the implication's chase
  bekezdes(
      k.out,
      formaz(k.ny,
             e.cel.tobberteku
                 ? N_("Does {1} follow? The chase starts from two rows that agree on the "
                      "left side: row 1 holds \"a\" on the left and the right side, row 2 "
                      "on the left side and the rest. It follows exactly when the chase "
                      "brings in the row all \"a\", which takes the right side from row 1 "
                      "and the rest from row 2; the chase stops there:")
                 : N_("Does {1} follow? The chase starts from two rows that agree on the "
                      "left side (row 1 holds \"a\" everywhere):"),
             {dep}),
      0);
  tabla_szoveg(k, e.kezdo);
  // A working copy, replayed step by step only to know how many rows there are; `e.kezdo` stays as
  // it was for sor_lepesei_ki below.
  suru_tabla t = e.kezdo;
  for (std::size_t i = 0; i < e.lepesek.size(); ++i) {
    const lepes& l = e.lepesek[i];
    // The text is made before the step is applied, because `t.size() + 1` is the number of the row
    // about to be added: with two rows at the start, the first added row is 3. Applied first, the
    // step would push that number one too far.
    bekezdes(k.out,
             "  " + std::to_string(i + 1) + ". " + lepes_szoveg(k, l, t.size() + 1), 6);
    lepes_alkalmaz(t, l);
  }
  sor_lepesei_ki(k, e.kezdo, e.lepesek, e.cel_sor);
}

// Whether the implication holds, and its counterexample or what is missing.
void kovetkezmeny_valasz(const szoveg_iras& k, const kovetkezmeny& e,
                         const std::string& dep) {  // the implication's answer
  // An undecided chase is dealt with first, so that the branches below speak only of a settled
  // answer.
  if (!e.meghatarozott) {
    bekezdes(k.out, formaz(k.ny, N_("Not determined: the chase reached its limit."), {}),
             0);
  } else if (e.teljesul && e.cel_sor != 0) {
    // Row numbers start at 1, and 0 means there is no row to point to; the next branch then gives
    // the answer without one.
    bekezdes(k.out,
             formaz(k.ny, N_("{1} follows from the dependencies: row {2} is all \"a\"."),
                    {dep, std::to_string(e.cel_sor)}),
             0);
  } else if (e.teljesul) {
    bekezdes(k.out, formaz(k.ny, N_("{1} follows from the dependencies."), {dep}), 0);
  } else if (e.csonkitva) {
    // In this case no chase was shown, so the missing columns of the closure serve as the reason
    // instead of a counterexample.
    bekezdes(k.out,
             formaz(k.ny, N_("{1} does not follow: the closure of its left side lacks {2}."),
                    {dep, nevsor(k.nevek, e.hianyzo)}),
             0);
  } else {
    bekezdes(
        k.out,
        formaz(k.ny,
               N_("{1} does not follow. Counterexample: the relation below satisfies "
                  "every dependency but not {1}."),
               {dep}),
        0);
    tabla_szoveg(k, e.ellenpelda);
  }
}

}  // namespace

void kovetkezmeny_ki(const szoveg_iras& k0,
                     const kovetkezmeny& e) {  // the implication
  // Shares the stream, explanation and language of `k0` but gets its own names, since the
  // implication has its own column count.
  szoveg_iras k{k0.out, k0.m, k0.ny, {}};
  k.nevek.reserve(e.oszlop_db);
  for (oszlop_t c = 0; c < e.oszlop_db; ++c) {
    const std::string& n = cel_oszlop_neve(k.m, e, c);
    // An empty name is shown as a pair of quotes, as it would otherwise vanish from the sentence.
    // Names are pushed in column order because they are looked up by column number.
    k.nevek.push_back(n.empty() ? "\"\"" : lathato(n));
  }
  const std::string dep = fugg_szoveg(k.nevek, e.cel);
  k.out << "\n";
  // Written before the check below, so the warnings appear even when the dependency is not tested.
  for (const figyelmeztetes& f : k0.m.cel_figyelmeztetesek)
    bekezdes(k.out, formaz(k.ny, N_("The dependency to test: {1}"), {uzenet(f, k.ny)}), 2);
  if (!tesztelve(e)) {
    bekezdes(k.out, kovetkezmeny_hiba(e, k.ny), 0);
    return;
  }
  if (e.csonkitva)
    bekezdes(k.out,
             formaz(k.ny,
                    N_("Does {1} follow? Its chase is too long to show here; the closure "
                       "of the left side under the functional dependencies decides."),
                    {dep}),
             0);
  else
    kovetkezmeny_lanc(k, e, dep);
  kovetkezmeny_valasz(k, e, dep);
}


std::string kovetkezmeny_hiba(const kovetkezmeny& e, nyelv ny) {
  // Unknown names take precedence; without them the reason given is an empty right side. The
  // answer therefore makes sense only when tesztelve is false.
  if (!e.ismeretlen.empty()) {
    std::string nevek;
    for (const std::string& n : e.ismeretlen) nevek += (nevek.empty() ? "" : ", ") + idezett(n);
    return formaz(ny,
                  N_("The dependency is not tested: {1} is not a column of the input. A "
                     "name outside the schema would add a column of its own."),
                  {nevek});
  }
  return ford(ny, N_("The dependency is not tested: nothing stands on its right side. Write "
                     "the right side after \"->\"."));
}

}  // namespace lossless
