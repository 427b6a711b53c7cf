// lossless-explain --gradebook: every answer file of a class's folder judged
// on one exercise, and the gradebook written as CSV.
#include "futtatas.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "explain.h"
#include "osztalyzat.h"
#include "valasz_ellenor.h"

namespace {

namespace fs = std::filesystem;

// The answer files of the folder, by name in byte order: every entry but
// folders and hidden files (a name starting with "."). False, with errno
// set, when the folder cannot be listed.
bool fajlok_listaz(const std::string& mappa, std::vector<fs::path>& fajlok) {  // list the files
  std::error_code ec;
  if (!fs::is_directory(mappa, ec)) {
    errno = fs::exists(mappa, ec) ? ENOTDIR : ENOENT;
    return false;
  }
  for (fs::directory_iterator it(mappa, ec), vege; !ec && it != vege; it.increment(ec)) {
    const std::string nev = it->path().filename().string();
    std::error_code hiba;  // error
    if (nev.empty() || nev[0] == '.' || it->is_directory(hiba)) continue;
    fajlok.push_back(it->path());
  }
  if (ec) {
    errno = ec.value();
    return false;
  }
  std::sort(fajlok.begin(), fajlok.end(),
            [](const fs::path& x, const fs::path& y) { return x.filename().string() < y.filename().string(); });
  return true;
}

// One file's row: judged, or the reason it was not, a failed check of the
// engine's own included, so that one file never stops the class's run.
lossless::osztalyzat_sor sor_keszit(const parancs& p, const lossless::magyarazat& m,
                               const fs::path& fajl) {  // make a row
  lossless::osztalyzat_sor s;
  s.fajl = fajl.filename().string();
  std::string szoveg;
  if (!beolvas(fajl.string(), szoveg)) {
    s.ok = std::strerror(errno);
    return s;
  }
  try {
    s.biralatok = lossless::valaszok_biral(m, lossless::valaszok_olvas(szoveg), false);
    s.ellenorizve = true;
  } catch (const std::exception& e) {
    s.ok = lossless::formaz(p.ny, N_("internal error: {1}"), {e.what()});
  }
  return s;
}

}  // namespace

int osztalyozas_futtat(const parancs& p) {
  std::ifstream be;
  if (!bemenet_nyit(p.bemenet, be)) return 2;
  lossless::beallitasok settings;
  settings.elso_pillantas = true;
  const lossless::magyarazat m = lossless::magyaraz(be, settings);
  if (be.bad()) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", p.bemenet.c_str(), std::strerror(EIO));
    return 2;
  }
  std::vector<fs::path> fajlok;  // files
  if (!fajlok_listaz(p.tanulok_mappa, fajlok)) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", p.tanulok_mappa.c_str(), std::strerror(errno));
    return 2;
  }
  std::vector<lossless::osztalyzat_sor> sorok;  // rows
  for (const fs::path& f : fajlok) sorok.push_back(sor_keszit(p, m, f));
  lossless::osztalyzat_csv(sorok, std::cout);
  return kimenet_rendben(p) ? 0 : 2;
}
