// The instance oracle: pairs of rows and subsets of columns, nothing clever.
#include "nyers_peldany.h"

#include <algorithm>

#include "nyers_ero.h"

namespace lossless {

namespace {

bool egyezik(const nyers_sor& a, const nyers_sor& b, const halmaz& x) {  // agree on x
  for (std::uint32_t c : x)
    if (a[c] != b[c]) return false;
  return true;
}

}  // namespace

bool nyers_ff_teljesul(const std::vector<nyers_sor>& t, const halmaz& x, const halmaz& y) {
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::size_t j = i + 1; j < t.size(); ++j)
      if (egyezik(t[i], t[j], x) && !egyezik(t[i], t[j], y)) return false;
  return true;
}

bool nyers_tf_teljesul(const std::vector<nyers_sor>& t, std::size_t n, const halmaz& x,
                       const halmaz& y) {
  for (const nyers_sor& a : t)
    for (const nyers_sor& b : t) {
      if (!egyezik(a, b, x)) continue;
      nyers_sor u(n);
      for (std::uint32_t c = 0; c < n; ++c) u[c] = eleme(x, c) || eleme(y, c) ? a[c] : b[c];
      if (std::find(t.begin(), t.end(), u) == t.end()) return false;
    }
  return true;
}

std::vector<ff> nyers_minimalis_ffek(const std::vector<nyers_sor>& t, std::size_t n) {
  halmaz minden;
  for (std::uint32_t c = 0; c < n; ++c) minden.push_back(c);
  std::vector<ff> ki;
  for (const halmaz& x : nyers_reszek(minden))
    for (std::uint32_t a = 0; a < n; ++a) {
      if (eleme(x, a) || !nyers_ff_teljesul(t, x, {a})) continue;
      bool minimalis = true;
      for (std::uint32_t b : x) minimalis = minimalis && !nyers_ff_teljesul(t, nelkul(x, b), {a});
      if (minimalis) ki.push_back(ff{x, {a}});
    }
  std::sort(ki.begin(), ki.end(), [](const ff& a, const ff& b) {
    return a.bal.size() != b.bal.size() ? a.bal.size() < b.bal.size() : a < b;
  });
  return ki;
}

std::vector<halmaz> nyers_tabla_kulcsok(const std::vector<nyers_sor>& t, std::size_t n) {
  halmaz minden;
  for (std::uint32_t c = 0; c < n; ++c) minden.push_back(c);
  auto egyedi = [&](const halmaz& x) {  // unique
    for (std::size_t i = 0; i < t.size(); ++i)
      for (std::size_t j = i + 1; j < t.size(); ++j)
        if (egyezik(t[i], t[j], x)) return false;
    return true;
  };
  std::vector<halmaz> ki;
  for (const halmaz& x : nyers_reszek(minden)) {
    if (!egyedi(x)) continue;
    bool minimalis = true;
    for (const halmaz& k : ki) minimalis = minimalis && !resze(k, x);
    if (minimalis) ki.push_back(x);
  }
  std::sort(ki.begin(), ki.end(), [](const halmaz& a, const halmaz& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return ki;
}

std::vector<nyers_sor> nyers_veletlen_tabla(std::mt19937& g, std::size_t n, std::size_t sorok) {
  std::vector<std::uint32_t> ertekek(n);  // values per column
  std::vector<int> forras(n, -1);         // source: a column whose values this one follows
  std::vector<bool> ketto(n, false);      // two: it follows the column before it too
  for (std::size_t c = 0; c < n; ++c) {
    // Mostly few values; now and then as many as rows, a column nearly a key.
    ertekek[c] = g() % 6 == 0 ? static_cast<std::uint32_t>(sorok) + 1 : 1 + g() % 4;
    if (c >= 2 && g() % 3 == 0) forras[c] = static_cast<int>(g() % c), ketto[c] = g() % 2 == 0;
  }
  std::vector<nyers_sor> t(sorok, nyers_sor(n));
  for (nyers_sor& r : t)
    for (std::size_t c = 0; c < n; ++c) {
      if (forras[c] < 0) {
        r[c] = g() % ertekek[c];
        continue;
      }
      // A function of the source, and perhaps of the column before it, so
      // that left sides of one and two columns occur.
      const std::uint32_t s = r[static_cast<std::size_t>(forras[c])];
      r[c] = (s * 3 + (ketto[c] ? r[c - 1] : 0)) % (ertekek[c] + 1);
    }
  if (sorok > 1 && g() % 4 == 0) t.back() = t.front();  // a repeated row
  return t;
}

peldany tablakent(const std::vector<nyers_sor>& t, std::size_t n) {
  std::vector<std::string> nevek;  // names
  for (std::size_t c = 0; c < n; ++c) nevek.push_back("C" + std::to_string(c));
  std::vector<std::vector<std::string>> sorok;  // rows
  for (const nyers_sor& r : t) {
    sorok.emplace_back();
    for (std::uint32_t v : r) sorok.back().push_back(std::to_string(v));
  }
  return sorokbol(nevek, sorok);
}

}  // namespace lossless
