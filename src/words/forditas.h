// Messages in the reader's language: English texts looked up in a
// catalogue, with numbered places for the values.
#ifndef LOSSLESS_FORDITAS_H_
#define LOSSLESS_FORDITAS_H_

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

enum nyelv { kAngol, kMagyar };  // language: English, Hungarian

// An English message that the catalogues translate. Made only by N_("..."),
// so that every message can be found in the sources by that mark (as
// `xgettext --keyword=N_` finds them) and none reaches `ford` unmarked.
struct forditando {
  const char* angol;  // English: the message and the catalogue's key
  explicit constexpr forditando(const char* a) : angol(a) {}
};

// Marks a string literal as a message; the gettext convention's name.
#define N_(szoveg) (::lossless::forditando(szoveg))

// The text `angol` (English, UTF-8) in language `ny`: the catalogue's
// translation, or the English itself when there is none.
const char* ford(nyelv ny, forditando angol);

// The Hungarian definite article for `ertek` as it is read aloud: "az"
// before a vowel, otherwise "a". A number is read as a number (az 1., az 5.,
// a 10., az 50., a 100., az 1000.); a name of capitals, or a capital
// followed by no letter (F1, BCNF), letter by letter (az F1, a BCNF); any
// other name as a word. Leading signs of quoting or markup ($ \ { " ( „)
// are passed over.
const char* nevelo(std::string_view ertek);  // article

// When `s` ends in "a(z) " or "A(z) " (not inside a word), puts the article
// of `ertek` there instead, capital as it was. ("nevelot tesz": puts the
// article)
void nevelot_tesz(std::string& s, std::string_view ertek);

// ford(ny, minta) with "{1}", "{2}", ... replaced by the values in order; a
// place written right after "a(z) " or "A(z) " gets the article that its
// value takes instead (nevelo).
std::string formaz(nyelv ny, forditando minta, const std::vector<std::string>& ertekek);
std::string formaz(nyelv ny, forditando minta,
                   std::initializer_list<std::string_view> ertekek);

// One entry of a compiled-in catalogue: the English key and its
// translation, both UTF-8.
struct bejegyzes {
  const char* angol;     // English
  const char* forditas;  // translation
};

// The Hungarian catalogue, generated from po/hu.po at build time: `db`
// entries in the order of the file.
extern const bejegyzes kMagyarKatalogus[];
extern const std::size_t kMagyarKatalogusDb;

}  // namespace lossless

#endif  // LOSSLESS_FORDITAS_H_
