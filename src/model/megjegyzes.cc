// The comment filter and its line map.
#include "megjegyzes.h"

#include <algorithm>
#include <limits>

namespace lossless {

int eredeti_sor(const sor_terkep* t, int olvasott) {
  if (t == nullptr || t->ugrasok.empty()) return olvasott;
  const auto p = std::upper_bound(t->ugrasok.begin(), t->ugrasok.end(),
                                  std::make_pair(olvasott, std::numeric_limits<int>::max()));
  return p == t->ugrasok.begin() ? olvasott : olvasott + std::prev(p)->second;
}

megjegyzes_szuro::int_type megjegyzes_szuro::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  std::size_t n = 0;
  // A block wholly inside comments leaves nothing to hand on, so reading repeats until a character
  // is kept or the source ends.
  while (n == 0) {
    const std::streamsize m = forras_->sgetn(be_, sizeof be_);
    if (m <= 0) return traits_type::eof();
    for (std::streamsize i = 0; i < m; ++i) {
      const char c = be_[i];
      if (sor_eleje_) {
        sor_eleje_ = false;
        kihagy_ = c == '#';
        if (kihagy_) {
          ++kihagyott_;
        } else if (++olvasott_, kihagyott_ > 0 &&
                   (terkep_.ugrasok.empty() || terkep_.ugrasok.back().second != kihagyott_)) {
          terkep_.ugrasok.emplace_back(olvasott_, kihagyott_);
        }
      }
      // At most one character goes out per character in, so `ki_`, as large as `be_`, can't
      // overflow.
      if (!kihagy_) ki_[n++] = c;
      // Both flags are members, so a comment cut by a block's edge stays skipped in the next
      // block.
      if (c == '\n') sor_eleje_ = true, kihagy_ = false;
    }
  }
  setg(ki_, ki_, ki_ + n);
  return traits_type::to_int_type(*gptr());
}

}  // namespace lossless
