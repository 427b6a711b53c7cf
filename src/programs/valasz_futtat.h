// lossless-explain --check: a student's answers judged against the input.
#ifndef LOSSLESS_VALASZ_FUTTAT_H_
#define LOSSLESS_VALASZ_FUTTAT_H_

#include <istream>
#include <string>

#include "forditas.h"

// How --check writes its answers.
struct valasz_beallitas {      // answer settings
  std::string fajl;            // file: the answers
  bool json = false;           // as JSON rather than text
  bool felfed = false;         // reveal the expected answers
  lossless::nyelv ny = lossless::kAngol;  // language
};

// Reads the answers of `b.fajl`, judges them on `input` (the file
// `input_nev`, already open) and writes them to standard output. Returns
// the exit status: 0 when every answer is correct, 1 when any is not, 2
// when a file cannot be read or written (said on standard error).
int valaszok_futtat(const valasz_beallitas& b, std::istream& input,
                    const std::string& input_nev);  // run the answers

#endif  // LOSSLESS_VALASZ_FUTTAT_H_
