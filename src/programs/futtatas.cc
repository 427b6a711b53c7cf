// The explain mode, and the files every mode opens and writes.
#include "futtatas.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "explain.h"
#include "explain_output.h"

// Explains one input file and holds the file helpers that the modes share. magyarazat_futtat opens
// the input, copies the options into the engine's settings, has the explanation made in full, and
// then writes it in one of three forms. Failures it meets are told on standard error and give
// status 2. beolvas prints nothing and leaves the reason in errno for its caller.
bool bemenet_nyit(const std::string& nev, std::ifstream& be) {
  std::error_code ec;
  errno = 0;
  if (std::filesystem::is_directory(nev, ec))
    errno = EISDIR;
  else
    be.open(nev, std::ios::binary);
  if (be.is_open()) return true;
  // errno was cleared before the attempt, so zero here means that no reason was given, and ENOENT
  // stands in.
  std::fprintf(stderr, "lossless-explain: %s: %s\n", nev.c_str(),
               std::strerror(errno != 0 ? errno : ENOENT));
  return false;
}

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
  // An empty file sets the fail bit on s, not on f, so it reads as an empty string.
  if (f.bad()) {
    errno = EIO;
    return false;
  }
  szoveg = s.str();
  return true;
}

bool kimenet_rendben(const parancs& p) {
  std::cout.flush();
  if (std::cout) return true;
  std::fprintf(stderr, "lossless-explain: %s: %s\n",
               lossless::ford(p.ny, N_("standard output")), std::strerror(errno));
  return false;
}

int magyarazat_futtat(const parancs& p) {
  std::ifstream be;
  if (!bemenet_nyit(p.bemenet, be)) return 2;
  lossless::beallitasok b;
  b.kovetkezmeny = p.kovetkezmeny;
  b.van_lezaras = p.van_lezaras;
  b.lezaras = p.lezaras;
  b.van_ekvivalencia = p.van_ekvivalencia;
  b.ekvivalencia = p.ekvivalencia;
  const lossless::magyarazat m = lossless::magyaraz(be, b);
  if (be.bad()) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", p.bemenet.c_str(), std::strerror(EIO));
    return 2;
  }
  if (p.forma == "json") {
    lossless::json_forma(m, std::cout, p.ny);
    std::cout << '\n';
  } else if (p.forma == "latex") {
    lossless::latex_forma(m, std::cout, p.ny);
  } else {
    lossless::szoveg_forma(m, std::cout, p.ny);
  }
  return kimenet_rendben(p) ? 0 : 2;
}
