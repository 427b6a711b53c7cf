// One candidate exercise: drawn for the wants asked, written in the input
// format, and held to the rules that make it worth giving out.
#ifndef LOSSLESS_JELOLT_H_
#define LOSSLESS_JELOLT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "feladat.h"
#include "gyartas.h"
#include "lezaras.h"
#include "veletlen.h"

namespace lossless {

// An exercise over the columns 0..n-1 (all of them attributes): its
// sub-schemas and its dependency lines, the functional ones first.
struct vazlat {                  // sketch
  std::uint32_t n = 0;           // attributes
  std::vector<halmaz> semak;     // sub-schemas
  std::vector<ff> fuggosegek;    // functional lines X -> Y
  std::vector<ff> tobberteku;    // multivalued lines X ->> Y
};

// Draws a candidate within the ranges of `b`, shaped towards its wants (the
// shape only makes them likely; the measurement decides). Returns false
// when the draw gave none (the caller draws again).
bool jelolt_sorsol(veletlen& v, const gyartas_beallitas& b, vazlat& ki);  // draw a candidate

// The names of the n attributes: A, B, C, ... or n words of the vocabulary
// of language `ny` drawn in a random order.
std::vector<std::string> nevek_sorsol(veletlen& v, std::uint32_t n, bool szavak,
                                      nyelv ny);  // draw names

// The exercise in the input format with `nevek` naming the columns: the
// sub-schemas, an empty line, the dependencies; with `tobb` false the
// multivalued lines are left out.
std::string bemenet_szoveg(const vazlat& v, const std::vector<std::string>& nevek,
                           bool tobb = true);  // input text

// Dependency `d` as a line of the input, "X->Y" or, when `tobb`, "X->>Y",
// with `nevek` naming the columns.
std::string sor_szoveg(const ff& d, bool tobb, const std::vector<std::string>& nevek);  // line text

// The exercise as the explainer's model, its columns named A, B, C, ...
// and its lines numbered as in its input; the dependency line `kihagy`
// (counted from 0, the functional ones first) is left out, and written to
// `cel` when that is given.
feladat modellje(const vazlat& v, std::size_t kihagy = ~std::size_t{0},
                 std::string* cel = nullptr);  // its model; goal

// Whether `v` keeps the cheap rules: sizes within the ranges of `b`, no
// trivial line, no sub-schema inside another, every attribute in a
// sub-schema.
bool alak_jo(const vazlat& v, const gyartas_beallitas& b);  // shape good

// Whether no dependency line of `v` follows from the others (a repeated
// line among them), by the explainer's implication test.
bool minoseg_jo(const vazlat& v);  // quality good

}  // namespace lossless

#endif  // LOSSLESS_JELOLT_H_
