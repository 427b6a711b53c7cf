// The recorder: each line counted, placed in the file and, in the
// dependency section, noted for the model before the listener hears it.
#include "rogzito.h"

namespace lossless {

namespace {

void hir(void* kornyezet, const sor_hir& h) {  // a line's report
  rogzito& r = *static_cast<rogzito*>(kornyezet);
  const int sor = eredeti_sor(r.sorok.terkep, ++r.olvasott);
  const bool tobberteku =
      !h.szoveg.empty() && h.szakasz != 1 && fugg_sor_jegyez(r.sorok, r.olvasott, h.szoveg);
  if (r.tovabb.hall != nullptr) r.tovabb.hall(r.tovabb.kornyezet, h, r.olvasott, sor, tobberteku);
}

void atszamoz(void* kornyezet, const std::uint32_t* uj, std::size_t db) {  // renumber
  const rogzito& r = *static_cast<const rogzito*>(kornyezet);
  if (r.tovabb.atszamoz != nullptr) r.tovabb.atszamoz(r.tovabb.kornyezet, uj, db);
}

}  // namespace

const olvaso_figyelo* rogzit(rogzito& r, const sor_terkep* terkep, sor_hallgato tovabb) {
  r.sorok = fugg_sorok();
  r.sorok.terkep = terkep;
  r.olvasott = 0;
  r.tovabb = tovabb;
  r.hook = {&hir, &r, &atszamoz};
  return &r.hook;
}

}  // namespace lossless
