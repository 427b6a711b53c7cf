// The output module's calls to the operating system, one file per platform:
// kimenet_posix.cc and kimenet_windows.cc define them, kimenet.cc uses them.
#ifndef LOSSLESS_KIMENET_RENDSZER_H_
#define LOSSLESS_KIMENET_RENDSZER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "kimenet.h"

namespace lossless {
namespace rendszer {  // system

// Which file an open file is. Two open files are the same file when both
// are known and equal.
struct azonosito {           // identity
  bool ismert = false;       // known: not every kind of file has one on Windows
  std::uint64_t eszkoz = 0;  // device: the device, or the volume's serial number
  std::uint64_t szam = 0;    // number: the inode, or the file index
};

inline bool ugyanaz(const azonosito& a, const azonosito& b) {  // the same
  return a.ismert && b.ismert && a.eszkoz == b.eszkoz && a.szam == b.szam;
}

// The directory part of `ut`, ending in its separator; empty for a bare name.
std::string konyvtar(const std::string& ut);  // directory

// Reads up to `n` bytes into `hova`: how many, 0 at the end of the file, -1
// on an error.
long olvas(leiro fajl, char* hova, std::size_t n);  // read

// Writes all `n` bytes from `honnan`; false on an error.
bool ir(leiro fajl, const char* honnan, std::size_t n);  // write

// Closes `fajl` if it is open and leaves kNincsLeiro in it.
void bezar(leiro& fajl);  // close

// bezar, telling whether the close succeeded, as a file system may report a
// failed write only there. True for a file that was not open.
bool bezar_ellenorizve(leiro& fajl);  // close, checked

// The identity of the open file `fajl`; unknown when it has none.
azonosito azonosit(leiro fajl);  // identify

// Whatever a run sets up before it writes: on POSIX, a write beyond the
// limit on file sizes then fails, as on a full disk, rather than ending the
// process.
void elokeszit();  // prepare

// Opens the input at `ut` into f.bemenet; refuses (hiba::irasi) a FIFO that
// `kimenet_ut` names too, without waiting on it.
hiba nyit_be(const char* ut, const char* kimenet_ut, fajlok& f);  // open the input

// Opens the output at `ut`, which must not be the file `be`, as megnyit
// describes: f.kimenet, with f.ideiglenes and f.cel when a temporary file
// is written.
hiba nyit_ki(const char* ut, const azonosito& be, fajlok& f);  // open the output

// Flushes the written file `fajl` to the disk; false on an error.
bool lemezre(leiro fajl);  // to the disk

// Moves the file at `honnan` over `hova`; false on an error.
bool atnevez(const std::string& honnan, const std::string& hova);  // rename

// Removes the file at `ut`, or nothing.
void torol(const std::string& ut);  // delete

// The temporary file is gone: a signal no longer needs to remove it.
void orzes_vege();  // end of guarding

}  // namespace rendszer
}  // namespace lossless

#endif  // LOSSLESS_KIMENET_RENDSZER_H_
