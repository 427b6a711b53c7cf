// The explanation of a verdict: the pipeline from the input to everything
// lossless-explain shows. The output forms are in explain_output.h.
#ifndef LOSSLESS_EXPLAIN_H_
#define LOSSLESS_EXPLAIN_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "elemzes.h"
#include "feladat.h"
#include "figyelmeztetes.h"
#include "fuggoseg_bazis.h"
#include "ekvivalencia.h"
#include "kovetkezmeny.h"
#include "megorzes.h"
#include "levezetes.h"
#include "osszekapcsolas.h"
#include "tankonyvi.h"

namespace lossless {

// Above these sizes the tableau, the steps and the counterexample are left
// out (the explanation is "truncated"); the verdict, the witness, the
// warnings and the preservation test stay exact.
inline constexpr std::size_t kMaxSorok = 100;        // sub-schemas (rows)
inline constexpr std::size_t kMaxOszlopok = 100;     // columns
inline constexpr std::size_t kMaxFuggosegek = 1000;  // dependencies

// What an unfinished input lacks: nothing, the sub-schemas, or (with
// sub-schemas) every dependency.
enum hiany : std::uint8_t { kNemHianyzik, kNincsSema, kNincsFuggoseg };  // missing

struct magyarazat : feladat {                    // explanation
  std::vector<figyelmeztetes> figyelmeztetesek;  // warnings, by first line
  hiany hianyzik = kNemHianyzik;                 // missing: what the input lacks
  bool mag_itelet = false;       // core verdict: what lossless says of the same file
  bool meghatarozott = true;     // determined: false when a chase limit stopped the
                                 // verdict (only with multivalued dependencies)
  bool sorkorlat = false;        // the row limit stopped it (else the work limit)
  korlatok korlat;               // limits: those the chase ran under
  bool vesztesegmentes = false;  // lossless: the verdict, under every dependency
  bool csonkitva = false;        // truncated
  suru_tabla kezdo;                // initial tableau (when not truncated)
  bool van_lepesek = false;      // has steps: they were logged
  bool celzott = false;          // targeted: the steps are those of the targeted chase
  bool van_vagas = false;        // has a split: the dependency basis decided, no chase
  vagas szetvagas;               // split: the sub-schemas cut in two, with its block
  std::vector<lepes> lepesek;    // steps
  int tanu = 0;                  // witness: a row (1-based) all "a", or 0
  bool van_ellenpelda = false;   // has a counterexample
  suru_tabla ellenpelda;           // counterexample: the final tableau, every row
  osszekapcsolas vetuletek;      // its projections and their join (with a counterexample)
  megorzes_eredmeny megorzes;    // preservation
  std::vector<megorzes_levezetes> megorzes_levezetesek;  // the working of the first lost
                                                 // dependencies (not when truncated)
  std::unique_ptr<lezaras_levezetes> lezaras_teszt;  // the closure asked for, if any
  std::unique_ptr<kovetkezmeny> kovetkezmeny_teszt;  // the implication asked for, if any
  std::unique_ptr<ekvivalencia> ekvivalencia_teszt;  // the equivalence asked for, if any
  // What the goal's line gets as a dependency line would (but the notes on
  // multivalued lines and on unknown names, which the test's `ismeretlen`
  // makes an error): heard as the core reads the goal.
  std::vector<figyelmeztetes> cel_figyelmeztetesek;  // the goal's warnings
  elemzes elemzesek;            // analyses: keys, covers, normal forms, decompositions
  bool elemezve = false;         // analysed: preservation and the analyses ran (not on a
                                 // first look, nor without sub-schemas)
  bool elso_pillantas = false;   // first look: made with that setting (see magyaraz)
};

struct beallitasok {         // settings
  std::string kovetkezmeny;  // implication: a dependency to test, or empty
  korlatok korlat;           // the chase's limits
  bool elso_pillantas = false;  // first look: only what the verdict needs
  bool van_lezaras = false;  // has a closure: X+ is asked for
  std::string lezaras;       // closure: X, names separated by commas
  bool van_ekvivalencia = false;  // has an equivalence: G is to be tested against F
  std::string ekvivalencia;       // equivalence: G, dependencies separated by ";"
};

// Explains one input, read by the core's own readers exactly as lossless
// reads it, with `X->>Y` lines taken as multivalued dependencies. A first
// look (`b.elso_pillantas`) holds only what the verdict needs: no initial
// tableau, steps or counterexample (the textbook chase runs only when
// multivalued dependencies decide), no preservation test and no analyses;
// the rest is as in the whole explanation, but for `tanu`, which may name
// another all-"a" row (the core's, not the textbook chase's). A read
// error leaves `input.bad()` set; the caller looks at it. Throws
// std::logic_error if a claim fails its own check (a bug).
magyarazat magyaraz(std::istream& input, const beallitasok& b = beallitasok());
magyarazat magyaraz(const std::string& input_text, const beallitasok& b = beallitasok());

}  // namespace lossless

#endif  // LOSSLESS_EXPLAIN_H_
