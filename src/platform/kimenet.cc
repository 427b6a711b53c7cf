// A run's files: the stream buffer over them, opening the input, and the
// choice of where the report goes: through a temporary file renamed into
// place, or in place. The system calls live in kimenet_posix.cc and
// kimenet_windows.cc.
#include "kimenet.h"

#include <cstring>

#include "kimenet_rendszer.h"

namespace lossless {

namespace {

constexpr std::size_t kMeret = 1 << 16;  // size: of a buffer

}  // namespace

// ---------------------------------------------------------------------------
// The stream buffer.

puffer::int_type puffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (hibas || fajl == kNincsLeiro) return traits_type::eof();
  if (tar.size() < kMeret) tar.resize(kMeret);
  const long n = rendszer::olvas(fajl, tar.data(), tar.size());
  if (n <= 0) {
    if (n < 0) hibas = true;
    return traits_type::eof();
  }
  setg(tar.data(), tar.data(), tar.data() + n);
  return traits_type::to_int_type(*gptr());
}

int puffer::sync() {
  if (pbase() == pptr()) return hibas ? -1 : 0;
  if (!hibas && !rendszer::ir(fajl, pbase(), static_cast<std::size_t>(pptr() - pbase())))
    hibas = true;
  setp(tar.data(), tar.data() + tar.size());
  return hibas ? -1 : 0;
}

puffer::int_type puffer::overflow(int_type c) {
  if (tar.empty()) {
    tar.resize(kMeret);
    setp(tar.data(), tar.data() + tar.size());
  } else if (sync() != 0) {
    return traits_type::eof();
  }
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize puffer::xsputn(const char* s, std::streamsize n) {
  // Short pieces gather in the buffer; a long one goes out in one write.
  if (hibas) return 0;
  if (pptr() != nullptr && n <= epptr() - pptr()) {
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  if (n < static_cast<std::streamsize>(kMeret)) return std::streambuf::xsputn(s, n);
  if (sync() != 0 || !rendszer::ir(fajl, s, static_cast<std::size_t>(n))) {
    hibas = true;
    return 0;
  }
  return n;
}

// ---------------------------------------------------------------------------
// Opening the input.

namespace {

hiba nyit_be(const char* ut, const char* kimenet_ut, fajlok& f) {  // open the input
  // Opening a FIFO for reading waits for a writer: when the output is that
  // same FIFO, the writer would be this run, so decide on the paths first.
  // Opening without waiting still tells whether the input could be opened.
  if (rendszer::kozos_fifo(ut, kimenet_ut)) {
    leiro proba = rendszer::olvasasra_nyit(ut, false);  // trial
    if (proba == kNincsLeiro) return hiba::bemeneti;
    rendszer::bezar(proba);
    return hiba::irasi;
  }
  f.bemenet.fajl = rendszer::olvasasra_nyit(ut, true);
  return f.bemenet.fajl == kNincsLeiro ? hiba::bemeneti : hiba::nincs;
}

// ---------------------------------------------------------------------------
// Opening the output: where the report goes, and whether through a
// temporary file. The existing output `m` stays open for as long as the
// choice needs it; the one that takes the report moves into f.kimenet.

using rendszer::azonosito;
using rendszer::meglevo;

void atad(meglevo& m, fajlok& f) {  // hand over
  f.kimenet.fajl = m.fajl;
  m.fajl = kNincsLeiro;
}

// Writes the report straight into the output: into the file megvizsgal
// opened, as it is, or else into the file at `ut` opened anew, which must
// not be the input `be`.
hiba kozvetlen(const char* ut, const azonosito& be, meglevo& m,
               fajlok& f) {  // directly
  if (m.fajl != kNincsLeiro) {
    atad(m, f);
    return hiba::nincs;
  }
  f.kimenet.fajl = rendszer::irasra_nyit(ut);
  if (f.kimenet.fajl == kNincsLeiro) return hiba::irasi;
  // The file opened is the one compared, should the path have changed.
  return rendszer::ugyanaz(rendszer::azonosit(f.kimenet.fajl), be) ? hiba::irasi
                                                                   : hiba::nincs;
}

// Writes the report in place, where no temporary file may replace the
// output: into the open existing output, emptied, or a new file at `ut`.
hiba helyben(const char* ut, meglevo& m, fajlok& f) {  // in place
  if (m.fajl != kNincsLeiro) {
    atad(m, f);
    return rendszer::kiurit(f.kimenet.fajl) ? hiba::nincs : hiba::irasi;
  }
  f.kimenet.fajl = rendszer::irasra_nyit(ut);
  return f.kimenet.fajl == kNincsLeiro ? hiba::irasi : hiba::nincs;
}

// Writes the report to a new temporary file beside f.cel, with the rights
// of the output it is to replace; in place where the directory does not
// allow a new file.
hiba ideiglenesen(const char* ut, meglevo& m, fajlok& f) {  // temporarily
  bool tiltott = false;  // refused: for want of permission
  std::string nev;       // name
  f.kimenet.fajl = rendszer::ideiglenest_nyit(rendszer::konyvtar(f.cel), nev, tiltott);
  if (f.kimenet.fajl != kNincsLeiro) {
    f.ideiglenes = nev;
    return rendszer::jogot_ad(f.kimenet.fajl, m) ? hiba::nincs : hiba::irasi;
  }
  return tiltott ? helyben(ut, m, f) : hiba::irasi;
}

// Decides where the report goes, as megnyit describes, and opens it.
hiba kimenetet_valaszt(const char* ut, const azonosito& be, meglevo& m,
                       fajlok& f) {  // choose the output
  if (!rendszer::megvizsgal(ut, m)) return hiba::irasi;
  if (m.van && rendszer::ugyanaz(m.azonossag, be)) return hiba::irasi;
  // A device, a FIFO, a terminal: written as it is. A directory fails here.
  if (m.van && !m.szabalyos) return kozvetlen(ut, be, m, f);
  if (!rendszer::celt_keres(ut, m, f.cel)) return kozvetlen(ut, be, m, f);
  if (m.van) {
    // The file that would be replaced must be writable, and not the input.
    if (!rendszer::meglevot_nyit(f.cel, m) || rendszer::ugyanaz(m.azonossag, be))
      return hiba::irasi;
    if (rendszer::idegen_helyen(f.cel, m)) return helyben(ut, m, f);
  }
  return ideiglenesen(ut, m, f);
}

// Opens the output at `ut`, which must not be the file `be`, as megnyit
// describes: f.kimenet, with f.ideiglenes and f.cel when a temporary file
// is written. The existing output is closed afterwards, unless it took the
// report.
hiba nyit_ki(const char* ut, const azonosito& be, fajlok& f) {
  meglevo m;  // the existing output
  const hiba h = kimenetet_valaszt(ut, be, m, f);
  rendszer::bezar(m.fajl);
  return h;
}

}  // namespace

// ---------------------------------------------------------------------------
// A run's files.

hiba megnyit(const char* bemenet_ut, const char* kimenet_ut, fajlok& f) {
  const hiba h = nyit_be(bemenet_ut, kimenet_ut, f);
  if (h != hiba::nincs) return h;
  rendszer::elokeszit();
  // One read ahead makes an input that opens but cannot be read (a
  // directory) fail here, before the output is touched.
  f.bemenet.sgetc();
  if (f.bemenet.hibas) return hiba::bemeneti;
  return nyit_ki(kimenet_ut, rendszer::azonosit(f.bemenet.fajl), f);
}

bool veglegesit(fajlok& f) {
  bool jo = f.kimenet.pubsync() == 0 && !f.kimenet.hibas;  // good
  // The report reaches the disk before the rename makes it the output: after
  // a crash the output holds the old report or the new one, never an empty file.
  if (jo && !f.ideiglenes.empty()) jo = rendszer::lemezre(f.kimenet.fajl);
  if (!rendszer::bezar_ellenorizve(f.kimenet.fajl)) jo = false;
  if (jo && !f.ideiglenes.empty()) {
    jo = rendszer::atnevez(f.ideiglenes, f.cel);
    if (jo) f.ideiglenes.clear();
  }
  elvet(f);
  return jo;
}

void elvet(fajlok& f) {
  rendszer::bezar(f.bemenet.fajl);
  rendszer::bezar(f.kimenet.fajl);
  if (!f.ideiglenes.empty()) rendszer::torol(f.ideiglenes);
  f.ideiglenes.clear();
  rendszer::orzes_vege();
}

}  // namespace lossless
