// The row of files: temporary files first, renamed into place at the end.
#include "fajlsor.h"

#include <filesystem>
#include <system_error>

#include "kimenet_rendszer.h"

namespace lossless {

namespace {

// One file's content in a new temporary file in `hely`, with the rights of
// the file at `cel` (or a new file's); false, with nothing left behind, when
// any of that fails.
bool ideiglenesbe(const std::string& hely, const std::string& cel, const std::string& tartalom,
                  std::string& ut) {  // into a temporary file
  bool tiltott = false;               // refused
  leiro fajl = rendszer::ideiglenest_nyit(hely, ut, tiltott);
  if (fajl == kNincsLeiro) return false;
  rendszer::meglevo m;
  bool jo = rendszer::megvizsgal(cel.c_str(), m);  // good
  rendszer::bezar(m.fajl);
  jo = jo && rendszer::jogot_ad(fajl, m) &&
       rendszer::ir(fajl, tartalom.data(), tartalom.size()) && rendszer::lemezre(fajl);
  jo = rendszer::bezar_ellenorizve(fajl) && jo;
  if (!jo) {
    rendszer::torol(ut);
    rendszer::orzes_vege();
  }
  return jo;
}

}  // namespace

bool fajlsort_ir(const std::string& mappa, const std::vector<irando>& fajlok,
                 std::string& hibas) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const bool uj = !fs::exists(mappa, ec);  // new: made for this run
  if (uj && !fs::create_directories(mappa, ec)) {
    hibas = mappa;
    return false;
  }
  const std::string hely = (fs::path(mappa) / "").string();  // with its separator
  std::vector<std::string> ideiglenesek;                     // temporary files
  for (const irando& f : fajlok) {
    const std::string cel = hely + f.nev;  // target
    std::string ut;
    if (ideiglenesbe(hely, cel, f.tartalom, ut)) {
      ideiglenesek.push_back(ut);
      continue;
    }
    for (const std::string& t : ideiglenesek) rendszer::torol(t);
    rendszer::orzes_vege();
    if (uj) fs::remove(mappa, ec);
    hibas = cel;
    return false;
  }
  for (std::size_t i = 0; i < fajlok.size(); ++i)
    if (!rendszer::atnevez(ideiglenesek[i], hely + fajlok[i].nev)) {
      for (std::size_t j = i; j < fajlok.size(); ++j) rendszer::torol(ideiglenesek[j]);
      rendszer::orzes_vege();
      hibas = hely + fajlok[i].nev;
      return false;
    }
  rendszer::orzes_vege();
  return true;
}

}  // namespace lossless
