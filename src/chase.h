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

// The position of the first element of `names` equal to `name`, or -1. Kept
// as the design names it; the program itself finds a name's column with
// `nev_keres`, so only the unit tests call it.
int getindex(const std::vector<std::string>& names,
             const std::string& name);  // get index

// Runs the chase on `tableau`: whenever two rows agree on
// every left-side column of a dependency, their symbols in each right-side
// column become one symbol throughout that column ("a" wins over "b").
// Stops at the fixed point, or as soon as some row holds "a" in every
// attribute column. The names that occur only among the dependencies get
// columns of their own after the attribute columns, each row holding its
// own "b" symbol there; `tableau` keeps those columns on return. The verdict
// depends neither on the order of the rows, of the dependencies nor of the
// columns. Of `schemas` only its number of rows is used: the tableau holds
// its cells already. The parameter stays, as the design fixes the signature.
void szamol(tabla& tableau, const nevtar& attributes, const fuggosegek& deps,
            const semak& schemas);  // compute

// Whether some row of the first `rows` rows holds no "b" cell among the
// columns 0..columns-1. False when there are no rows or no columns.
bool mentes(const tabla& tableau, int columns, int rows);  // free, as in loss-free

// The whole check of one input: reads both sections
// from `input`, echoing them to `output` (feltolt_oszlop, then feltolt_sor),
// runs the chase and returns the verdict (true: lossless). A read error
// shows in `input.bad()` and a write error in `output`'s state; the caller
// looks at both.
bool vizsgal(std::istream& input, std::ostream& output);  // examine

}  // namespace lossless

#endif  // LOSSLESS_CHASE_H_
