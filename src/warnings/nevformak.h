// Names that look alike but differ in bytes: the other forms of a name
// (letter case folded, invisible characters removed, 8-bit text decoded into
// UTF-8, other names run together), and indexes of a name store's names by
// those forms, to find the name that another one looks like.
#ifndef LOSSLESS_NEVFORMAK_H_
#define LOSSLESS_NEVFORMAK_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input.h"

namespace lossless {

// `name` with its upper-case letters made lower case: the ASCII letters and,
// in UTF-8, the accented Latin letters from U+00C0 to U+00DE and Hungarian's
// Ő and Ű. Other bytes stay as they are.
std::string kisbetus(std::string_view name);

// Whether `name` holds a lower-case letter that kisbetus could have made
// from an upper-case one. Two different names with the same kisbetus form
// never both lack one, so where no name has one, no two names differ only
// in letter case.
bool kisbetu_van(std::string_view name);

// Whether `name` holds a character that cannot be seen: a tab, a carriage
// return, a vertical tab, a form feed, or (in UTF-8) a no-break space
// U+00A0, a narrow no-break space U+202F or a zero-width space U+200B.
bool lathatatlan_van(std::string_view name);

// `name` without those characters and without spaces at its ends.
std::string lathatatlan_nelkul(std::string_view name);

// The 8-bit encodings a file written outside UTF-8 is likely to be in.
enum kodolas { kWindows1250, kIso8859_2, kIso8859_1 };  // encoding
inline constexpr int kKodolasDb = 3;                    // number of encodings

// `name`, read as text in `k`, written in UTF-8; nothing when a byte has no
// character in `k`.
std::optional<std::string> dekodol(std::string_view name, kodolas k);

// The encodings in which the bytes `nyers` read as the UTF-8 text `utf8`,
// by name and joined with "/" (as "Windows-1250/ISO 8859-2"); empty when
// there is none.
std::string kodolasai(std::string_view nyers, std::string_view utf8);

// ---- The indexes.

// Indexes of the names of one name store by their other forms. Each index is
// built the first time it is asked, from the names the store holds then, so
// the store must not change its attributes after the first question, nor
// gain names after the first osszeragadt_nevek; it must outlive the indexes.
// Their representation is known only to nevformak.cc. ("hasonmas":
// look-alike)
struct hasonmas_allapot;  // look-alike state
struct hasonmas_torlo {   // deleter
  void operator()(hasonmas_allapot* p) const;
};
using hasonmasok = std::unique_ptr<hasonmas_allapot, hasonmas_torlo>;  // look-alikes

// New indexes over the names of `t`.
hasonmasok uj_hasonmasok(const nevtar& t);  // new look-alikes

// For a `name` that is no attribute: the first attribute whose kisbetus form
// is the same as `name`'s, so that the two differ only in letter case; nothing
// when there is none.
std::optional<std::uint32_t> kisbetus_par(hasonmas_allapot& h, std::string_view name);

// The first attribute that holds an invisible character and is `name` when
// written lathatatlan_nelkul; nothing when there is none. ("lathatatlan par":
// invisible twin)
std::optional<std::uint32_t> lathatatlan_par(hasonmas_allapot& h, std::string_view name);

// The attribute that `name` is in another encoding. When `name` is neither
// ASCII nor valid UTF-8: the attribute it decodes to in the first encoding
// (in kodolas order) where it decodes to one. Otherwise: the first attribute,
// neither ASCII nor valid UTF-8, that decodes to `name` in some encoding.
// Nothing when there is none.
std::optional<std::uint32_t> kodolasi_par(hasonmas_allapot& h, std::string_view name);

// Attributes that make up `name` when written one after another, with
// spaces or tabs allowed between them: two or more of them, in order, as
// they stand in `name` (one such split when there are several). Empty when there is no such split, or when finding
// one would take more than a few steps per byte of `name`. ("osszeragadt
// attributumok": attributes run together)
std::vector<std::string> osszeragadt_attributumok(hasonmas_allapot& h,
                                                  std::string_view name);

// The same split of the name of column `u` into the store's names of every
// column, attributes or not; empty also when no shorter name of the store
// starts that name.
std::vector<std::string> osszeragadt_nevek(hasonmas_allapot& h, std::uint32_t u);

// The first column passed here so far (`u` included) whose name has the same
// kisbetus form as column `u`'s: `u` itself when no column before it had
// that form, otherwise a column whose name differs from `u`'s only in letter
// case.
std::uint32_t kisbetus_elso(hasonmas_allapot& h, std::uint32_t u);

}  // namespace lossless

#endif  // LOSSLESS_NEVFORMAK_H_
