// The explanation written out: as one JSON object, as text, and as LaTeX.
#ifndef LOSSLESS_EXPLAIN_OUTPUT_H_
#define LOSSLESS_EXPLAIN_OUTPUT_H_

#include <ostream>
#include <string>
#include <string_view>

#include "explain.h"
#include "forditas.h"
#include "latex_vedett.h"

namespace lossless {

// Writes `m` to `out` as one JSON object (UTF-8, no line end): keys in a
// fixed order, messages and the verdict in language `ny`, names that are not
// valid UTF-8 written as Latin-1. A first look (`m.elso_pillantas`) has
// "first_look": true and none of the keys of what it leaves out: the
// tableau, steps, witness, counterexample, preservation and analyses, at
// the top and in each sub-schema.
void json_forma(const magyarazat& m, std::ostream& out, nyelv ny = kAngol);

// Writes `m` to `out` as text for people, in language `ny`, lines wrapped at
// 79 characters where they can be. `m` is no first look. ("szoveg forma":
// text form)
void szoveg_forma(const magyarazat& m, std::ostream& out, nyelv ny = kAngol);

// Writes `m` to `out` as a LaTeX fragment to paste into a worksheet, in
// language `ny`: a legend of the symbols and the rule, the sub-schemas and
// dependencies, the initial tableau, the steps as a numbered list, the final
// tableau and the verdict. The text is UTF-8, each name as lathato shows
// it, escaped by latex_vedett; the document needs \usepackage[T1]{fontenc},
// and nothing else beyond plain LaTeX. `m` is no first look.
void latex_forma(const magyarazat& m, std::ostream& out, nyelv ny = kAngol);

// What an unfinished input lacks, in language `ny`: a sentence, or the empty
// string when it lacks nothing.
std::string hiany_uzenet(const magyarazat& m, nyelv ny);

// Why the implication `e` was not tested (tesztelve is false), in language
// `ny`: a sentence.
std::string kovetkezmeny_hiba(const kovetkezmeny& e, nyelv ny);  // implication error

// The verdict's word in Hungarian, UTF-8: "veszteségmentes" or
// "nem veszteségmentes".
const char* itelet_szo(bool vesztesegmentes);

}  // namespace lossless

#endif  // LOSSLESS_EXPLAIN_OUTPUT_H_
