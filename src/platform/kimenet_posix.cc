// The output module's system calls on POSIX systems.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kimenet_rendszer.h"

namespace lossless {
namespace rendszer {

namespace {

// The temporary file's path, for a run stopped by a signal to remove
// before it ends; empty when there is none.
char orzott[4096];  // guarded

extern "C" void takarit(int jel) {  // clean up, on signal `jel`
  if (orzott[0] != '\0') ::unlink(orzott);
  ::signal(jel, SIG_DFL);
  ::raise(jel);
}

// Has the signals that end a run remove the temporary file `ut` first.
// A signal that is ignored (as under nohup) stays ignored.
void orzes(const std::string& ut) {  // guarding
  if (ut.size() >= sizeof orzott) return;
  std::memcpy(orzott, ut.c_str(), ut.size() + 1);
  struct sigaction uj {};  // new: the new action
  uj.sa_handler = takarit;
  sigemptyset(&uj.sa_mask);
  for (const int jel : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {  // signal
    struct sigaction regi {};                                 // old: the old action
    if (::sigaction(jel, nullptr, &regi) == 0 && regi.sa_handler != SIG_IGN) {
      ::sigaction(jel, &uj, nullptr);
    }
  }
}

azonosito allapot_azonosito(const struct stat& st) {  // identity from a status
  azonosito a;
  a.ismert = true;
  a.eszkoz = static_cast<std::uint64_t>(st.st_dev);
  a.szam = static_cast<std::uint64_t>(st.st_ino);
  return a;
}

// Opens the output where it is, creating or emptying it.
hiba kozvetlen(const char* ut, const azonosito& be, fajlok& f) {  // directly
  f.kimenet.fajl = ::open(ut, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (f.kimenet.fajl < 0) return hiba::irasi;
  // The file opened is the one compared, should the path have changed.
  return ugyanaz(azonosit(f.kimenet.fajl), be) ? hiba::irasi : hiba::nincs;
}

// The open output `fajl` itself, emptied, takes the report.
hiba helyben(fajlok& f, leiro fajl) {  // in place
  f.kimenet.fajl = fajl;
  return ::ftruncate(fajl, 0) == 0 ? hiba::nincs : hiba::irasi;
}

// Sets f.cel to the file that a chain of links from `ut` ends at, the one
// to replace. False, with f.cel empty, when there is no such place for a
// temporary file: a path to an open descriptor (/dev/stdout), or a chain
// that no longer ends at the existing output `st`.
bool cel_megvan(const char* ut, bool van, const struct stat& st,
                fajlok& f) {  // target found
  f.cel = vegpont(ut);
  struct stat celnal;  // at the target
  if (f.cel.empty() ||
      (van && (::stat(f.cel.c_str(), &celnal) != 0 ||
               !ugyanaz(allapot_azonosito(celnal), allapot_azonosito(st))))) {
    f.cel.clear();
    return false;
  }
  return true;
}

// Opens the existing output at `cel` for writing, without changing it, which
// shows that it may be written, as it must be for the run to replace it.
// Puts it in `meglevo` and its status in `st`.
hiba meglevot_nyit(const std::string& cel, const azonosito& be, struct stat& st,
                   leiro& meglevo) {  // open the existing one
  meglevo = ::open(cel.c_str(), O_WRONLY | O_CLOEXEC);
  if (meglevo < 0) return hiba::irasi;
  struct stat nyitott;  // opened: of the file opened
  if (::fstat(meglevo, &nyitott) != 0 || ugyanaz(allapot_azonosito(nyitott), be)) {
    bezar(meglevo);
    return hiba::irasi;
  }
  st = nyitott;
  return hiba::nincs;
}

// Whether the output `st` at `cel` lies in a directory with the sticky bit
// (/tmp) where only the file's or the directory's owner may replace it, and
// this run is neither.
bool idegen_ragados(const std::string& cel, const struct stat& st) {  // foreign, sticky
  const std::string hol = konyvtar(cel);                              // where
  struct stat kt;                                                     // of the directory
  return ::stat(hol.empty() ? "." : hol.c_str(), &kt) == 0 && (kt.st_mode & S_ISVTX) &&
         ::geteuid() != 0 && st.st_uid != ::geteuid() && kt.st_uid != ::geteuid();
}

// An output owned by someone else stays theirs where the system allows it.
void tulajt_tart(leiro fajl, const struct stat& st) {  // keep the owner
  if (st.st_uid == ::geteuid() && st.st_gid == ::getegid()) return;
  if (::fchown(fajl, st.st_uid, st.st_gid) != 0) {
    (void)!::fchown(fajl, static_cast<uid_t>(-1), st.st_gid);
  }
}

// Makes the temporary file beside f.cel with permission bits `mod`, or,
// where the directory may not be written, writes the output in place: the
// open existing output `meglevo`, or a new file at `ut`.
hiba ideiglenest_nyit(const char* ut, bool van, const struct stat& st, mode_t mod,
                      leiro meglevo, fajlok& f) {          // open the temporary file
  std::string nev = konyvtar(f.cel) + ".lossless-XXXXXX";  // name
  f.kimenet.fajl = ::mkstemp(nev.data());
  if (f.kimenet.fajl >= 0) {
    f.ideiglenes = nev;
    orzes(nev);
    // The permission bits come last, as a change of owner clears some.
    if (van) tulajt_tart(f.kimenet.fajl, st);
    bezar(meglevo);
    return ::fchmod(f.kimenet.fajl, mod) == 0 ? hiba::nincs : hiba::irasi;
  }
  if (errno != EACCES && errno != EPERM && errno != EROFS) {
    bezar(meglevo);
    return hiba::irasi;
  }
  if (van) return helyben(f, meglevo);
  f.kimenet.fajl = ::open(ut, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return f.kimenet.fajl < 0 ? hiba::irasi : hiba::nincs;
}

}  // namespace

std::string konyvtar(const std::string& ut) {
  const std::string::size_type vege = ut.rfind('/');  // end
  return vege == std::string::npos ? std::string() : ut.substr(0, vege + 1);
}

long olvas(leiro fajl, char* hova, std::size_t n) {
  for (;;) {
    const ssize_t kapott = ::read(fajl, hova, n);  // received
    if (kapott >= 0 || errno != EINTR) return static_cast<long>(kapott);
  }
}

bool ir(leiro fajl, const char* honnan, std::size_t n) {
  while (n > 0) {
    const ssize_t irt = ::write(fajl, honnan, n);  // written
    if (irt < 0 && errno == EINTR) continue;
    if (irt <= 0) return false;
    honnan += irt;
    n -= static_cast<std::size_t>(irt);
  }
  return true;
}

void bezar(leiro& fajl) {
  if (fajl >= 0) ::close(fajl);
  fajl = kNincsLeiro;
}

bool bezar_ellenorizve(leiro& fajl) {
  const bool jo = fajl < 0 || ::close(fajl) == 0;  // good
  fajl = kNincsLeiro;
  return jo;
}

azonosito azonosit(leiro fajl) {
  struct stat st;
  return ::fstat(fajl, &st) == 0 ? allapot_azonosito(st) : azonosito{};
}

void elokeszit() { ::signal(SIGXFSZ, SIG_IGN); }

hiba nyit_be(const char* ut, const char* kimenet_ut, fajlok& f) {
  // Opening a FIFO for reading waits for a writer: when the output is that
  // same FIFO, the writer would be this run, so decide on the paths first.
  // Opening without waiting still tells whether the input could be opened.
  struct stat be, ki;  // input, output
  if (::stat(ut, &be) == 0 && S_ISFIFO(be.st_mode) && ::stat(kimenet_ut, &ki) == 0 &&
      ugyanaz(allapot_azonosito(be), allapot_azonosito(ki))) {
    leiro proba = ::open(ut, O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // trial
    if (proba < 0) return hiba::bemeneti;
    bezar(proba);
    return hiba::irasi;
  }
  f.bemenet.fajl = ::open(ut, O_RDONLY | O_CLOEXEC);
  return f.bemenet.fajl < 0 ? hiba::bemeneti : hiba::nincs;
}

hiba nyit_ki(const char* ut, const azonosito& be, fajlok& f) {
  struct stat st;
  const bool van = ::stat(ut, &st) == 0;  // exists
  if (!van && errno != ENOENT) return hiba::irasi;
  if (van && ugyanaz(allapot_azonosito(st), be)) return hiba::irasi;
  // A device, a FIFO, a terminal: written as it is. A directory fails here.
  if (van && !S_ISREG(st.st_mode)) return kozvetlen(ut, be, f);
  if (!cel_megvan(ut, van, st, f)) return kozvetlen(ut, be, f);
  leiro meglevo = kNincsLeiro;  // the existing output
  mode_t mod = 0;               // mode: the permission bits the report gets
  if (van) {
    const hiba h = meglevot_nyit(f.cel, be, st, meglevo);
    if (h != hiba::nincs) return h;
    mod = st.st_mode & 07777;
    if (idegen_ragados(f.cel, st)) return helyben(f, meglevo);
  } else {
    const mode_t maszk = ::umask(0);  // mask
    ::umask(maszk);
    mod = 0666 & ~maszk;
  }
  return ideiglenest_nyit(ut, van, st, mod, meglevo, f);
}

bool lemezre(leiro fajl) { return ::fdatasync(fajl) == 0; }

bool atnevez(const std::string& honnan, const std::string& hova) {
  return std::rename(honnan.c_str(), hova.c_str()) == 0;
}

void torol(const std::string& ut) { ::unlink(ut.c_str()); }

void orzes_vege() { orzott[0] = '\0'; }

}  // namespace rendszer

std::string vegpont(const std::string& ut) {
  std::string most = ut;                      // now: where the chain is
  for (int lepes = 0; lepes < 40; ++lepes) {  // step
    struct stat st;
    if (::lstat(most.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return most;
    if (most.rfind("/proc/", 0) == 0 || most.rfind("/dev/fd/", 0) == 0)
      return std::string();
    std::string tartalom(static_cast<std::size_t>(st.st_size) + 256, '\0');  // content
    const ssize_t n = ::readlink(most.c_str(), tartalom.data(), tartalom.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= tartalom.size()) return ut;
    tartalom.resize(static_cast<std::size_t>(n));
    most = tartalom[0] == '/' ? tartalom : rendszer::konyvtar(most) + tartalom;
  }
  return ut;
}

}  // namespace lossless
