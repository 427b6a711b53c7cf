// The operating system's calls that the output module is built on, defined
// once per platform in kimenet_posix.cc and kimenet_windows.cc. Each call
// does one thing to one file and decides nothing: which file gets the
// report, and whether it goes through a temporary file or in place, is
// decided in kimenet.cc, the same way on every platform.
#ifndef LOSSLESS_KIMENET_RENDSZER_H_
#define LOSSLESS_KIMENET_RENDSZER_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace lossless {

// An open file of the operating system: a HANDLE on Windows, a file
// descriptor elsewhere; kNincsLeiro when there is none.
#ifdef _WIN32
using leiro = void*;  // descriptor
inline const leiro kNincsLeiro =
    reinterpret_cast<leiro>(static_cast<std::intptr_t>(-1));  // no descriptor
#else
using leiro = int;                        // descriptor
inline constexpr leiro kNincsLeiro = -1;  // no descriptor
#endif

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

// What is at the output's path before the run writes anything, as
// `megvizsgal` finds it and `meglevot_nyit` brings up to date.
struct meglevo {           // the existing one
  bool van = false;        // exists: there is a file at the path
  bool szabalyos = false;  // regular: a file on a disk, not a device or a pipe
  azonosito azonossag;     // identity: which file it is
  // The file opened for writing, or kNincsLeiro while it is not open.
  leiro fajl = kNincsLeiro;
  // Its permission bits and owner (on POSIX; left 0 on Windows), which the
  // file that replaces it takes over.
  std::uint32_t bitek = 0;       // bits: the permission bits
  std::uint64_t tulajdonos = 0;  // owner: the user's number
  std::uint64_t csoport = 0;     // group: the group's number
};

// The directory part of `ut`, ending in its separator; empty for a bare name.
std::string konyvtar(const std::string& ut);  // directory

// The path that a chain of symbolic links starting at `ut` ends at: the file
// that gets written when `ut` is opened for writing, whether it exists yet or
// not. `ut` itself when it is no link, or when the chain is broken off by an
// error or is too long. Empty when the chain goes through a link to an open
// descriptor (/dev/stdout, /proc/self/fd/1), which names no directory to
// write in. On Windows, `ut` itself.
std::string vegpont(const std::string& ut);  // end point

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

// Whether the paths `a` and `b` both name one and the same FIFO, a pipe with
// a name whose opening for reading waits until a writer opens it. Always
// false on Windows, where no such file is opened by path.
bool kozos_fifo(const char* a, const char* b);  // a shared FIFO

// Opens the file at `ut` for reading; kNincsLeiro when it cannot be opened.
// With `var` false a FIFO opens at once, without waiting for a writer
// (Windows has no such wait and ignores `var`).
leiro olvasasra_nyit(const char* ut, bool var);  // open for reading; wait

// Finds out, without changing anything, what is at the output's path `ut`,
// into `m` (which starts empty). False when that cannot be told: an error
// other than there being no file at `ut`. POSIX only looks at the path;
// Windows finds out by opening the file for writing and leaves it open in
// m.fajl.
bool megvizsgal(const char* ut, meglevo& m);  // examine

// Sets `cel` to the path of the file that writing to `ut` reaches, the one a
// temporary file renamed over `cel` would replace: where a chain of links
// from `ut` ends, or on Windows the open file's own full path (for a new
// output, the full path of `ut`). False, with `cel` empty, when there is no
// such path to rename over: a link to an open descriptor (/dev/stdout), or
// a chain that no longer ends at the existing output `m`.
bool celt_keres(const char* ut, const meglevo& m, std::string& cel);  // find the target

// Opens the existing output at `cel` for writing, without changing it, into
// m.fajl (unless megvizsgal left it open there already), and takes m's
// identity, permission bits and owner from the file opened. Opening it shows
// that it may be written, as it must be for a run to replace it. False when
// it cannot be opened or its status cannot be read; m.fajl is then closed.
bool meglevot_nyit(const std::string& cel, meglevo& m);  // open the existing one

// Whether the existing output `m` at `cel` lies in a directory with the
// sticky bit (/tmp), where only the file's or the directory's owner may
// replace it, and this run is neither. Always false on Windows.
bool idegen_helyen(const std::string& cel, const meglevo& m);  // in a foreign place

// Creates a new, empty file for writing in the directory `hely` (a path
// ending in its separator, or empty for the current directory), under a
// name that no other run picks at the same time, and puts its path in `ut`.
// kNincsLeiro when it cannot be created; `tiltott` then tells whether it was
// refused for want of permission (a directory that may not be written, a
// read-only file system) rather than failing otherwise. On POSIX, from then
// until `orzes_vege`, a signal that ends the run removes the file first.
leiro ideiglenest_nyit(const std::string& hely, std::string& ut,
                       bool& tiltott);  // open a temporary file; refused

// Gives the new file `fajl` the permission bits of the existing output `m`
// and, where the system allows it, its owner; for an output that does not
// exist yet, 0666 less the umask. False when the permission bits cannot be
// set. Windows keeps nothing of the kind here and always gives true.
bool jogot_ad(leiro fajl, const meglevo& m);  // give the rights

// Opens the file at `ut` for writing, creating it when it does not exist and
// emptying it when it does; kNincsLeiro when it cannot be opened.
leiro irasra_nyit(const char* ut);  // open for writing

// Empties the file `fajl`, opened for writing and not yet written; false on
// an error.
bool kiurit(leiro fajl);  // empty

// Flushes the written file `fajl` to the disk; false on an error.
bool lemezre(leiro fajl);  // to the disk

// Moves the file at `honnan` over `hova` in one step, replacing any file
// there; false on an error.
bool atnevez(const std::string& honnan, const std::string& hova);  // rename

// Removes the file at `ut`, or nothing.
void torol(const std::string& ut);  // delete

// The temporary file is gone: a signal no longer needs to remove it.
void orzes_vege();  // end of guarding

}  // namespace rendszer
}  // namespace lossless

#endif  // LOSSLESS_KIMENET_RENDSZER_H_
