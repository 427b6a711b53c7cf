// The two files of a run: the input, and the report written so that a failed run loses nothing.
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

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

namespace lossless {

// leiro (descriptor): an open file of the operating system.
#ifdef _WIN32
using leiro = void*;  // a HANDLE
inline const leiro nincs_leiro = reinterpret_cast<leiro>(static_cast<std::intptr_t>(-1));  // no file (nincs = none)
#else
using leiro = int;
inline constexpr leiro nincs_leiro = -1;
#endif

// puffer (buffer): a stream buffer over one open file, used either for
// reading or for writing. A failed read or write is kept in `hibas` rather
// than lost in an end of file. (Deriving from std::streambuf is how the
// standard streams are put over a file of one's own.)
class puffer : public std::streambuf {
 public:
  leiro fajl = nincs_leiro;  // the file read or written (fajl = file)
  bool hibas = false;        // a read or a write failed (hibas = faulty)
  std::vector<char> tar;     // the buffer's storage (tar = store)

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;
};

// fajlok (files): everything a run has open.
struct fajlok {
  puffer bemenet;           // the input (bemenet = input)
  puffer kimenet;           // where the report goes: the temporary file or the output itself
  std::string ideiglenes;   // the temporary file's path; empty when writing in place (ideiglenes = temporary)
  std::string cel;          // the path the temporary file replaces (cel = target)
};

// hiba (error): why a run cannot go on.
enum class hiba {
  nincs,     // none
  bemeneti,  // the input cannot be opened or read (input error)
  irasi,     // the output cannot be written, or is the input itself (writing error)
};

// Opens the input at `bemenet_ut` and makes one read from it, then opens
// the output at `kimenet_ut` for the report (ut = path). On `hiba::nincs`
// the report can be written to `f.kimenet`; on an error nothing was created
// or changed, except that a partly opened `f` must still go to `elvet`.
// An input that cannot be opened or read is reported before anything about
// the output. A FIFO named as both is refused without opening it for
// reading, which would wait for a writer that never comes.
hiba megnyit(const char* bemenet_ut, const char* kimenet_ut, fajlok& f);

// Finishes a written report (lezar = close): flushes it to the disk and
// moves it in place of the output. False when any of that fails, or when a
// write failed earlier; the output is then left as it was before the run.
bool lezar(fajlok& f);

// Gives up the report (elvet = discard): closes both files and removes the
// temporary file, so that the output stays as it was before the run. Safe
// on a partly opened `f` and after `lezar`.
void elvet(fajlok& f);

// The path that a chain of symbolic links starting at `ut` ends at: the file
// that gets written when `ut` is opened for writing, whether it exists yet or
// not (vegpont = end point). `ut` itself when it is no link, or when the chain
// is broken off by an error or is too long. Empty when the chain goes through
// a link to an open descriptor (/dev/stdout, /proc/self/fd/1), which names
// no directory to write in.
std::string vegpont(const std::string& ut);

}  // namespace lossless

#endif  // LOSSLESS_KIMENET_H_
