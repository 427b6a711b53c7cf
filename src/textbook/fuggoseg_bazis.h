// The dependency basis of a set of columns under functional and
// multivalued dependencies (Beeri), and what it shows about the
// decomposition without a chase: a multivalued dependency that changes
// nothing, and a split of the sub-schemas in two whose common columns
// do not separate them, with a two-row counterexample.
#ifndef LOSSLESS_FUGGOSEG_BAZIS_H_
#define LOSSLESS_FUGGOSEG_BAZIS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "feladat.h"
#include "suru_tabla.h"

namespace lossless {

// Whether `f` holds in every relation over `oszlop_db` columns: a
// functional one whose right side lies within its left side, a multivalued
// X ->> Y with Y within X or X and Y covering every column.
bool trivialis(const fuggoseg& f, std::size_t oszlop_db);

// The dependencies of `f` but the trivial multivalued ones, in line order:
// what the chase needs to apply. (A trivial functional one is kept: it
// changes nothing either, but costs no more than its key.) The list is
// filtered in place: pass a temporary to keep one copy in memory.
std::vector<fuggoseg> nem_trivialisak(std::vector<fuggoseg> f,
                                      std::size_t oszlop_db);  // not trivial ones

// The dependency basis of X: the columns outside X cut into blocks, each
// the least set Y with X ->> Y implied. A functional dependency V -> Z
// counts as V ->> A for each A of Z. `blokk[c]` is the block of column c,
// -1 for the columns of X.
struct bazis {                  // basis
  std::vector<int> blokk;       // block per column
  int blokk_db = 0;             // number of blocks
};
bazis bazis_szamol(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                   const std::vector<char>& x);  // compute the basis

// A block of `b` (the basis of x) holding columns of both s1 and s2 outside
// x, or -1 (all three marked per column). With none, x ->> (s1 - x) holds
// in s1 ∪ s2, so that its two projections join back without loss.
int kettevagott(const bazis& b, const std::vector<char>& s1, const std::vector<char>& s2,
                const std::vector<char>& x);  // cut in two

// A split of the sub-schemas in two that loses information: the first
// group (`elso[i]` for sub-schema i), the columns both groups hold (`kozos`)
// and a block of the basis of `kozos` that holds attributes of both sides
// (`blokk`).
struct vagas {
  std::vector<char> elso;       // first group, per sub-schema
  oszlop_vektor kozos;          // common columns
  oszlop_vektor blokk;          // the block the split cuts
};

// Looks for such a split among every split in two of at most
// `max_reszsema` sub-schemas; returns whether one was found. Exact for two
// sub-schemas; a decomposition that loses information can still pass every
// split.
bool vesztes_vagas(const feladat& f, std::size_t max_reszsema, vagas& v);  // lossy split

// The line numbers of the sub-schemas in the split's first group, as the
// output forms show them: "1, 3".
std::string elso_csoport_sorai(const feladat& f, const vagas& v);  // first group's lines

// The counterexample of a split, as a relation over the exercise's columns:
// row 1 holds "b" on the block's columns outside the first group, row 2 on
// those inside it, both "a" everywhere else. It satisfies every dependency;
// each sub-schema's projection holds its "a" symbols; neither row is all
// "a" on the attributes.
suru_tabla vagas_ellenpelda(const feladat& f, const vagas& v);  // counterexample

}  // namespace lossless

#endif  // LOSSLESS_FUGGOSEG_BAZIS_H_
