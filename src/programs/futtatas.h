// The modes of lossless-explain, each run from the parsed command line, and
// what they share: the input file opened and standard output checked. Each
// returns the exit status and says on standard error what went wrong.
#ifndef LOSSLESS_FUTTATAS_H_
#define LOSSLESS_FUTTATAS_H_

#include <fstream>
#include <string>

#include "parancssor.h"

// Explains INPUT as text, JSON or LaTeX: 0, or 2 when a file fails.
int magyarazat_futtat(const parancs& p);  // run the explanation

// Judges the answers of --check on INPUT: 0 when every answer is correct, 1
// when any is not, 2 when a file cannot be read or written.
int valaszok_futtat(const parancs& p);  // run the answers

// Makes the exercises of --generate: 0 done, 2 conflicting wants, a failed
// search or a failed write.
int gyartas_futtat(const parancs& p);  // run the generator

// Judges every answer file in the class's folder on INPUT and writes the
// gradebook as CSV: 0, or 2 when INPUT or the folder cannot be read (a file
// that cannot be checked only gets its row with the reason).
int osztalyozas_futtat(const parancs& p);  // run the gradebook

// The whole file `fajl`, or false with errno set (a folder is EISDIR).
bool beolvas(const std::string& fajl, std::string& szoveg);  // read in

// Opens `nev` for reading as bytes; false (said on standard error) when it
// is a folder or cannot be opened.
bool bemenet_nyit(const std::string& nev, std::ifstream& be);  // open the input

// Flushes standard output; false (said on standard error) when that failed.
bool kimenet_rendben(const parancs& p);  // output all right

#endif  // LOSSLESS_FUTTATAS_H_
