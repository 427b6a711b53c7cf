// Text made safe for LaTeX, for every writer of the LaTeX form.
#ifndef LOSSLESS_LATEX_VEDETT_H_
#define LOSSLESS_LATEX_VEDETT_H_

#include <string>
#include <string_view>

namespace lossless {

// `szoveg` (UTF-8) as LaTeX text: the characters special to LaTeX (\ { } $
// & # ^ _ ~ % and < > | ") written as commands or escaped; "{}" put inside
// the pairs the T1 fonts would set as one sign (-- `` '' ,, !` ?`); the
// arrows and the empty-set sign as math; the other characters that pdflatex
// sets with \usepackage[T1]{fontenc} (Latin-1 and Latin-2 letters among
// them) as they are, and every other code point as \texttt{U+03B1}. Bytes
// that start no UTF-8 character stay as they are. ("latex vedett":
// LaTeX-protected)
std::string latex_vedett(std::string_view szoveg);

}  // namespace lossless

#endif  // LOSSLESS_LATEX_VEDETT_H_
