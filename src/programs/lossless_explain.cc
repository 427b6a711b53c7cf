// lossless-explain: explains the verdict of lossless on one input file, as
// text, JSON or LaTeX, in English or Hungarian; judges a student's answers;
// makes exercises. One row of kModok per mode.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "futtatas.h"
#include "parancssor.h"
#include "peldany_futtat.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef __MINGW32__
// Let the C run time expand * and ? in the arguments, as for lossless.
int _dowildcard = -1;
#endif

#ifndef LOSSLESS_VERSION
#define LOSSLESS_VERSION "unknown"
#endif

namespace {

struct mod_leiras {                  // a mode
  mod m;
  const char* nev;                   // name, as the option that asks for it
  int (*futtat)(const parancs& p);   // run
};

const mod_leiras kModok[] = {
    {mod::magyaraz, "explain", magyarazat_futtat},
    {mod::ellenoriz, "--check", valaszok_futtat},
    {mod::gyart, "--generate", gyartas_futtat},
    {mod::peldany, "--instance", peldany_futtat},
    {mod::armstrong, "--armstrong", armstrong_futtat},
    {mod::bizonyit, "--prove", bizonyitas_futtat},
    {mod::osztalyoz, "--gradebook", osztalyozas_futtat},
};

// A large explanation builds and frees big blocks one after another (the
// tableau, the model, the analyses' lists). glibc maps each such block from
// the system afresh and returns it when freed, so every one faults its pages
// in again: on a million short lines that was a quarter of the run. Kept in
// the heap instead, they are reused.
void kupac_ujrahasznal() {  // reuse the heap
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

int kiir_es_kilep(const char* szoveg) {  // write and leave
  std::fputs(szoveg, stdout);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  kupac_ujrahasznal();
  parancs p;
  std::string uzenet;  // message
  switch (parancs_olvas(argc, argv, p, uzenet)) {
    case olvasas::sugo:
      return kiir_es_kilep(sugo(p.m));
    case olvasas::verzio:
      return kiir_es_kilep("lossless-explain " LOSSLESS_VERSION "\n");
    case olvasas::hiba:
      std::fprintf(stderr, "lossless-explain: %s\n%s %s", uzenet.c_str(),
                   lossless::ford(p.ny, N_("Usage:")), hasznalat(p.m));
      return 2;
    case olvasas::tovabb:
      break;
  }
  std::ios::sync_with_stdio(false);
  for (const mod_leiras& l : kModok) {
    if (l.m != p.m) continue;
    try {
      return l.futtat(p);
    } catch (const std::exception& e) {
      const std::string hol = p.bemenet.empty() ? "" : p.bemenet + ": ";  // where
      std::fprintf(stderr, "lossless-explain: %s%s\n", hol.c_str(),
                   lossless::formaz(p.ny, N_("internal error: {1}"), {e.what()}).c_str());
      return 2;
    }
  }
  return 2;
}
