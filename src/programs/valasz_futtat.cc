// lossless-explain --check: the answers read, judged and written; the exit
// status from how they fared.
#include "futtatas.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>

#include "explain.h"
#include "valasz_ellenor.h"
#include "valasz_iras.h"

namespace {

// The whole answer file, or false with errno set.
bool beolvas(const std::string& fajl, std::string& szoveg) {  // read in
  std::error_code ec;
  errno = 0;
  if (std::filesystem::is_directory(fajl, ec)) {
    errno = EISDIR;
    return false;
  }
  std::ifstream f(fajl, std::ios::binary);
  if (!f.is_open()) {
    if (errno == 0) errno = ENOENT;
    return false;
  }
  std::ostringstream s;
  s << f.rdbuf();
  if (f.bad()) {
    errno = EIO;
    return false;
  }
  szoveg = s.str();
  return true;
}

}  // namespace

int valaszok_futtat(const parancs& p) {
  // Memory runs out on the file being read or judged: its name is given.
  auto elfogyott = [](const std::string& fajl) {  // ran out
    std::fprintf(stderr, "lossless-explain: %s: %s\n", fajl.c_str(), std::strerror(ENOMEM));
    return 2;
  };
  std::ifstream be;
  if (!bemenet_nyit(p.bemenet, be)) return 2;
  std::string szoveg;
  try {
    if (!beolvas(p.valaszok, szoveg)) {
      std::fprintf(stderr, "lossless-explain: %s: %s\n", p.valaszok.c_str(), std::strerror(errno));
      return 2;
    }
  } catch (const std::bad_alloc&) {
    return elfogyott(p.valaszok);
  }
  lossless::beallitasok settings;
  settings.elso_pillantas = true;
  std::unique_ptr<const lossless::magyarazat> m;
  try {
    m = std::make_unique<const lossless::magyarazat>(lossless::magyaraz(be, settings));
  } catch (const std::bad_alloc&) {
    return elfogyott(p.bemenet);
  }
  if (be.bad()) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", p.bemenet.c_str(), std::strerror(EIO));
    return 2;
  }
  std::vector<lossless::biralat> lista;
  try {
    lista = lossless::valaszok_biral(*m, lossless::valaszok_olvas(szoveg), p.felfed);
  } catch (const std::bad_alloc&) {
    return elfogyott(p.valaszok);
  }
  if (p.forma == "json") {
    lossless::valaszok_json(lista, std::cout, p.ny);
    std::cout << '\n';
  } else {
    lossless::valaszok_szoveg(lista, std::cout, p.ny);
  }
  if (!kimenet_rendben(p)) return 2;
  return !lista.empty() && lossless::helyes_db(lista) == lista.size() ? 0 : 1;
}
