// The warnings kept whole, at most kFajtankent of each kind, and per kind a
// summary of the rest: how many, and their first kOsszegzoSorok lines. A
// warning past the first kFajtankent of its kind costs no memory of its own.
// The checks give most warnings in line order; one that comes later with an
// earlier line takes the place of the kind's last one kept whole, which
// goes into the summary.
#include "gyujto.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace lossless {

std::string uzenet(const figyelmeztetes& f, nyelv ny) {
  return formaz(ny, f.minta, f.ertekek);
}

namespace {

// A handle with this bit set is a warning summed up at once; the bits below
// are its kind. ("osszegzett": summed up)
constexpr std::size_t kOsszegzett = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);

// The lines of a kind's summary: the first kOsszegzoSorok, ascending.
struct osszegzo {          // summary
  std::size_t db = 0;      // how many warnings it stands for
  std::vector<int> sorok;  // lines: the first of theirs, distinct
  bool csonka = false;     // cut: they have lines past those
};

struct fajta_allapot {             // a kind's state
  const char* fajta;               // kind
  std::vector<std::size_t> egesz;  // whole: its warnings kept whole, by handle
  std::size_t utolso = 0;          // last: the place in egesz of the latest first line
  osszegzo o;                      // the rest
};

struct tetel {  // item: a warning kept whole, or pushed out of that
  figyelmeztetes f;
  std::size_t fajta;  // its kind's place in the collector
  bool kiszorult;     // pushed out: summed up since, its lines go to the summary
};

}  // namespace

struct gyujto_allapot {
  int sor = 0;                        // line: the current one
  std::vector<tetel> lista;           // list
  std::vector<fajta_allapot> fajtak;  // kinds, in the order first met
  std::size_t utolso_fajta = 0;       // last kind: the place of the kind last warned of
};

void gyujto_torlo::operator()(gyujto_allapot* p) const { delete p; }

gyujto uj_gyujto() { return gyujto(new gyujto_allapot); }

void sorra_all(gyujto_allapot& g, int sor) { g.sor = sor; }

int aktualis_sor(const gyujto_allapot& g) { return g.sor; }

namespace {

std::size_t fajta_helye(gyujto_allapot& g, const char* fajta) {  // a kind's place
  if (g.utolso_fajta < g.fajtak.size() && g.fajtak[g.utolso_fajta].fajta == fajta)
    return g.utolso_fajta;
  for (std::size_t k = 0; k < g.fajtak.size(); ++k)
    if (g.fajtak[k].fajta == fajta || std::strcmp(g.fajtak[k].fajta, fajta) == 0)
      return g.utolso_fajta = k;
  g.fajtak.push_back({fajta, {}, 0, {}});
  return g.utolso_fajta = g.fajtak.size() - 1;
}

void osszegzo_sor(osszegzo& o, int sor) {          // a summary's line
  if (!o.sorok.empty() && sor > o.sorok.back()) {  // the usual case: a later line
    if (o.sorok.size() < kOsszegzoSorok)
      o.sorok.push_back(sor);
    else
      o.csonka = true;
    return;
  }
  const std::size_t i = static_cast<std::size_t>(
      std::lower_bound(o.sorok.begin(), o.sorok.end(), sor) - o.sorok.begin());
  if (i < o.sorok.size() && o.sorok[i] == sor) return;
  if (o.sorok.size() == kOsszegzoSorok) {
    o.csonka = true;
    if (i == o.sorok.size()) return;
    o.sorok.pop_back();
  }
  o.sorok.insert(o.sorok.begin() + static_cast<std::ptrdiff_t>(i), sor);
}

// The place in a kind's egesz of the warning with the latest first line,
// the last given of those.
std::size_t legkesobbi(const gyujto_allapot& g, const fajta_allapot& fa) {  // latest
  std::size_t u = 0;
  for (std::size_t i = 1; i < fa.egesz.size(); ++i)
    if (g.lista[fa.egesz[i]].f.sor >= g.lista[fa.egesz[u]].f.sor) u = i;
  return u;
}

// Warning `w`, kept whole so far, into its kind's summary.
void kiszorit(gyujto_allapot& g, std::size_t w) {  // push out
  tetel& t = g.lista[w];
  osszegzo& o = g.fajtak[t.fajta].o;
  ++o.db;
  for (int s : t.f.sorok) osszegzo_sor(o, s);
  t.f = figyelmeztetes{};
  t.kiszorult = true;
}

}  // namespace

std::size_t uj_figyelmeztetes(gyujto_allapot& g, const char* fajta) {
  const std::size_t k = fajta_helye(g, fajta);
  fajta_allapot& fa = g.fajtak[k];
  std::size_t hely = fa.egesz.size();  // its place in egesz
  if (hely == kFajtankent) {
    if (g.lista[fa.egesz[fa.utolso]].f.sor <= g.sor) {
      ++fa.o.db;
      osszegzo_sor(fa.o, g.sor);
      return kOsszegzett | k;
    }
    hely = fa.utolso;
    kiszorit(g, fa.egesz[hely]);
  }
  const std::size_t w = g.lista.size();
  figyelmeztetes f;
  f.sor = g.sor;
  f.sorok = {g.sor};
  f.fajta = fajta;
  g.lista.push_back({std::move(f), k, false});
  if (hely == fa.egesz.size())
    fa.egesz.push_back(w);
  else
    fa.egesz[hely] = w;
  fa.utolso = legkesobbi(g, fa);
  return w;
}

bool uzenet_kell(const gyujto_allapot& g, std::size_t w) {
  return !(w & kOsszegzett) && !g.lista[w].kiszorult;
}

void uzenetet_ad(gyujto_allapot& g, std::size_t w, forditando minta,
                 ertek_lista ertekek) {
  g.lista[w].f.minta = minta;
  g.lista[w].f.ertekek = std::move(ertekek);
}

void sort_ad(gyujto_allapot& g, std::size_t w, int sor) {
  if (w & kOsszegzett) return osszegzo_sor(g.fajtak[w & ~kOsszegzett].o, sor);
  tetel& t = g.lista[w];
  if (t.kiszorult) return osszegzo_sor(g.fajtak[t.fajta].o, sor);
  std::vector<int>& sorok = t.f.sorok;
  if (sorok.empty() || sorok.back() != sor) sorok.push_back(sor);
}

std::size_t egyetlen(const gyujto_allapot& g, const char* fajta) {
  for (const fajta_allapot& fa : g.fajtak)
    if (std::strcmp(fa.fajta, fajta) == 0 && !fa.egesz.empty()) return fa.egesz.front();
  return kNincsFigyelmeztetes;
}

namespace {

figyelmeztetes osszegzes(const fajta_allapot& fa) {  // a kind's summary
  figyelmeztetes f;
  f.sor = fa.o.sorok.front();
  f.sorok = fa.o.sorok;
  f.fajta = fa.fajta;
  f.osszegzett = fa.o.db;
  f.sorok_csonka = fa.o.csonka;
  f.minta =
      fa.o.csonka
          ? N_("There are {1} more warnings of this kind, not listed one by one; the "
               "lines given are the first {2} of their lines.")
          : N_("There are {1} more warnings of this kind, on the lines given, not "
               "listed one by one.");
  f.ertekek = {std::to_string(fa.o.db), std::to_string(kOsszegzoSorok)};
  return f;
}

}  // namespace

std::vector<figyelmeztetes> rendezve(gyujto_allapot& g) {
  std::vector<figyelmeztetes> mind;  // all: those kept whole, then the summaries
  for (tetel& t : g.lista)
    if (!t.kiszorult) mind.push_back(std::move(t.f));
  for (const fajta_allapot& fa : g.fajtak)
    if (fa.o.db > 0) mind.push_back(osszegzes(fa));
  g.lista.clear();
  g.fajtak.clear();
  std::vector<std::pair<int, std::size_t>> sorrend;  // order: first line, index
  sorrend.reserve(mind.size());
  for (std::size_t i = 0; i < mind.size(); ++i) sorrend.push_back({mind[i].sor, i});
  std::sort(sorrend.begin(), sorrend.end());  // the index keeps equal lines in order
  std::vector<figyelmeztetes> rendezett;      // sorted
  rendezett.reserve(sorrend.size());
  for (const auto& [sor, i] : sorrend) rendezett.push_back(std::move(mind[i]));
  return rendezett;
}

}  // namespace lossless
