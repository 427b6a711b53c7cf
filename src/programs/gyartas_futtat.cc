// lossless-explain --generate: the exercises made, written as text, JSON or
// LaTeX, to standard output or one file per exercise.
#include "futtatas.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fajlsor.h"
#include "gyartas.h"
#include "gyartas_iras.h"
#include "kivitel.h"
#include "scorm.h"
#include "veletlen.h"

namespace {

// Each exercise in its own file in `mappa`: exercise-01.txt, ..., all or
// none of them.
int fajlokba(const lossless::gyartas_eredmeny& e, const parancs& p) {  // into files
  const std::size_t szeles = std::max<std::size_t>(2, std::to_string(e.feladatok.size()).size());
  std::vector<lossless::irando> fajlok;  // files
  for (std::size_t i = 0; i < e.feladatok.size(); ++i) {
    std::string szam = std::to_string(i + 1);  // number
    szam.insert(0, szeles - szam.size(), '0');
    fajlok.push_back({"exercise-" + szam + ".txt", lossless::feladat_fajl(e.feladatok[i], i + 1, p.ny)});
  }
  std::string hibas;  // faulty
  if (lossless::fajlsort_ir(p.mappa, fajlok, hibas)) return 0;
  std::fprintf(stderr, "lossless-explain: %s: cannot write\n", hibas.c_str());
  return 2;
}

// Says which kinds asked no exercise has a question of; false, with nothing
// to write, when no exercise has a question at all.
bool kerdesek_mondja(const lossless::kivitel_tartalom& t, lossless::nyelv ny) {  // tells the questions
  if (t.kerdesek == 0) {
    std::fprintf(stderr, "lossless-explain: %s\n",
                 lossless::ford(ny, N_("no exercise has a question of the kinds asked (satisfies "
                                       "and table-holds need --want instance)")));
    return false;
  }
  for (lossless::tesztkerdes_fajta f : t.hianyzok)
    std::fprintf(stderr, "lossless-explain: %s\n",
                 lossless::formaz(ny, N_("no exercise has a question of kind {1}"),
                                  {lossless::fajta_nev(f)})
                     .c_str());
  return true;
}

// The export's file, made whole in memory first (so that a failed run
// writes nothing), to --out or to standard output.
int kivitel_ki(const lossless::gyartas_eredmeny& e, const parancs& p,
               const std::string& weblap) {  // export out
  lossless::kivitel_beallitas k = p.kivitel;
  k.forma = p.forma, k.ny = p.ny, k.weblap = weblap;
  lossless::kivitel_tartalom t;
  const std::string tartalom = lossless::kivitel(e, k, &t);  // contents
  if (p.forma != "scorm" && !kerdesek_mondja(t, p.ny)) return 2;
  if (p.mappa.empty()) {
    std::cout << tartalom;
    return kimenet_rendben(p) ? 0 : 2;
  }
  std::ofstream ki(std::filesystem::path(p.mappa), std::ios::binary);
  ki << tartalom;
  ki.close();
  if (!ki) {
    std::fprintf(stderr, "lossless-explain: %s: cannot write\n", p.mappa.c_str());
    return 2;
  }
  return 0;
}

int kiir(const lossless::gyartas_eredmeny& e, const parancs& p,
         const std::string& weblap) {  // write out
  if (lossless::kivitel_forma(p.forma)) return kivitel_ki(e, p, weblap);
  if (!p.mappa.empty()) return fajlokba(e, p);
  if (p.forma == "json") {
    lossless::json_ki(e, std::cout);
    std::cout << '\n';
  } else if (p.forma == "latex") {
    std::vector<lossless::tesztkerdes_fajta> fajtak;  // kinds; none: the usual questions
    std::string hibas;  // checked with the other options
    if (!p.kivitel.fajtak.empty()) lossless::fajtak_olvas(p.kivitel.fajtak, fajtak, hibas);
    lossless::latex_ki(e, std::cout, p.ny, p.megoldasok, p.cim, fajtak);
  } else if (p.forma == "links") {
    lossless::linkek_ki(e, std::cout, p.weblap);
  } else {
    lossless::szoveg_ki(e, std::cout, p.ny);
  }
  return kimenet_rendben(p) ? 0 : 2;
}

}  // namespace

// The page that --page names, for SCORM; false, said, when it cannot be
// read or is not the page (a package's page among them: its exercises would
// be there twice).
bool weblap_olvas(const parancs& p, std::string& weblap) {  // read the page
  if (p.forma != "scorm") return true;
  std::ifstream be(std::filesystem::path(p.weblap), std::ios::binary);
  weblap.assign(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
  const bool olvasva = be.is_open() && !be.bad();  // read
  if (olvasva && lossless::scorm_weblap_jo(weblap)) return true;
  const lossless::forditando miert =  // why
      olvasva && lossless::scorm_csomagban(weblap)
          ? N_("already the page of a SCORM package: --page needs the page built for the "
               "browser (lossless.html)")
          : N_("--page needs the page built for the browser (lossless.html)");
  std::fprintf(stderr, "lossless-explain: %s: %s\n", p.weblap.c_str(), lossless::ford(p.ny, miert));
  return false;
}

int gyartas_futtat(const parancs& p) {
  std::string weblap;  // the SCORM page
  if (!weblap_olvas(p, weblap)) return 2;
  lossless::gyartas_beallitas b = p.gyartas;
  if (!p.van_kezdoertek) {
    // The clock's ticks mixed, so that a coarse clock still gives all digits;
    // kept to nine digits, easy to copy.
    lossless::veletlen ora = lossless::uj_veletlen(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    b.kezdoertek = lossless::kovetkezo(ora) % 1000000000u;
    std::fprintf(stderr, "lossless-explain: seed %llu\n",
                 static_cast<unsigned long long>(b.kezdoertek));
  }
  const lossless::gyartas_eredmeny e = lossless::gyart(b);
  if (e.allapot != lossless::gyartas_allapot::kesz) {
    std::fprintf(stderr, "lossless-explain: %s\n", e.uzenet.c_str());
    return 2;
  }
  return kiir(e, p, weblap);
}
