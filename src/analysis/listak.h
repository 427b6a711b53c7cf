// Many short lists of columns or positions stored flat in one array, as the
// closure engine and the preservation test keep dependency sides, sub-schemas
// and their inverses: two allocations in all, whatever the number of lists.
#ifndef LOSSLESS_LISTAK_H_
#define LOSSLESS_LISTAK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "oszlop_vektor.h"

namespace lossless {

// List i is elem[kezd[i] .. kezd[i + 1]); kezd holds one more entry than
// there are lists, so an empty value holds no list.
struct listak {
  std::vector<std::uint32_t> kezd{0};  // starts
  std::vector<std::uint32_t> elem;     // elements

  std::size_t db() const { return kezd.size() - 1; }  // number of lists
  const std::uint32_t* begin(std::size_t i) const { return elem.data() + kezd[i]; }
  const std::uint32_t* end(std::size_t i) const { return elem.data() + kezd[i + 1]; }
  std::size_t size(std::size_t i) const { return kezd[i + 1] - kezd[i]; }
  oszlop_szelet operator[](std::size_t i) const { return {begin(i), end(i)}; }
};

// Appends [eleje, vege) as one more list, as it is.
void hozzaad(listak& l, const std::uint32_t* eleje, const std::uint32_t* vege);
inline void hozzaad(listak& l, oszlop_szelet v) { hozzaad(l, v.begin(), v.end()); }

// Appends `v` as a set: sorted, repeats dropped; a list already in that form
// (the usual one) costs one pass.
void hozzaad_halmazkent(listak& l, oszlop_szelet v);

// The inverse of `l` over the values 0..n-1: list k holds the positions of
// the lists of `l` that hold k, in increasing order, once for each time k
// occurs there.
listak fordit(const listak& l, std::size_t n);

}  // namespace lossless

#endif  // LOSSLESS_LISTAK_H_
