// What the answer reader's two files share: words cut and compared, a
// number read, a line marked unreadable, and the question read. Only
// valasz_olvaso.cc and valasz_kerdes.cc include it.
#ifndef LOSSLESS_VALASZ_SZAVAK_H_
#define LOSSLESS_VALASZ_SZAVAK_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forditas.h"
#include "valasz_olvaso.h"

namespace lossless {

std::string_view vag(std::string_view s);               // trim: spaces, tabs and CRs at both ends
std::vector<std::string> szavak(std::string_view s);    // words: split at spaces and tabs
// Whether `szo` is one of `lista`, letter case aside.
bool egyik(const std::string& szo, std::initializer_list<const char*> lista);  // one of
int szam(std::string_view s);  // number: a positive whole number of up to 6 digits, or 0
// Marks `v` unreadable, with the reason.
void olvashatatlan(valasz& v, forditando minta, std::vector<std::string> ertekek);
// The form named by `szo` ("3NF", "bcnf", ...), with a Hungarian case
// ending "-ben", "-ban", "-et" or "-t" taken off; false when none.
bool forma_szo(std::string szo, normal_forma& ki);  // form word
// The question's kind and argument, from the text before the colon
// (`kerdes_szoveg`); unreadable, with the expected form, when it is none.
void kerdes_olvas(valasz& v);  // read the question

}  // namespace lossless

#endif  // LOSSLESS_VALASZ_SZAVAK_H_
