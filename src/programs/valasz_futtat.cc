// lossless-explain --check: the answers read, judged and written; the exit
// status from how they fared.
#include "futtatas.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "explain.h"
#include "valasz_ellenor.h"
#include "valasz_iras.h"

int valaszok_futtat(const parancs& p) {
  std::ifstream be;
  if (!bemenet_nyit(p.bemenet, be)) return 2;
  std::string szoveg;
  if (!beolvas(p.valaszok, szoveg)) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", p.valaszok.c_str(), std::strerror(errno));
    return 2;
  }
  lossless::beallitasok settings;
  settings.elso_pillantas = true;
  const lossless::magyarazat m = lossless::magyaraz(be, settings);
  if (be.bad()) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", p.bemenet.c_str(), std::strerror(EIO));
    return 2;
  }
  const std::vector<lossless::biralat> lista =
      lossless::valaszok_biral(m, lossless::valaszok_olvas(szoveg), p.felfed);
  if (p.forma == "json") {
    lossless::valaszok_json(lista, std::cout, p.ny);
    std::cout << '\n';
  } else {
    lossless::valaszok_szoveg(lista, std::cout, p.ny);
  }
  if (!kimenet_rendben(p)) return 2;
  return lossless::helyes_db(lista) == lista.size() ? 0 : 1;
}
