// lossless-explain --check: the answers read, judged and written; the exit
// status from how they fared.
#include "futtatas.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>

#include "explain.h"
#include "peldany.h"
#include "peldany_biralat.h"
#include "valasz_ellenor.h"
#include "valasz_iras.h"

// Reads the answers before the input is explained, so an unreadable answers file ends the run
// early. The explanation then serves both judging steps, and the optional table must fit its
// columns before it is used. Nothing goes to standard output until judging is over; a failure
// found earlier leaves only a message on standard error and status 2.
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
  // Reaching the end of the input sets other stream flags, so only a real read error gets here.
  // EIO is named outright because errno may have changed since.
  if (be.bad()) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", p.bemenet.c_str(), std::strerror(EIO));
    return 2;
  }
  // With --instance, the table the answers on tables of values are about.
  lossless::peldany tabla;
  if (!p.tabla.empty()) {
    std::string t;
    if (!beolvas(p.tabla, t)) {
      std::fprintf(stderr, "lossless-explain: %s: %s\n", p.tabla.c_str(), std::strerror(errno));
      return 2;
    }
    // The length test keeps size() - 4 from wrapping on short names. The match is case-sensitive:
    // "t.tsv" is split at tabs, "t.TSV" at commas.
    const bool tsv = p.tabla.size() >= 4 && p.tabla.compare(p.tabla.size() - 4, 4, ".tsv") == 0;
    lossless::tabla_olvasas o = lossless::peldany_olvas(t, tsv ? '\t' : ',');
    std::string hiba = lossless::tabla_hiba_szoveg(p.ny, o);
    if (hiba.empty()) hiba = lossless::oszlopokhoz(o.tabla, m->oszlopok, p.ny);
    if (!hiba.empty()) {
      std::fprintf(stderr, "lossless-explain: %s: %s\n", p.tabla.c_str(), hiba.c_str());
      return 2;
    }
    tabla = std::move(o.tabla);
  }
  std::vector<lossless::biralat> lista;
  try {
    const std::vector<lossless::valasz> valaszok = lossless::valaszok_olvas(szoveg);
    lista = lossless::valaszok_biral(*m, valaszok, p.felfed);
    // Works on the list returned just above, so it must come second. A null table means none was
    // given, which differs from an empty one.
    lossless::peldany_biral(*m, p.tabla.empty() ? nullptr : &tabla, valaszok, lista, p.felfed,
                            p.ny);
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
  // Without the emptiness test, no answers would count as success, since 0 == 0. Three right of
  // four gives 1.
  return !lista.empty() && lossless::helyes_db(lista) == lista.size() ? 0 : 1;
}
