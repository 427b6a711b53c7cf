// Why, said once for every form and program: why an analysis is not
// determined, and why a dependency breaks a normal form.
#ifndef LOSSLESS_INDOKLAS_H_
#define LOSSLESS_INDOKLAS_H_

#include <string>
#include <vector>

#include "forditas.h"
#include "lezaras.h"
#include "normal_forma.h"

namespace lossless {

// Why `h` is not determined, as a clause in language `ny`: "not determined:
// more than 1000 candidate keys", or only "not determined" for no known
// reason; empty when `h` is determined.
std::string nem_dontott_szoveg(const meghatarozas& h, nyelv ny);  // not determined, as text

// The same as a sentence of its own (the answer checker's feedback), as a
// pattern and the values of its places.
forditando nem_dontott_mondat(const meghatarozas& h);             // not determined, a sentence
std::vector<std::string> nem_dontott_ertekek(const meghatarozas& h);  // its values

// Why `s` breaks its form, in plain words, with `nevek` naming the columns
// as the text form shows them: "B is not a superkey", "A is part of a key,
// and C is not part of any key".
std::string sertes_indok(const sertes& s, const std::vector<std::string>& nevek,
                         nyelv ny);  // the violation's reason

}  // namespace lossless

#endif  // LOSSLESS_INDOKLAS_H_
