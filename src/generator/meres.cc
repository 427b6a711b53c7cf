// The properties by the engines that the explanation itself uses.
#include "meres.h"

#include <sstream>

#include "chase.h"
#include "explain.h"
#include "megorzes.h"

namespace lossless {

namespace {

// The core's verdict on the input `szoveg`, as lossless gives it.
bool mag_itelet(const std::string& szoveg) {  // the core's verdict
  std::istringstream be(szoveg);
  std::ostringstream ki;
  // Only the returned verdict is used; whatever is written to the local stream is dropped with it.
  return vizsgal(be, ki);
}

// The verdict with the multivalued lines, by the explainer's chase.
bool tobberteku_itelet(const std::string& szoveg, bool& meghatarozott) {  // determined
  beallitasok b;
  b.elso_pillantas = true;
  const magyarazat m = magyaraz(szoveg, b);
  // The flag goes out beside the verdict, and meres gives up on the candidate when it is false,
  // whatever the verdict says.
  meghatarozott = m.meghatarozott;
  return m.vesztesegmentes;
}

}  // namespace

// Fills `t` step by step, so after a false return it may hold only some of the new values and must
// not be used.
bool meres(const vazlat& v, tulajdonsagok& t) {
  std::vector<std::string> nevek;
  for (std::uint32_t c = 0; c < v.n; ++c) nevek.push_back(std::string(1, static_cast<char>('A' + c)));
  const bool fd = mag_itelet(bemenet_szoveg(v, nevek, false));  // under F alone
  t.vesztesegmentes = fd;
  if (!v.tobberteku.empty()) {
    bool meghatarozott = true;
    t.vesztesegmentes = tobberteku_itelet(bemenet_szoveg(v, nevek), meghatarozott);
    if (!meghatarozott) return false;
  }
  // True only when the multivalued lines turn a lossy verdict into a lossless one: with fd false
  // and the full verdict true it is set, but with fd already true those lines add nothing and it
  // stays false.
  t.tobberteku = !v.tobberteku.empty() && t.vesztesegmentes && !fd;
  const feladat f = modellje(v);
  const megorzes_eredmeny p = megorzes_vizsgal(f, megorzes_munka(f));
  if (!p.meghatarozott) return false;
  t.megorzo = p.nem_megorzott.empty();
  halmaz r;
  for (std::uint32_t c = 0; c < v.n; ++c) r.push_back(c);
  // Keys and normal form come from the functional lines alone, over all columns 0..n-1; the
  // multivalued lines play no part here.
  lezaro l = uj_lezaro(v.n, v.fuggosegek);
  const sema_elemzes e = elemez(v.n, v.fuggosegek, l, r);
  if (!e.kulcsok.allapot.meghatarozott || !e.forma.allapot.meghatarozott) return false;
  t.kulcs_db = e.kulcsok.lista.size();
  t.forma = e.forma.forma;
  return true;
}

bool teljesul(const kivansag& k, const tulajdonsagok& t) {
  switch (k.fajta) {
    case kivansag_fajta::vesztesegmentes: return t.vesztesegmentes;
    case kivansag_fajta::veszteseges: return !t.vesztesegmentes;
    case kivansag_fajta::megorzo: return t.megorzo;
    case kivansag_fajta::nem_megorzo: return !t.megorzo;
    // The form must match exactly, so a schema in a higher form than the one asked for fails,
    // whereas the key count below is a minimum: asking for 2 accepts 3.
    case kivansag_fajta::forma: return t.forma == k.forma;
    case kivansag_fajta::kulcsok: return t.kulcs_db >= k.kulcs_db;
    case kivansag_fajta::tobberteku: return t.tobberteku;
    // Measured on the exercise found, by peldany_kerdesek_gyart.
    case kivansag_fajta::peldany:
    case kivansag_fajta::armstrong:
    case kivansag_fajta::bizonyitas: return true;
  }
  return false;
}

bool megerosit(const std::string& bemenet, const std::string& fd_bemenet,
               const tulajdonsagok& t) {
  const magyarazat m = magyaraz(bemenet);
  const elemzes& e = m.elemzesek;
  // The one warning an exercise may draw: that lossless reads X->>Y otherwise.
  for (const figyelmeztetes& f : m.figyelmeztetesek)
    if (f.fajta != "mvd") return false;
  if (!m.meghatarozott || m.hianyzik == kNincsSema ||
      m.vesztesegmentes != t.vesztesegmentes || !m.megorzes.meghatarozott ||
      m.megorzes.nem_megorzott.empty() != t.megorzo)
    return false;
  // Here the key count must be equal, not just large enough as in teljesul, because both analyses
  // describe the same exercise.
  if (!e.egesz.kulcsok.allapot.meghatarozott || e.egesz.kulcsok.lista.size() != t.kulcs_db ||
      !e.egesz.forma.allapot.meghatarozott || e.egesz.forma.forma != t.forma)
    return false;
  // Same rule as in meres; the core runs on `fd_bemenet` only when a multivalued line is present
  // and the full verdict is lossless.
  const bool tobb = m.van_tobberteku && m.vesztesegmentes && !mag_itelet(fd_bemenet);
  return tobb == t.tobberteku;
}

}  // namespace lossless
