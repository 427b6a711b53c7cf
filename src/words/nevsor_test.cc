// The one writer of names per form: every set, side and dependency, the
// empty set included, written the same way wherever it stands.
#include "nevsor.h"

#include <gtest/gtest.h>

namespace lossless {
namespace {

const nev_lista kNevek = {"A", "B", "C"};

TEST(NameWriter, EachFormWritesTheEmptySetOneWay) {
  const halmaz ures, ab = {0, 1};
  struct eset {
    std::string kapott, vart;
  } esetek[] = {
      {nevsor(kNevek, ab), "A, B"},
      {nevsor(kNevek, ures), "\xE2\x88\x85"},
      {kapcsos(kNevek, ab), "{A, B}"},
      {kapcsos(kNevek, ures), "\xE2\x88\x85"},
      {fugg_szoveg(kNevek, ures, halmaz{0}), "\xE2\x88\x85 -> A"},
      {fugg_szoveg(kNevek, ab, halmaz{2}, true), "A, B ->> C"},
      {fugg_szoveg(kNevek, ff{{}, {2}}), "\xE2\x88\x85 -> C"},
      {nevsor_latex(kNevek, ures), "$\\emptyset$"},
      {kapcsos_latex(kNevek, ab), "\\{A, B\\}"},
      {kapcsos_latex(kNevek, ures), "$\\emptyset$"},
      {fugg_latex(kNevek, ures, halmaz{0}), "$\\emptyset$ $\\rightarrow$ A"},
      {fugg_latex(kNevek, ab, halmaz{2}, true), "A, B $\\rightarrow\\!\\!\\!\\rightarrow$ C"},
  };
  for (const eset& e : esetek) EXPECT_EQ(e.kapott, e.vart);
}

}  // namespace
}  // namespace lossless
