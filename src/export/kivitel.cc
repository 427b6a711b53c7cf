// The export as a whole.
#include "kivitel.h"

#include <algorithm>
#include <sstream>

#include "moodle.h"
#include "qti.h"
#include "scorm.h"
#include "zip.h"

namespace lossless {

// Turns a run's exercises into the content of one file. The settings must pass kivitel_hiba first,
// because kivitel converts the pass mark without checking it again. SCORM puts the exercises into
// the page and returns early; Moodle and QTI share one list of questions and part only at the
// writer.
bool kivitel_forma(std::string_view forma) {
  return forma == "moodle" || forma == "qti" || forma == "scorm";
}

namespace {

std::vector<tesztkerdes_fajta> fajtai(const kivitel_beallitas& b) {  // its kinds
  std::vector<tesztkerdes_fajta> f;
  std::string hibas;
  // An empty list means the default kinds, and so does one that cannot be read.
  if (b.fajtak.empty() || !fajtak_olvas(b.fajtak, f, hibas)) return alap_fajtak();
  return f;
}

}  // namespace

std::string kivitel_hiba(const kivitel_beallitas& b) {
  std::vector<tesztkerdes_fajta> f;
  std::string hibas;
  if (!b.fajtak.empty() && !fajtak_olvas(b.fajtak, f, hibas))
    return formaz(b.ny, N_("unknown or repeated question kind \"{1}\" in --questions"),
                  {hibas});
  if (std::string h = kategoria_hiba(b.kategoria, b.ny); !h.empty())
    return "--category: " + h;
  // At most three digits keeps std::stoi from throwing below: "-1" fails on its sign, and "999"
  // converts and is then refused as over 100.
  const bool szam =
      !b.kuszob.empty() && b.kuszob.size() <= 3 &&
      b.kuszob.find_first_not_of("0123456789") == std::string::npos;  // a number
  if (!szam || std::stoi(b.kuszob) > 100)
    return ford(b.ny, N_("--pass needs a whole number from 0 to 100"));
  return "";
}

std::string kivitel(const gyartas_eredmeny& e, const kivitel_beallitas& b,
                    kivitel_tartalom* t) {
  // front() needs an exercise, so a run without any is titled with seed 0.
  const std::string cim =
      formaz(b.ny, N_("Decomposition exercises from seed {1}"),
             {std::to_string(e.feladatok.empty() ? 0 : e.feladatok.front().kezdoertek)});
  // Returns before `t` is touched: a SCORM export leaves it as the caller had it.
  if (b.forma == "scorm") {
    const auto kuszob = static_cast<unsigned>(std::stoi(b.kuszob));  // pass mark
    std::string weblap;                                              // the page
    scorm_weblap(b.weblap, e, kuszob, b.ny, weblap);
    return zip_archivum(scorm_tagok(weblap, cim, kuszob));
  }
  const std::vector<tesztkerdes_fajta> fajtak = fajtai(b);  // kinds
  const std::vector<tesztkerdes> k = tesztkerdesek(e, fajtak, b.ny);
  if (t != nullptr) {
    t->kerdesek = k.size();
    // Cleared so that a reused `t` keeps no kinds from an earlier export.
    t->hianyzok.clear();
    for (tesztkerdes_fajta f : fajtak)
      if (std::none_of(k.begin(), k.end(), [f](const tesztkerdes& q) { return q.fajta == f; }))
        t->hianyzok.push_back(f);
  }
  if (b.forma == "qti") return zip_archivum(qti_tagok(k, cim, b.ny));
  std::ostringstream out;
  moodle_ki(k, b.kategoria, b.ny, out);
  return out.str();
}

}  // namespace lossless
