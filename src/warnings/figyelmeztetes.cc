// The observer of the core's reading: it counts the lines, keeps the model's
// note of the dependency lines, and hands each line to the checks of its
// section. Every check costs time linear in the line, and a name is examined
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
  olvaso_figyelo hook;
  int olvasott = 0;               // lines read (comments left out)
  int sor = 0;                    // the file's number of the last line read
  bool kesz = false;              // finished: befejez has run
  fugg_sorok modell;              // the model's note of the dependency lines
  gyujto g;                       // the warnings
  hasonmasok h;                   // the look-alike names
  fugg_ellenor fugg;              // the dependency lines' checks
  sema_ellenor sema;              // the sub-schema lines' checks
  olvasatlan_ellenor olvasatlan;  // the check of the lines after the end
};

void figyelo_torlo::operator()(figyelo_allapot* p) const { delete p; }

namespace {

// A non-empty dependency line: the model decides whether it is multivalued,
// and the checks read it so.
void fugg_hir(figyelo_allapot& a, const sor_hir& h) {  // a dependency line's report
  const bool tobberteku = fugg_sor_jegyez(a.modell, a.olvasott, h.szoveg);
  fugg_sor(*a.fugg, h, tobberteku);
}

void hir(void* kornyezet, const sor_hir& h) {  // a line's report
  figyelo_allapot& a = *static_cast<figyelo_allapot*>(kornyezet);
  a.sor = eredeti_sor(a.modell.terkep, ++a.olvasott);
  sorra_all(*a.g, a.sor);
  if (h.szoveg.empty())
    szakasz_vege(*a.olvasatlan, h.szakasz, a.sor, a.olvasott == 1);
  else if (h.szakasz == 1)
    sema_sor(*a.sema, h);
  else
    fugg_hir(a, h);
}

// Told by the reader how the columns of section 1 are numbered after it.
void atszamoz(void* kornyezet, const std::uint32_t* uj, std::size_t db) {  // renumber
  sema_atszamoz(*static_cast<figyelo_allapot*>(kornyezet)->sema, uj, db);
}

}  // namespace

figyelo uj_figyelo(const nevtar& nevek, const sor_terkep* terkep) {
  figyelo f(new figyelo_allapot);
  f->modell.terkep = terkep;
  f->hook = {&hir, f.get(), &atszamoz};
  f->g = uj_gyujto();
  f->h = uj_hasonmasok(nevek);
  f->fugg = uj_fugg_ellenor(nevek, *f->g, *f->h);
  f->sema = uj_sema_ellenor(nevek, *f->g, *f->h, *f->fugg);
  f->olvasatlan = uj_olvasatlan_ellenor(*f->g);
  return f;
}

const olvaso_figyelo* horog(figyelo& f) { return &f->hook; }

void olvasatlan(figyelo& f, std::istream& input) {
  olvasatlan_sorok(*f->olvasatlan, input, f->olvasott, f->modell);
}

void befejez(figyelo& f, const semak& s) {
  assert(!f->kesz);
  f->kesz = true;
  sema_befejez(*f->sema, s);
}

const fugg_sorok& fugg_sorai(const figyelo& f) { return f->modell; }

std::vector<figyelmeztetes> figyelmeztetesek(figyelo& f) {
  assert(f->kesz);
  return rendezve(*f->g);
}

}  // namespace lossless
