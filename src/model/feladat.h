// The input as the explainer sees it: the core's reading, with `X->>Y` lines
// taken as multivalued dependencies and the columns in the order written.
#ifndef LOSSLESS_FELADAT_H_
#define LOSSLESS_FELADAT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "input.h"
#include "megjegyzes.h"
#include "oszlop_vektor.h"

namespace lossless {

// Columns (oszlop_t) are counted from 0: first the attributes (the names of
// the sub-schemas) in order of first appearance, line by line, as textbooks
// number them, then the names met only in
// dependencies, in the order they first appear.

// One sub-schema line: its names as columns, in line order, repeats kept.
struct reszsema {                // sub-schema
  int sor = 0;                   // line: 1-based line number
  oszlop_vektor nevek;           // names
};

// One dependency line: X -> Y, or X ->> Y when it is multivalued.
struct fuggoseg {               // dependency
  int sor = 0;                  // line
  bool tobberteku = false;      // multivalued
  oszlop_vektor bal;            // left side, in line order, repeats kept
  oszlop_vektor jobb;           // right side
};

struct feladat {                          // exercise
  std::vector<std::string> oszlopok;      // columns: each column's name
  std::size_t attributumok = 0;           // attributes: how many columns are attributes
  std::vector<reszsema> reszsemak;        // sub-schemas, in line order
  std::vector<fuggoseg> fuggosegek;       // dependencies, in line order
  bool van_tobberteku = false;            // has a multivalued dependency
};

// What the model notes of the dependency lines while the core reads them:
// where the first one is, and which of them are multivalued. The reading's
// recorder (rogzito) fills it line by line with fugg_sor_jegyez. ("fugg sorok":
// dependency lines)
struct fugg_sorok {
  int elso = 0;                  // first: the first dependency line's number among the
                                 // lines read (comments left out), 0 when none
  std::vector<bool> tobberteku;  // multivalued: per dependency line, in line order
  const sor_terkep* terkep = nullptr;  // map: where the lines read stand in the file
};

// Notes the non-empty dependency line `line`, which is line `sor` of the
// file, in `s`, and returns whether the model reads it as a multivalued
// dependency, that is whether tobberteku_sor holds for it.
bool fugg_sor_jegyez(fugg_sorok& s, int sor, std::string_view line);

// Builds the exercise from what the core's readers read: `nevek`, `schemas`
// and `deps` as feltolt_oszlop and feltolt_sor left them, and `sorok` as the
// observer of that reading noted the dependency lines. A multivalued line's
// first right-side name loses the ">" that the core's reading keeps; a name
// met only that way is added to `nevek`.
feladat feladat_epit(nevtar& nevek, const semak& schemas, const fuggosegek& deps,
                     const fugg_sorok& sorok);

// The dependencies as the chase works through them: each side without its
// repeated names (the first of each kept, in line order). The chase comes
// to the same tableau and steps through either list, but a side written
// with a name a million times would cost it a million comparisons in each
// pass; the model's own `fuggosegek` keep every name as the line wrote it,
// for the explanation to show.
std::vector<fuggoseg> ismetles_nelkul(const std::vector<fuggoseg>& fuggosegek);

// A dependency line's reading as a multivalued dependency: `f` is what the
// core's splitting made of a line written `X->>Y`; the first right-side name
// loses its leading ">" and the spaces after it (kacsa_nelkul), and is left
// out when nothing remains.
void tobberteku_olvasat(fuggtype& f);

// Whether `line`'s first "-" starts the arrow "->>".
bool tobberteku_sor(std::string_view line);  // multivalued line

// The first right-side name of a line written `X->>Y`, as the core's
// splitting keeps it, without its leading ">" (the arrow's last character)
// and the spaces that the core's trimming left after that. `name` must start
// with ">". This is the one place that takes the ">" off: the model, the
// warnings and the implication test all read a multivalued right side
// through it.
std::string_view kacsa_nelkul(std::string_view name);

}  // namespace lossless

#endif  // LOSSLESS_FELADAT_H_
