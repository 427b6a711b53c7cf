// The lossless-join test: the chase over the tableau, the verdict, and the
// whole check of one input.
#ifndef LOSSLESS_CHASE_H_
#define LOSSLESS_CHASE_H_

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "input.h"
#include "tabla.h"

namespace lossless {

// The position of the first element of `names` equal to `name`, or -1.
int getindex(const std::vector<std::string>& names, const std::string& name);

// Runs the chase on `tableau` ("szamol": compute): whenever two rows agree on
// every left-side column of a dependency, their symbols in each right-side
// column become one symbol throughout that column ("a" wins over "b").
// Stops at the fixed point, or as soon as some row holds "a" in every
// attribute column. The names that occur only among the dependencies get
// columns of their own after the attribute columns, each row holding its
// own "b" symbol there; `tableau` keeps those columns on return. The verdict
// depends neither on the order of the rows, of the dependencies nor of the
// columns.
void szamol(tabla& tableau, const nevtar& attributes, const fuggosegek& deps,
            const semak& schemas);

// Whether some row of the first `rows` rows holds no "b" cell among the
// columns 0..columns-1 ("mentes": free, as in loss-free). False when there
// are no rows or no columns.
bool mentes(const tabla& tableau, int columns, int rows);

// The whole check of one input ("vizsgal": examine): reads both sections
// from `input`, echoing them to `output` (feltolt_oszlop, then feltolt_sor),
// runs the chase and returns the verdict (true: lossless). A read error
// shows in `input.bad()` and a write error in `output`'s state; the caller
// looks at both.
bool vizsgal(std::istream& input, std::ostream& output);

}  // namespace lossless

#endif  // LOSSLESS_CHASE_H_
