// The zip archive: local headers with the data, the central directory, its
// end record, all numbers little-endian.
#include "zip.h"

#include <array>
#include <stdexcept>

namespace lossless {

namespace {

std::array<std::uint32_t, 256> crc_tabla() {  // the CRC's table
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = c & 1u ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}

void ketto(std::string& s, std::uint32_t x) {  // two bytes
  s += static_cast<char>(x & 0xFF);
  s += static_cast<char>(x >> 8 & 0xFF);
}

void negy(std::string& s, std::uint32_t x) {  // four bytes
  ketto(s, x & 0xFFFF);
  ketto(s, x >> 16);
}

constexpr std::uint32_t kDatum = 1u << 5 | 1u;  // date: 1980-01-01 in MS-DOS form
constexpr std::uint32_t kUtf8 = 1u << 11;       // flag: the name is UTF-8

// The fields that the local header and the central directory share, from
// "version needed" to the name's length.
void kozos(std::string& s, const zip_tag& t, std::uint32_t crc) {  // common
  ketto(s, 10);     // version needed: 1.0, stored members
  ketto(s, kUtf8);  // flags
  ketto(s, 0);      // method: stored
  ketto(s, 0);      // time: 00:00
  ketto(s, kDatum);
  negy(s, crc);
  negy(s, static_cast<std::uint32_t>(t.tartalom.size()));  // compressed size
  negy(s, static_cast<std::uint32_t>(t.tartalom.size()));  // size
  ketto(s, static_cast<std::uint32_t>(t.nev.size()));
}

}  // namespace

std::uint32_t crc32(std::string_view s) {
  static const std::array<std::uint32_t, 256> t = crc_tabla();
  std::uint32_t c = 0xFFFFFFFFu;
  for (char b : s) c = t[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string zip_archivum(const std::vector<zip_tag>& tagok) {
  if (tagok.size() >= 0xFFFF) throw std::length_error("zip: too many members");
  std::string ki, konyvtar;  // out; the central directory
  for (const zip_tag& t : tagok) {
    if (t.nev.size() >= 0xFFFF || t.tartalom.size() >= 0xFFFFFFFFu ||
        ki.size() + t.tartalom.size() >= 0xFFFFFFFFu - 0x10000u)
      throw std::length_error("zip: a member too large");
    const std::uint32_t crc = crc32(t.tartalom);
    const auto hol = static_cast<std::uint32_t>(ki.size());  // where its header starts
    negy(ki, 0x04034B50u);
    kozos(ki, t, crc);
    ketto(ki, 0);  // extra field's length
    ki += t.nev;
    ki += t.tartalom;
    negy(konyvtar, 0x02014B50u);
    ketto(konyvtar, 20);  // made by: MS-DOS, version 2.0
    kozos(konyvtar, t, crc);
    ketto(konyvtar, 0);  // extra field's length
    ketto(konyvtar, 0);  // comment's length
    ketto(konyvtar, 0);  // disk
    ketto(konyvtar, 0);  // internal attributes
    negy(konyvtar, 0);   // external attributes
    negy(konyvtar, hol);
    konyvtar += t.nev;
  }
  const auto kezdet = static_cast<std::uint32_t>(ki.size());  // the directory's start
  ki += konyvtar;
  negy(ki, 0x06054B50u);
  ketto(ki, 0);  // this disk
  ketto(ki, 0);  // the directory's disk
  ketto(ki, static_cast<std::uint32_t>(tagok.size()));
  ketto(ki, static_cast<std::uint32_t>(tagok.size()));
  negy(ki, static_cast<std::uint32_t>(konyvtar.size()));
  negy(ki, kezdet);
  ketto(ki, 0);  // comment's length
  return ki;
}

}  // namespace lossless
