// The listener of the core's reading, after the model's recorder: it hands
// each line to the checks of its section. Every check costs time linear in the line, and a name is examined
// once however often it appears.
#include "figyelmeztetes.h"

#include <cassert>

#include "fugg_ellenor.h"
#include "gyujto.h"
#include "nevformak.h"
#include "olvasatlan_ellenor.h"
#include "sema_ellenor.h"

namespace lossless {

// The checks own their state; this holds them, in the order they are made
// (each is made after those it uses) and so destroyed in reverse.
struct figyelo_allapot {
  bool kesz = false;              // finished: befejez has run
  gyujto g;                       // the warnings
  hasonmasok h;                   // the look-alike names
  fugg_ellenor fugg;              // the dependency lines' checks
  sema_ellenor sema;              // the sub-schema lines' checks
  olvasatlan_ellenor olvasatlan;  // the check of the lines after the end
};

void figyelo_torlo::operator()(figyelo_allapot* p) const { delete p; }

namespace {

void hall(void* kornyezet, const sor_hir& h, int olvasott, int sor,
          bool tobberteku) {  // hear a line
  figyelo_allapot& a = *static_cast<figyelo_allapot*>(kornyezet);
  sorra_all(*a.g, sor);
  if (h.szoveg.empty())
    szakasz_vege(*a.olvasatlan, h.szakasz, sor, olvasott == 1);
  else if (h.szakasz == 1)
    sema_sor(*a.sema, h);
  else
    fugg_sor(*a.fugg, h, tobberteku);
}

// Told by the reader how the columns of section 1 are numbered after it.
void atszamoz(void* kornyezet, const std::uint32_t* uj, std::size_t db) {  // renumber
  sema_atszamoz(*static_cast<figyelo_allapot*>(kornyezet)->sema, uj, db);
}

}  // namespace

figyelo uj_figyelo(const nevtar& nevek) {
  figyelo f(new figyelo_allapot);
  f->g = uj_gyujto();
  f->h = uj_hasonmasok(nevek);
  f->fugg = uj_fugg_ellenor(nevek, *f->g, *f->h);
  f->sema = uj_sema_ellenor(nevek, *f->g, *f->h, *f->fugg);
  f->olvasatlan = uj_olvasatlan_ellenor(*f->g);
  return f;
}

sor_hallgato hallgato(figyelo& f) { return {&hall, &atszamoz, f.get()}; }

void olvasatlan(figyelo& f, std::istream& input, const rogzito& r) {
  olvasatlan_sorok(*f->olvasatlan, input, r.olvasott, r.sorok);
}

void befejez(figyelo& f, const semak& s) {
  assert(!f->kesz);
  f->kesz = true;
  sema_befejez(*f->sema, s);
}

std::vector<figyelmeztetes> figyelmeztetesek(figyelo& f) {
  assert(f->kesz);
  return rendezve(*f->g);
}

}  // namespace lossless
