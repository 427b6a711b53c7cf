// Helpers shared by the unit tests, the fuzzers and the benchmark tools: one
// input run through the readers, and the two engines' verdicts on it.
#ifndef LOSSLESS_TEST_HELPERS_H_
#define LOSSLESS_TEST_HELPERS_H_

#include <string>
#include <vector>

#include "chase.h"
#include "input.h"
#include "tankonyvi.h"
#include "tabla.h"

namespace lossless {

// What the two readers make of one input ("beolvasas": reading in).
struct beolvasas {
  nevtar attributes;
  semak schemas;
  tabla tableau;
  fuggosegek deps;
  std::string echo;  // what they wrote to the report
};

// Every name of `t`, by column ("nevek": names).
std::vector<std::string> nevek(const nevtar& t);

// feltolt_oszlop, then feltolt_sor, on `text` ("beolvas": read in).
beolvasas beolvas(const std::string& text);

// The fast engine's verdict on `text`: vizsgal ("gyors": fast).
bool gyors_itelet(const std::string& text);  // "itelet": verdict

// The textbook chase's verdict on what was read into `b`, without limits
// ("tankonyvi": textbook). It may add columns to b.attributes.
bool tankonyvi_itelet(beolvasas& b);

// The textbook chase's verdict on `text`: the reference engine of the tests
// ("egyszeru": simple).
bool egyszeru_itelet(const std::string& text);

}  // namespace lossless

#endif  // LOSSLESS_TEST_HELPERS_H_
