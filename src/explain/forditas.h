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

// ford(ny, minta) with "{1}", "{2}", ... replaced by the values in order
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
