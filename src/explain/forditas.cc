// Catalogue look-up and placeholder filling for the explainer's messages.
#include "forditas.h"

#include <algorithm>
#include <cstring>

namespace lossless {

namespace {

// The Hungarian catalogue's entries sorted by key, made on first use.
const std::vector<const bejegyzes*>& magyar_index() {  // Hungarian index
  // The initializer of a function-local static runs once, even when several threads make the first
  // call together.
  static const std::vector<const bejegyzes*> index = [] {
    std::vector<const bejegyzes*> v;
    v.reserve(kMagyarKatalogusDb);
    for (std::size_t i = 0; i < kMagyarKatalogusDb; ++i)
      v.push_back(&kMagyarKatalogus[i]);
    // This must stay the same strcmp order that the binary search in ford uses, or look-ups would
    // miss entries.
    std::sort(v.begin(), v.end(), [](const bejegyzes* x, const bejegyzes* y) {
      return std::strcmp(x->angol, y->angol) < 0;
    });
    return v;
  }();
  return index;
}

// A template, so that both formaz overloads share it; the list needs size() and random-access
// begin(), its elements data() and size().
template <typename Lista>
std::string kitolt(const char* minta, const Lista& ertekek) {  // fill in
  std::string s;
  const std::string_view m(minta);  // pattern
  s.reserve(m.size() + 16 * ertekek.size());
  std::size_t kesz = 0;  // bytes of the pattern copied
  for (std::size_t p = m.find('{'); p != std::string_view::npos; p = m.find('{', p + 1)) {
    // Only "{1}" to "{9}" are places; other braces, such as "{10}", stay in the text as they are.
    if (p + 2 >= m.size() || m[p + 1] < '1' || m[p + 1] > '9' || m[p + 2] != '}') continue;
    s.append(m, kesz, p - kesz);
    const std::size_t i = static_cast<std::size_t>(m[p + 1] - '1');
    // A place with no value is dropped from the result: with one value, "{2}" leaves nothing.
    if (i < ertekek.size())
      s.append((ertekek.begin() + i)->data(), (ertekek.begin() + i)->size());
    kesz = p + 3;
    // With "a{1}b", p goes from 1 to 3 and the search resumes at 4, just past the place; inserted
    // values are not searched.
    p += 2;
  }
  s.append(m, kesz);
  return s;
}

}  // namespace

const char* ford(nyelv ny, forditando angol) {
  if (ny != kMagyar) return angol.angol;
  const std::vector<const bejegyzes*>& index = magyar_index();
  const auto it = std::lower_bound(index.begin(), index.end(), angol.angol,
                                   [](const bejegyzes* b, const char* keresett) {
                                     return std::strcmp(b->angol, keresett) < 0;
                                   });
  // lower_bound gives the first key not less than the one sought, so equality is still tested; an
  // empty translation counts as none.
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
