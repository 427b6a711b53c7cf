// Messages in the reader's language: English texts looked up in a
// catalogue, with numbered places for the values.
#ifndef LOSSLESS_FORDITAS_H_
#define LOSSLESS_FORDITAS_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

enum nyelv { kAngol, kMagyar };  // language: English, Hungarian

// The text `angol` (English, UTF-8) in language `ny`: the catalogue's
// translation, or `angol` itself when there is none. ("ford": translate)
const char* ford(nyelv ny, const char* angol);

// ford(ny, minta) with "{1}", "{2}", ... replaced by the values in order
// ("formaz": format; "minta": pattern; "ertekek": values).
std::string formaz(nyelv ny, const char* minta, const std::vector<std::string>& ertekek);
std::string formaz(nyelv ny, const char* minta,
                   std::initializer_list<std::string_view> ertekek);

}  // namespace lossless

#endif  // LOSSLESS_FORDITAS_H_
