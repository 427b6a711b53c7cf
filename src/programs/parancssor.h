// The command line of lossless-explain: one parser for every mode, the
// options of each mode in one table, the language of the program's own
// messages, and the usage texts.
#ifndef LOSSLESS_PARANCSSOR_H_
#define LOSSLESS_PARANCSSOR_H_

#include <cstdint>
#include <string>

#include "forditas.h"
#include "gyartas.h"
#include "kivitel.h"

// What the program is asked to do. Each mode is one row of kModok in
// lossless_explain.cc.
enum class mod : std::uint8_t {  // mode
  magyaraz,                      // explain an input (the default)
  ellenoriz,                     // --check: judge a student's answers
  gyart,                         // --generate: make exercises
  peldany,                       // --instance: a table of values tested and searched
  armstrong,                     // --armstrong: the input's Armstrong relation
  bizonyit,                      // --prove: a proof shown or checked, or a counterexample
  osztalyoz,                     // --gradebook: judge a class's answer files, one CSV row each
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
  bool van_ekvivalencia = false;            // --equivalent given
  std::string ekvivalencia;                 // --equivalent
  // Check.
  std::string valaszok;                     // --check: the answer file
  bool felfed = false;                      // --reveal
  // Gradebook.
  std::string tanulok_mappa;                // --gradebook: the folder of the students' answer files
  // Generate.
  lossless::gyartas_beallitas gyartas;      // the settings of the search
  bool van_kezdoertek = false;              // --seed given
  bool van_db = false;                      // --count given
  bool megoldasok = false;                  // --key
  std::string mappa;                        // --out
  // Tables of values and proofs.
  std::string tabla;                        // --instance: the table's file
  bool van_armstrong = false;               // --armstrong given
  std::string cel;                          // --prove (or --implies with --format csv)
  std::string bizonyitas;                   // --proof: a student's proof to check
  lossless::kivitel_beallitas kivitel;      // export: --questions, --category, --pass
  std::string cim;                          // --title: the sheet's title line
  std::string weblap = "lossless.html";     // --page: the page the links open
  bool van_weblap = false;                  // --page given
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
