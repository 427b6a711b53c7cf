// The sheet's questions of the kinds named (--questions) and the key's
// answers to them, each made by the export's question maker, so that a
// kind asks and is answered on paper as on a learning platform.
#ifndef LOSSLESS_GYARTAS_KERDES_H_
#define LOSSLESS_GYARTAS_KERDES_H_

#include <ostream>
#include <vector>

#include "gyartas.h"
#include "tesztkerdes.h"

namespace lossless {

// Exercise `g`'s questions of the kinds `fajtak`, in that order, as one
// LaTeX enumerate: on the sheet each open question with room under it;
// with `megoldasok` each question with its answer and the answer
// explained. A kind with no question on `g` is left out of both.
void fajta_kerdesek_ki(const gyartott& g, const std::vector<tesztkerdes_fajta>& fajtak,
                       nyelv ny, bool megoldasok,
                       std::ostream& out);  // the kinds' questions

}  // namespace lossless

#endif  // LOSSLESS_GYARTAS_KERDES_H_
