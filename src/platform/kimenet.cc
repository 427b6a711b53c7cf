// A run's files: the stream buffer over them, opening the input, and writing
// the report through a temporary file. The system calls live in
// kimenet_posix.cc and kimenet_windows.cc.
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
// A run's files.

hiba megnyit(const char* bemenet_ut, const char* kimenet_ut, fajlok& f) {
  const hiba h = rendszer::nyit_be(bemenet_ut, kimenet_ut, f);
  if (h != hiba::nincs) return h;
  rendszer::elokeszit();
  // One read ahead makes an input that opens but cannot be read (a
  // directory) fail here, before the output is touched.
  f.bemenet.sgetc();
  if (f.bemenet.hibas) return hiba::bemeneti;
  return rendszer::nyit_ki(kimenet_ut, rendszer::azonosit(f.bemenet.fajl), f);
}

bool lezar(fajlok& f) {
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
