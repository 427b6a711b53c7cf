// Catalogue look-up and placeholder filling for the explainer's messages.
#include "forditas.h"

namespace lossless {

const char* ford(nyelv ny, const char* angol) {
  (void)ny;
  return angol;
}

namespace {

template <typename Lista>
std::string kitolt(const char* minta, const Lista& ertekek) {  // fill in
  std::string s;
  for (const char* p = minta; *p; ++p) {
    if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') {
      const std::size_t i = static_cast<std::size_t>(p[1] - '1');
      if (i < ertekek.size()) s.append((ertekek.begin() + i)->data(),
                                       (ertekek.begin() + i)->size());
      p += 2;
      continue;
    }
    s += *p;
  }
  return s;
}

}  // namespace

std::string formaz(nyelv ny, const char* minta, const std::vector<std::string>& ertekek) {
  return kitolt(ford(ny, minta), ertekek);
}

std::string formaz(nyelv ny, const char* minta,
                   std::initializer_list<std::string_view> ertekek) {
  return kitolt(ford(ny, minta), ertekek);
}

}  // namespace lossless
