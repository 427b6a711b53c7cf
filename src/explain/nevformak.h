// Other forms of a name, for spotting names that look alike but differ in
// bytes: letter case folded, invisible characters removed, and 8-bit text
// decoded into UTF-8.
#ifndef LOSSLESS_NEVFORMAK_H_
#define LOSSLESS_NEVFORMAK_H_

#include <optional>
#include <string>
#include <string_view>

namespace lossless {

// `name` with its upper-case letters made lower case: the ASCII letters and,
// in UTF-8, the accented Latin letters from U+00C0 to U+00DE and Hungarian's
// Ő and Ű. Other bytes stay as they are. ("kisbetus": lower-case)
std::string kisbetus(std::string_view name);

// Whether `name` holds a lower-case letter that kisbetus could have made
// from an upper-case one. Two different names with the same kisbetus form
// never both lack one, so where no name has one, no two names differ only
// in letter case. ("kisbetu van": has a lower-case letter)
bool kisbetu_van(std::string_view name);

// Whether `name` holds a character that cannot be seen: a tab, a carriage
// return, a vertical tab, a form feed, or (in UTF-8) a no-break space
// U+00A0, a narrow no-break space U+202F or a zero-width space U+200B.
// ("lathatatlan van": has an invisible one)
bool lathatatlan_van(std::string_view name);

// `name` without those characters and without spaces at its ends.
// ("lathatatlan nelkul": without the invisible ones)
std::string lathatatlan_nelkul(std::string_view name);

// The 8-bit encodings a file written outside UTF-8 is likely to be in.
enum kodolas { kWindows1250, kIso8859_2, kIso8859_1 };  // encoding
inline constexpr int kKodolasDb = 3;                    // number of encodings

// `name`, read as text in `k`, written in UTF-8; nothing when a byte has no
// character in `k`. ("dekodol": decode)
std::optional<std::string> dekodol(std::string_view name, kodolas k);

// The encodings in which the bytes `nyers` read as the UTF-8 text `utf8`,
// by name and joined with "/" (as "Windows-1250/ISO 8859-2"); empty when
// there is none. ("kodolasai": its encodings; "nyers": raw)
std::string kodolasai(std::string_view nyers, std::string_view utf8);

}  // namespace lossless

#endif  // LOSSLESS_NEVFORMAK_H_
