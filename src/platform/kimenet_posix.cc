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

// Fills `m` from the status `st` of the file at the output's path.
void allapotbol(const struct stat& st, meglevo& m) {  // from a status
  m.van = true;
  m.szabalyos = S_ISREG(st.st_mode);
  m.azonossag = allapot_azonosito(st);
  m.bitek = static_cast<std::uint32_t>(st.st_mode & 07777);
  m.tulajdonos = static_cast<std::uint64_t>(st.st_uid);
  m.csoport = static_cast<std::uint64_t>(st.st_gid);
}

// An output owned by someone else stays theirs where the system allows it.
void tulajt_tart(leiro fajl, const meglevo& m) {  // keep the owner
  const uid_t tulajdonos = static_cast<uid_t>(m.tulajdonos);
  const gid_t csoport = static_cast<gid_t>(m.csoport);
  if (tulajdonos == ::geteuid() && csoport == ::getegid()) return;
  if (::fchown(fajl, tulajdonos, csoport) != 0) {
    (void)!::fchown(fajl, static_cast<uid_t>(-1), csoport);
  }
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

bool kozos_fifo(const char* a, const char* b) {
  struct stat sa, sb;  // of a, of b
  return ::stat(a, &sa) == 0 && S_ISFIFO(sa.st_mode) && ::stat(b, &sb) == 0 &&
         ugyanaz(allapot_azonosito(sa), allapot_azonosito(sb));
}

leiro olvasasra_nyit(const char* ut, bool var) {
  return ::open(ut, O_RDONLY | (var ? 0 : O_NONBLOCK) | O_CLOEXEC);
}

bool megvizsgal(const char* ut, meglevo& m) {
  struct stat st;
  if (::stat(ut, &st) != 0) return errno == ENOENT;
  allapotbol(st, m);
  return true;
}

bool celt_keres(const char* ut, const meglevo& m, std::string& cel) {
  cel = vegpont(ut);
  struct stat celnal;  // at the target
  if (cel.empty() || (m.van && (::stat(cel.c_str(), &celnal) != 0 ||
                                !ugyanaz(allapot_azonosito(celnal), m.azonossag)))) {
    cel.clear();
    return false;
  }
  return true;
}

bool meglevot_nyit(const std::string& cel, meglevo& m) {
  if (m.fajl == kNincsLeiro) m.fajl = ::open(cel.c_str(), O_WRONLY | O_CLOEXEC);
  if (m.fajl < 0) return false;
  struct stat nyitott;  // opened: of the file opened
  if (::fstat(m.fajl, &nyitott) != 0) {
    bezar(m.fajl);
    return false;
  }
  allapotbol(nyitott, m);
  return true;
}

bool idegen_helyen(const std::string& cel, const meglevo& m) {
  const std::string hol = konyvtar(cel);  // where
  struct stat kt;                         // of the directory
  return ::stat(hol.empty() ? "." : hol.c_str(), &kt) == 0 && (kt.st_mode & S_ISVTX) &&
         ::geteuid() != 0 && m.tulajdonos != ::geteuid() && kt.st_uid != ::geteuid();
}

leiro ideiglenest_nyit(const std::string& hely, std::string& ut, bool& tiltott) {
  std::string nev = hely + ".lossless-XXXXXX";  // name
  const leiro fajl = ::mkstemp(nev.data());
  if (fajl < 0) {
    tiltott = errno == EACCES || errno == EPERM || errno == EROFS;
    return kNincsLeiro;
  }
  ut = nev;
  orzes(nev);
  return fajl;
}

bool jogot_ad(leiro fajl, const meglevo& m) {
  mode_t mod = static_cast<mode_t>(m.bitek);  // mode: the permission bits
  if (m.van) {
    // The permission bits come last, as a change of owner clears some.
    tulajt_tart(fajl, m);
  } else {
    const mode_t maszk = ::umask(0);  // mask
    ::umask(maszk);
    mod = 0666 & ~maszk;
  }
  return ::fchmod(fajl, mod) == 0;
}

leiro irasra_nyit(const char* ut) {
  return ::open(ut, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

bool kiurit(leiro fajl) { return ::ftruncate(fajl, 0) == 0; }

bool lemezre(leiro fajl) { return ::fdatasync(fajl) == 0; }

bool atnevez(const std::string& honnan, const std::string& hova) {
  return std::rename(honnan.c_str(), hova.c_str()) == 0;
}

void torol(const std::string& ut) { ::unlink(ut.c_str()); }

void orzes_vege() { orzott[0] = '\0'; }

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
    most = tartalom[0] == '/' ? tartalom : konyvtar(most) + tartalom;
  }
  return ut;
}

}  // namespace rendszer
}  // namespace lossless
