// Catalogue look-up and placeholder filling for the explainer's messages.
#include "forditas.h"

#include <algorithm>
#include <cstring>

namespace lossless {

namespace {

// The Hungarian catalogue's entries sorted by key, made on first use.
const std::vector<const bejegyzes*>& magyar_index() {  // Hungarian index
  // A function-local static is filled once, on the first Hungarian look-up, and the language makes
  // that safe between threads. It holds pointers, so sorting leaves the catalogue array itself in
  // its own order.
  static const std::vector<const bejegyzes*> index = [] {
    std::vector<const bejegyzes*> v;
    v.reserve(kMagyarKatalogusDb);
    for (std::size_t i = 0; i < kMagyarKatalogusDb; ++i)
      v.push_back(&kMagyarKatalogus[i]);
    // ford searches with this same strcmp order; its binary search would miss entries if the two
    // orders differed.
    std::sort(v.begin(), v.end(), [](const bejegyzes* x, const bejegyzes* y) {
      return std::strcmp(x->angol, y->angol) < 0;
    });
    return v;
  }();
  return index;
}

template <typename Lista>
std::string kitolt(const char* minta, const Lista& ertekek) {  // fill in
  std::string s;
  for (const char* p = minta; *p; ++p) {
    // The tests run left to right and stop at the terminator, so a pattern ending in "{" is not
    // read past its end. "{3}" with two values disappears from the text, while "{0}" and "{10}"
    // are copied as they stand.
    if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') {
      const std::size_t i = static_cast<std::size_t>(p[1] - '1');
      if (i < ertekek.size())
        s.append((ertekek.begin() + i)->data(), (ertekek.begin() + i)->size());
      p += 2;
      continue;
    }
    s += *p;
  }
  return s;
}

}  // namespace

const char* ford(nyelv ny, forditando angol) {
  if (ny != kMagyar) return angol.angol;
  const std::vector<const bejegyzes*>& index = magyar_index();
  const auto it = std::lower_bound(index.begin(), index.end(), angol.angol,
                                   [](const bejegyzes* b, const char* kulcs) {
                                     return std::strcmp(b->angol, kulcs) < 0;
                                   });
  // lower_bound gives the first key not below the wanted one, so equality still has to be checked.
  // An empty translation also falls back to English.
  if (it == index.end() || std::strcmp((*it)->angol, angol.angol) != 0 ||
      *(*it)->forditas == '\0')
    return angol.angol;
  return (*it)->forditas;
}

std::string formaz(nyelv ny, forditando minta, const std::vector<std::string>& ertekek) {
  return kitolt(ford(ny, minta), ertekek);
}

std::string formaz(nyelv ny, forditando minta,
                   std::initializer_list<std::string_view> ertekek) {
  return kitolt(ford(ny, minta), ertekek);
}

}  // namespace lossless
