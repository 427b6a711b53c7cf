// Flat lists: appending and inverting.
#include "listak.h"

#include <algorithm>
#include <functional>

namespace lossless {

void hozzaad(listak& l, const std::uint32_t* eleje, const std::uint32_t* vege) {
  l.elem.insert(l.elem.end(), eleje, vege);
  // The new end offset doubles as the start of the next list, so an empty range still adds a list.
  l.kezd.push_back(static_cast<std::uint32_t>(l.elem.size()));
}

void hozzaad_halmazkent(listak& l, oszlop_szelet v) {
  const std::size_t eddig = l.elem.size();  // so far
  l.elem.insert(l.elem.end(), v.begin(), v.end());
  // Taken only after the insert, which may reallocate and invalidate earlier iterators.
  const auto eleje = l.elem.begin() + static_cast<std::ptrdiff_t>(eddig);  // its start
  // greater_equal also stops at equal neighbours, so {1,3,3} is rebuilt although it is sorted.
  if (std::adjacent_find(eleje, l.elem.end(), std::greater_equal<std::uint32_t>()) !=
      l.elem.end()) {
    std::sort(eleje, l.elem.end());
    l.elem.erase(std::unique(eleje, l.elem.end()), l.elem.end());
  }
  l.kezd.push_back(static_cast<std::uint32_t>(l.elem.size()));
}

listak fordit(const listak& l, std::size_t n) {
  listak f;
  f.kezd.assign(n + 1, 0);
  // Counts sit one slot up so the running sum turns them into starts; each x must be below n.
  // Lists {0,2},{2} with n = 3 give 0,1,0,2, then 0,1,1,3.
  for (std::uint32_t x : l.elem) ++f.kezd[x + 1];
  for (std::size_t k = 0; k < n; ++k) f.kezd[k + 1] += f.kezd[k];
  f.elem.resize(l.elem.size());
  std::vector<std::uint32_t> hely(f.kezd.begin(), f.kezd.end() - 1);  // next free slot
  // Visiting i in ascending order is what leaves each inverse list sorted.
  for (std::size_t i = 0; i < l.db(); ++i)
    for (const std::uint32_t* p = l.begin(i); p != l.end(i); ++p)
      f.elem[hely[*p]++] = static_cast<std::uint32_t>(i);
  return f;
}

}  // namespace lossless
