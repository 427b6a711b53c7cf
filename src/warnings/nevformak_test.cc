// Tests of the other forms of a name (letter case, invisible characters,
// 8-bit encodings) and of the indexes that find a name's look-alike among
// the names of a store.
#include "nevformak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace lossless {
namespace {

// Two different names with the same lower-case form never both lack a
// lower-case letter, which lets the warnings skip the letter-case forms.
TEST(NameForms, LowerCaseLetters) {
  struct Case {
    const char* name;
    bool lower;  // has a lower-case letter
  };
  const Case cases[] = {
      {"", false},         {"AB12_", false}, {"Ab", true}, {"\xC3\x89", false},  // É
      {"\xC3\xA9", true},                                                        // é
      {"\xC3\xB7", false},  // ÷, not a letter
      {"\xC5\x90", false},  // Ő
      {"\xC5\x91", true},   // ő
      {"\xC5\xB1", true},   // ű
      {"\xA9", false},      // a byte of another encoding
  };
  for (const Case& c : cases) EXPECT_EQ(kisbetu_van(c.name), c.lower) << c.name;
  const char* alike[][2] = {{"AB", "Ab"},
                            {"\xC3\x89V", "\xC3\xA9V"},
                            {"\xC5\xB0", "\xC5\xB1"}};  // same lower-case form
  for (const auto& p : alike) {
    ASSERT_EQ(kisbetus(p[0]), kisbetus(p[1]));
    EXPECT_TRUE(kisbetu_van(p[0]) || kisbetu_van(p[1])) << p[0];
  }
}

TEST(NameForms, CaseInvisibleCharactersAndEncodings) {
  EXPECT_EQ(kisbetus("AbC \xC3\x89\xC3\x96\xC5\x90\xC5\xB0\xC3\x97"),
            "abc \xC3\xA9\xC3\xB6\xC5\x91\xC5\xB1\xC3\x97");  // ÉÖŐŰ×
  EXPECT_TRUE(
      lathatatlan_van("a\xE2\x80\x8B"
                      "b"));
  EXPECT_FALSE(lathatatlan_van("a b"));
  EXPECT_EQ(lathatatlan_nelkul("\tA\xC2\xA0"), "A");
  // ő is F5 in Latin-2 and Windows-1250, õ in Latin-1; Š is 8A only in 1250.
  EXPECT_EQ(dekodol("\xF5", kIso8859_2), "\xC5\x91");
  EXPECT_EQ(dekodol("\xF5", kIso8859_1), "\xC3\xB5");
  EXPECT_EQ(dekodol("\x8A", kWindows1250), "\xC5\xA0");
  EXPECT_EQ(dekodol("\x8A", kIso8859_2), std::nullopt);
  EXPECT_EQ(dekodol("\x81", kWindows1250), std::nullopt);
  EXPECT_EQ(kodolasai("\xF5", "\xC5\x91"), "Windows-1250/ISO 8859-2");
  EXPECT_EQ(kodolasai("\xA9", "\xC5\xA0"), "ISO 8859-2");
  EXPECT_EQ(kodolasai("x", "y"), "");
}

// A store with the attributes `attr`, put in the core's order, then the
// names `other` met only in dependencies.
nevtar store(std::vector<std::string> attr, const std::vector<std::string>& other) {
  std::sort(attr.begin(), attr.end(), [](const std::string& x, const std::string& y) {
    return kisebb_teljes(x, y);
  });
  nevtar t;
  for (const std::string& a : attr) nev_felvesz(t, a);
  t.attributumok = static_cast<std::uint32_t>(attr.size());
  for (const std::string& o : other) nev_felvesz(t, o);
  return t;
}

TEST(LookAlikes, TheAttributeANameLooksLike) {
  const nevtar t =
      store({"Age", "CITY", "K\xF3r", "N\xC3\xA9v", "Name", "Zip\xC2\xA0"}, {});
  hasonmasok h = uj_hasonmasok(t);
  const auto name = [&](std::optional<std::uint32_t> c) {
    return c ? std::string(nev(t, *c)) : std::string("(none)");
  };
  struct Case {
    const char* name;
    std::string kisbetus, lathatatlan, kodolasi;  // the twin of each kind
  };
  const Case cases[] = {
      {"name", "Name", "(none)", "(none)"},
      {"AGE", "Age", "(none)", "(none)"},    // looked for among those with lower case
      {"city", "CITY", "(none)", "(none)"},  // and among those without
      {"Zip", "(none)", "Zip\xC2\xA0", "(none)"},
      {"K\xC3\xB3r", "(none)", "(none)",
       "K\xF3r"},  // the attribute 8-bit, the name UTF-8
      {"N\xE9v", "(none)", "(none)", "N\xC3\xA9v"},  // and the other way round
      {"Other", "(none)", "(none)", "(none)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(name(kisbetus_par(*h, c.name)), c.kisbetus) << c.name;
    EXPECT_EQ(name(lathatatlan_par(*h, c.name)), c.lathatatlan) << c.name;
    EXPECT_EQ(name(kodolasi_par(*h, c.name)), c.kodolasi) << c.name;
  }
}

TEST(LookAlikes, NamesRunTogether) {
  const nevtar t = store({"A", "B", "CD", "ACD", "XY"}, {"X", "Y"});
  hasonmasok h = uj_hasonmasok(t);
  using parts = std::vector<std::string>;
  EXPECT_EQ(osszeragadt_attributumok(*h, "AB"), (parts{"A", "B"}));
  EXPECT_EQ(osszeragadt_attributumok(*h, "A \tB"), (parts{"A", "B"}));
  EXPECT_EQ(osszeragadt_attributumok(*h, "BCDA"), (parts{"B", "CD", "A"}));
  EXPECT_EQ(osszeragadt_attributumok(*h, "ACDB"), (parts{"ACD", "B"}));
  EXPECT_EQ(osszeragadt_attributumok(*h, "XY"), parts{});  // X and Y are no attributes
  EXPECT_EQ(osszeragadt_attributumok(*h, "ABZ"), parts{});
  // Among every name of the store: "ACD" is "A" and "CD", "XY" is "X" and
  // "Y"; "CD" starts with no shorter name.
  const auto column = [&](const char* n) {
    return static_cast<std::uint32_t>(nev_keres(t, n));
  };
  EXPECT_EQ(osszeragadt_nevek(*h, column("ACD")), (parts{"A", "CD"}));
  EXPECT_EQ(osszeragadt_nevek(*h, column("XY")), (parts{"X", "Y"}));
  EXPECT_EQ(osszeragadt_nevek(*h, column("CD")), parts{});
}

TEST(LookAlikes, TheFirstNameInLetterCase) {
  const nevtar t = store({"Ab", "AB", "ab", "C"}, {});
  hasonmasok h = uj_hasonmasok(t);
  const auto column = [&](const char* n) {
    return static_cast<std::uint32_t>(nev_keres(t, n));
  };
  EXPECT_EQ(kisbetus_elso(*h, column("ab")), column("ab"));
  EXPECT_EQ(kisbetus_elso(*h, column("C")), column("C"));
  EXPECT_EQ(kisbetus_elso(*h, column("AB")), column("ab"));
  EXPECT_EQ(kisbetus_elso(*h, column("Ab")), column("ab"));
}

}  // namespace
}  // namespace lossless
