// The command line of lossless-explain: one parser for every mode, the
// options of each mode in one table, the language of the program's own
// messages, and the usage texts.
#ifndef LOSSLESS_PARANCSSOR_H_
#define LOSSLESS_PARANCSSOR_H_

#include <cstdint>
#include <string>

#include "forditas.h"
#include "gyartas.h"

// What the program is asked to do. Each mode is one row of kModok in
// lossless_explain.cc.
enum class mod : std::uint8_t {  // mode
  magyaraz,                      // explain an input (the default)
  ellenoriz,                     // --check: judge a student's answers
  gyart,                         // --generate: make exercises
};

// Everything the command line says, for every mode.
struct parancs {                            // command
  mod m = mod::magyaraz;
  lossless::nyelv ny = lossless::kAngol;    // --lang, else the locale's
  std::string forma = "text";               // --format (--json)
  std::string bemenet;                      // input: the INPUT file
  // Explain.
  std::string kovetkezmeny;                 // --implies
  bool van_lezaras = false;                 // --closure given
  std::string lezaras;                      // --closure
  // Check.
  std::string valaszok;                     // --check: the answer file
  bool felfed = false;                      // --reveal
  // Generate.
  lossless::gyartas_beallitas gyartas;      // the settings of the search
  bool van_kezdoertek = false;              // --seed given
  bool megoldasok = false;                  // --key
  std::string mappa;                        // --out
};

// How reading the command line ended.
enum class olvasas : std::uint8_t {  // reading
  tovabb,                            // go on: run the mode
  sugo,                              // --help: show the mode's help
  verzio,                            // --version
  hiba,                              // a usage error, said in `uzenet`
};

// Reads the arguments into `p`. On a usage error returns olvasas::hiba
// with the message (in the program's language) in `uzenet`.
olvasas parancs_olvas(int argc, char** argv, parancs& p, std::string& uzenet);  // read the command

// The language the environment asks for: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty decides; Hungarian when it starts "hu".
lossless::nyelv helyi_nyelv();  // local language

// The usage of mode `m` after the word "Usage:", for a usage error; and its
// whole help, usage lines included.
const char* hasznalat(mod m);  // usage
const char* sugo(mod m);       // help

#endif  // LOSSLESS_PARANCSSOR_H_
