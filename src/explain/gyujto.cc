// Warnings grouped by kind and key in a name store of their keys, so that
// finding a warning's group costs time linear in its key.
#include "gyujto.h"

#include <algorithm>
#include <utility>

#include "input.h"

namespace lossless {

struct gyujto_allapot {
  int sor = 0;                           // line: the current one
  std::vector<figyelmeztetes> lista;     // list
  nevtar csoport;                        // groups: each kind with its key
  std::vector<std::size_t> csoport_fig;  // per group, its warning
  std::string targy;  // subject: room to write a group's key, kept for reuse
};

void gyujto_torlo::operator()(gyujto_allapot* p) const { delete p; }

gyujto uj_gyujto() { return gyujto(new gyujto_allapot); }

void sorra_all(gyujto_allapot& g, int sor) { g.sor = sor; }

int aktualis_sor(const gyujto_allapot& g) { return g.sor; }

std::size_t figyel(gyujto_allapot& g, const char* fajta, std::string_view targy,
                   forditando minta, std::vector<std::string> ertekek) {
  g.targy = fajta;
  g.targy += '\0';
  g.targy.append(targy);
  const std::uint32_t c = nev_felvesz(g.csoport, g.targy);  // its group
  if (c == g.csoport_fig.size()) {
    g.csoport_fig.push_back(g.lista.size());
    g.lista.push_back({g.sor, {g.sor}, fajta, minta, std::move(ertekek)});
  } else {
    std::vector<int>& sorok = g.lista[g.csoport_fig[c]].sorok;
    if (sorok.back() != g.sor) sorok.push_back(g.sor);
  }
  return g.csoport_fig[c];
}

std::string sor_targy(const gyujto_allapot& g) { return "line " + std::to_string(g.sor); }

void sort_ad(gyujto_allapot& g, std::size_t w, int sor) {
  std::vector<int>& sorok = g.lista[w].sorok;
  if (sorok.empty() || sorok.back() != sor) sorok.push_back(sor);
}

std::size_t figyelmeztetes_db(const gyujto_allapot& g) { return g.lista.size(); }

std::vector<figyelmeztetes> rendezve(gyujto_allapot& g) {
  std::vector<std::pair<int, std::size_t>> sorrend;  // order: first line, index
  sorrend.reserve(g.lista.size());
  for (std::size_t i = 0; i < g.lista.size(); ++i) sorrend.push_back({g.lista[i].sor, i});
  std::sort(sorrend.begin(), sorrend.end());  // the index keeps equal lines in order
  std::vector<figyelmeztetes> rendezett;      // sorted
  rendezett.reserve(sorrend.size());
  for (const auto& [sor, i] : sorrend) rendezett.push_back(std::move(g.lista[i]));
  g.lista.clear();
  return rendezett;
}

}  // namespace lossless
