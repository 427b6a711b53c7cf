// The model's recorder of the core's reading: the hook the core's readers
// call for every line. It counts the lines read, finds where each stands in
// the file, notes the dependency lines for the model (fugg_sorok: where the
// first is, which are multivalued) and then tells a listener, the warnings,
// of each line with what it found. The model is built from the recorder
// alone; the warnings need it, not the other way round.
#ifndef LOSSLESS_ROGZITO_H_
#define LOSSLESS_ROGZITO_H_

#include <cstddef>
#include <cstdint>

#include "feladat.h"
#include "input.h"
#include "megjegyzes.h"

namespace lossless {

// What hears each line after the recorder: the core's report, the line's
// number among the lines read (comments left out) and in the file, and
// whether the model reads it as a multivalued dependency.
struct sor_hallgato {  // line listener
  void (*hall)(void* kornyezet, const sor_hir& h, int olvasott, int sor,
               bool tobberteku) = nullptr;  // hear
  // Told as the core's olvaso_figyelo::atszamoz is.
  void (*atszamoz)(void* kornyezet, const std::uint32_t* uj, std::size_t db) = nullptr;
  void* kornyezet = nullptr;  // context
};

struct rogzito {            // recorder
  olvaso_figyelo hook;      // what the core's readers call
  fugg_sorok sorok;         // the model's note of the dependency lines
  int olvasott = 0;         // lines read (comments left out)
  sor_hallgato tovabb;      // next: the listener, if any
};

// Makes `r` record a reading whose lines stand in the file as `terkep` says
// (no map: as read), telling `tovabb` of each line; returns the hook to
// hand to feltolt_oszlop and feltolt_sor. The hook is valid while `r` stays
// where it is.
const olvaso_figyelo* rogzit(rogzito& r, const sor_terkep* terkep,
                             sor_hallgato tovabb = {});  // record

}  // namespace lossless

#endif  // LOSSLESS_ROGZITO_H_
