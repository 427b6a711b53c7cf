// Case folding, invisible characters and 8-bit decodings of names.
#include "nevformak.h"

#include <cstdint>

namespace lossless {

namespace {

// Code points of the bytes 0xA0 to 0xFF in ISO 8859-2; Windows-1250 has the
// same from 0xC0 on.
constexpr std::uint16_t kLatin2[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160,
    0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142,
    0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD,
    0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143,
    0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A,
    0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F,
    0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Code points of the bytes 0x80 to 0xBF in Windows-1250; 0 where the byte
// has no character.
constexpr std::uint16_t kWin1250[64] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030,
    0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C,
    0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165,
    0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1,
    0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C};

// The code point of byte `b` in `k`, or 0 when it has none (C1 controls
// count as none: text does not hold them).
std::uint32_t kod(unsigned char b, kodolas k) {  // code point
  if (b < 0x80) return b;
  if (k == kIso8859_1) return b >= 0xA0 ? b : 0;
  if (k == kIso8859_2 || b >= 0xC0) return b >= 0xA0 ? kLatin2[b - 0xA0] : 0;
  return kWin1250[b - 0x80];
}

void utf8_ir(std::string& s, std::uint32_t cp) {  // write as UTF-8
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | cp >> 6);
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | cp >> 12);
    s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The length of the invisible character at name[i], or 0.
std::size_t lathatatlan_hossz(std::string_view name, std::size_t i) {  // invisible length
  const char c = name[i];
  if (c == '\t' || c == '\r' || c == '\v' || c == '\f') return 1;
  const std::string_view rest = name.substr(i);
  if (rest.substr(0, 2) == "\xC2\xA0") return 2;
  if (rest.substr(0, 3) == "\xE2\x80\xAF" || rest.substr(0, 3) == "\xE2\x80\x8B")
    return 3;
  return 0;
}

// The bytes that can start an invisible character ("kezdhet": may start).
struct kezdo_tabla {       // table of starters
  bool igen[256] = {};     // "igen": yes, per byte
  constexpr kezdo_tabla() {
    for (unsigned char b : {'\t', '\r', '\v', '\f', '\xC2', '\xE2'})
      igen[b] = true;
  }
};
constexpr kezdo_tabla kKezdhet;  // may start one

const char* const kKodolasNevek[kKodolasDb] = {"Windows-1250", "ISO 8859-2",
                                               "ISO 8859-1"};  // encoding names

}  // namespace

std::string kisbetus(std::string_view name) {
  std::string s(name);
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      s[i] = static_cast<char>(c - 'A' + 'a');
    } else if (i + 1 < s.size()) {
      const unsigned char d = static_cast<unsigned char>(s[i + 1]);
      // À..Þ but not ×; and Ő, Ű: the lower case is the next code point.
      if ((c == 0xC3 && d >= 0x80 && d <= 0x9E && d != 0x97))
        s[i + 1] = static_cast<char>(d + 0x20);
      else if (c == 0xC5 && (d == 0x90 || d == 0xB0))
        s[i + 1] = static_cast<char>(d + 1);
    }
  }
  return s;
}

bool kisbetu_van(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const unsigned char e = i > 0 ? static_cast<unsigned char>(name[i - 1]) : 0;  // before
    if ((c >= 'a' && c <= 'z') || (e == 0xC3 && c >= 0xA0 && c <= 0xBE && c != 0xB7) ||
        (e == 0xC5 && (c == 0x91 || c == 0xB1)))
      return true;
  }
  return false;
}

bool lathatatlan_van(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (kKezdhet.igen[static_cast<unsigned char>(name[i])] && lathatatlan_hossz(name, i) != 0)
      return true;
  }
  return false;
}

std::string lathatatlan_nelkul(std::string_view name) {
  std::string s;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t n = lathatatlan_hossz(name, i);
    if (n == 0) s += name[i];
    i += n == 0 ? 1 : n;
  }
  const std::size_t from = s.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return s.substr(from, s.find_last_not_of(' ') + 1 - from);
}

std::optional<std::string> dekodol(std::string_view name, kodolas k) {
  std::string s;
  s.reserve(name.size() * 2);
  for (unsigned char b : name) {
    const std::uint32_t cp = kod(b, k);
    if (cp == 0 && b != 0) return std::nullopt;
    utf8_ir(s, cp);
  }
  return s;
}

std::string kodolasai(std::string_view nyers, std::string_view utf8) {
  std::string s;
  for (int k = 0; k < kKodolasDb; ++k) {
    const std::optional<std::string> d = dekodol(nyers, static_cast<kodolas>(k));
    if (d && *d == utf8) s += (s.empty() ? "" : "/") + std::string(kKodolasNevek[k]);
  }
  return s;
}

}  // namespace lossless
