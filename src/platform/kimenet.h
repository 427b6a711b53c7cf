// A run's files: the input, and a report that a failed run never leaves half written.
//
// A regular output file is replaced whole or not at all: the report goes to a
// temporary file beside it, which is renamed over the output only once the
// whole report is written and flushed. An output that is not a regular file
// (a device, a pipe) is written directly, and so is a writable output whose
// directory does not let a temporary file be made. The same file named as
// both input and output is refused, whatever kind of file it is, before
// anything is written.
#ifndef LOSSLESS_KIMENET_H_
#define LOSSLESS_KIMENET_H_

#include <streambuf>
#include <string>
#include <vector>

#include "kimenet_rendszer.h"

namespace lossless {

// A stream buffer over one open file, used either for reading or for
// writing. A failed read or write is kept in `hibas` rather than lost in an
// end of file. (Deriving from std::streambuf is how the standard streams
// are put over a file of one's own.)
class puffer : public std::streambuf {  // buffer
 public:
  leiro fajl = kNincsLeiro;  // file: the one read or written
  bool hibas = false;        // faulty: a read or a write failed
  std::vector<char> tar;     // store: the buffer's storage

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;
};

// Everything a run has open.
struct fajlok {    // files
  puffer bemenet;  // input
  puffer kimenet;  // output: the temporary file or the output itself
  // The temporary file's path; empty when writing in place.
  std::string ideiglenes;  // temporary
  std::string cel;         // target: the path the temporary file replaces
};

// Why a run cannot go on.
enum class hiba {  // error
  nincs,           // none
  bemeneti,        // input error: the input cannot be opened or read
  irasi,           // writing error: the output cannot be written, or is the input
};

// Opens the input at `bemenet_ut` and makes one read from it, then opens
// the output at `kimenet_ut` for the report. On `hiba::nincs`
// the report can be written to `f.kimenet`; on an error nothing was created
// or changed, except that a partly opened `f` must still go to `elvet`.
// An input that cannot be opened or read is reported before anything about
// the output. A FIFO named as both is refused without opening it for
// reading, which would wait for a writer that never comes.
hiba megnyit(const char* bemenet_ut, const char* kimenet_ut, fajlok& f);  // open

// Finishes a written report: flushes it to the disk and
// moves it in place of the output. False when any of that fails, or when a
// write failed earlier; the output is then left as it was before the run.
bool veglegesit(fajlok& f);  // finalise

// Gives up the report: closes both files and removes the
// temporary file, so that the output stays as it was before the run. Safe
// on a partly opened `f` and after `veglegesit`.
void elvet(fajlok& f);  // discard

}  // namespace lossless

#endif  // LOSSLESS_KIMENET_H_
