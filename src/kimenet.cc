// The two files of a run: opening the input, and writing the report through a temporary file.
#include "kimenet.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lossless {

namespace {

constexpr std::size_t kMeret = 1 << 16;  // buffer size (meret = size)

// azonosito (identity): which file an open file is. Two open files are the
// same file when both are known and equal.
struct azonosito {
  bool ismert = false;     // known (not every kind of file has one on Windows)
  std::uint64_t eszkoz = 0;  // device, or the volume's serial number (eszkoz = device)
  std::uint64_t szam = 0;    // inode, or the file index (szam = number)
};

bool ugyanaz(const azonosito& a, const azonosito& b) {  // the same
  return a.ismert && b.ismert && a.eszkoz == b.eszkoz && a.szam == b.szam;
}

// The directory part of `ut`, ending in its separator; empty for a bare name.
std::string konyvtar(const std::string& ut) {  // directory
#ifdef _WIN32
  const std::string::size_type vege = ut.find_last_of("\\/:");
#else
  const std::string::size_type vege = ut.rfind('/');
#endif
  return vege == std::string::npos ? std::string() : ut.substr(0, vege + 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// The operating system's side: reading, writing, opening, renaming.

namespace {

#ifdef _WIN32

// Bytes read into `hova`: 0 at the end of the file, -1 on an error.
long olvas(leiro fajl, char* hova, std::size_t n) {  // read (hova = where to)
  DWORD kapott = 0;  // received
  if (!ReadFile(fajl, hova, static_cast<DWORD>(n), &kapott, nullptr)) {
    // A pipe whose writer has closed it is at its end.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
  }
  return static_cast<long>(kapott);
}

// Writes all `n` bytes; false on an error.
bool ir(leiro fajl, const char* honnan, std::size_t n) {  // write (honnan = from where)
  while (n > 0) {
    const DWORD resz = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);  // part
    DWORD irt = 0;                                                           // written
    if (!WriteFile(fajl, honnan, resz, &irt, nullptr) || irt == 0) return false;
    honnan += irt;
    n -= irt;
  }
  return true;
}

void bezar(leiro& fajl) {  // close
  if (fajl != nincs_leiro) CloseHandle(fajl);
  fajl = nincs_leiro;
}

azonosito azonosit(leiro fajl) {  // identify
  azonosito a;
  BY_HANDLE_FILE_INFORMATION info;
  if (fajl != nincs_leiro && GetFileInformationByHandle(fajl, &info)) {
    a.ismert = true;
    a.eszkoz = info.dwVolumeSerialNumber;
    a.szam = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  }
  return a;
}

constexpr DWORD kMegosztas = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;  // sharing

hiba nyit_be(const char* ut, fajlok& f) {  // open the input
  f.bemenet.fajl = CreateFileA(ut, GENERIC_READ, kMegosztas, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  return f.bemenet.fajl == nincs_leiro ? hiba::bemeneti : hiba::nincs;
}

// The absolute path of `ut`, or `ut` itself when it has none.
std::string teljes(const char* ut) {  // full
  char tar[MAX_PATH * 4];
  const DWORD n = GetFullPathNameA(ut, sizeof tar, tar, nullptr);
  return n > 0 && n < sizeof tar ? std::string(tar, n) : std::string(ut);
}

hiba nyit_ki(const char* ut, const azonosito& be, fajlok& f) {  // open the output
  // Opening the existing output for writing, without changing it, shows
  // that it may be written and which file it is.
  leiro meglevo = CreateFileA(ut, GENERIC_WRITE, kMegosztas, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);  // the existing one
  if (meglevo == nincs_leiro) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return hiba::irasi;
    f.cel = teljes(ut);
  } else {
    if (ugyanaz(azonosit(meglevo), be)) {
      bezar(meglevo);
      return hiba::irasi;
    }
    if (GetFileType(meglevo) != FILE_TYPE_DISK) {  // a device or a pipe: as it is
      f.kimenet.fajl = meglevo;
      return hiba::nincs;
    }
    char tar[MAX_PATH * 4];
    const DWORD n = GetFinalPathNameByHandleA(meglevo, tar, sizeof tar, 0);
    f.cel = n > 0 && n < sizeof tar ? std::string(tar, n) : teljes(ut);
  }
  const std::string hely = konyvtar(f.cel);  // place
  for (unsigned kiserlet = 0; kiserlet < 100; ++kiserlet) {  // attempt
    const std::string nev = hely + ".lossless-" + std::to_string(GetCurrentProcessId()) +
                            "-" + std::to_string(GetTickCount() + kiserlet) + ".tmp";
    f.kimenet.fajl = CreateFileA(nev.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f.kimenet.fajl != nincs_leiro) {
      f.ideiglenes = nev;
      bezar(meglevo);
      return hiba::nincs;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  const DWORD oka = GetLastError();  // its cause
  if (oka != ERROR_ACCESS_DENIED) {
    bezar(meglevo);
    return hiba::irasi;
  }
  // The directory may not be written: write the output in place.
  if (meglevo != nincs_leiro) {
    f.kimenet.fajl = meglevo;
    return SetEndOfFile(meglevo) ? hiba::nincs : hiba::irasi;
  }
  f.kimenet.fajl = CreateFileA(ut, GENERIC_WRITE, kMegosztas, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  return f.kimenet.fajl == nincs_leiro ? hiba::irasi : hiba::nincs;
}

bool lemezre(leiro fajl) { return FlushFileBuffers(fajl) != 0; }  // to the disk

bool atnevez(const std::string& honnan, const std::string& hova) {  // rename
  // Another run may hold the output open for a moment; try again briefly.
  for (int kiserlet = 0; kiserlet < 50; ++kiserlet) {
    if (MoveFileExA(honnan.c_str(), hova.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD oka = GetLastError();
    if (oka != ERROR_ACCESS_DENIED && oka != ERROR_SHARING_VIOLATION) return false;
    Sleep(20);
  }
  return false;
}

void torol(const std::string& ut) { DeleteFileA(ut.c_str()); }  // delete

#else  // POSIX

long olvas(leiro fajl, char* hova, std::size_t n) {
  for (;;) {
    const ssize_t kapott = ::read(fajl, hova, n);
    if (kapott >= 0 || errno != EINTR) return static_cast<long>(kapott);
  }
}

bool ir(leiro fajl, const char* honnan, std::size_t n) {
  while (n > 0) {
    const ssize_t irt = ::write(fajl, honnan, n);
    if (irt < 0 && errno == EINTR) continue;
    if (irt <= 0) return false;
    honnan += irt;
    n -= static_cast<std::size_t>(irt);
  }
  return true;
}

void bezar(leiro& fajl) {
  if (fajl >= 0) ::close(fajl);
  fajl = nincs_leiro;
}

azonosito azonosit(const struct stat& st) {
  azonosito a;
  a.ismert = true;
  a.eszkoz = static_cast<std::uint64_t>(st.st_dev);
  a.szam = static_cast<std::uint64_t>(st.st_ino);
  return a;
}

azonosito azonosit(leiro fajl) {
  struct stat st;
  return ::fstat(fajl, &st) == 0 ? azonosit(st) : azonosito{};
}

hiba nyit_be(const char* ut, const char* kimenet_ut, fajlok& f) {
  // Opening a FIFO for reading waits for a writer: when the output is that
  // same FIFO, the writer would be this run, so decide on the paths first.
  // Opening without waiting still tells whether the input could be opened.
  struct stat be, ki;
  if (::stat(ut, &be) == 0 && S_ISFIFO(be.st_mode) && ::stat(kimenet_ut, &ki) == 0 &&
      ugyanaz(azonosit(be), azonosit(ki))) {
    leiro proba = ::open(ut, O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // trial
    if (proba < 0) return hiba::bemeneti;
    bezar(proba);
    return hiba::irasi;
  }
  f.bemenet.fajl = ::open(ut, O_RDONLY | O_CLOEXEC);
  return f.bemenet.fajl < 0 ? hiba::bemeneti : hiba::nincs;
}

// Opens the output where it is, creating or emptying it.
hiba kozvetlen(const char* ut, const azonosito& be, fajlok& f) {  // directly
  f.kimenet.fajl = ::open(ut, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (f.kimenet.fajl < 0) return hiba::irasi;
  // The file opened is the one compared, should the path have changed.
  return ugyanaz(azonosit(f.kimenet.fajl), be) ? hiba::irasi : hiba::nincs;
}

hiba nyit_ki(const char* ut, const azonosito& be, fajlok& f) {
  struct stat st;
  const bool van = ::stat(ut, &st) == 0;  // it exists
  if (!van && errno != ENOENT) return hiba::irasi;
  if (van && ugyanaz(azonosit(st), be)) return hiba::irasi;
  // A device, a FIFO, a terminal: written as it is. A directory fails here.
  if (van && !S_ISREG(st.st_mode)) return kozvetlen(ut, be, f);
  // The file that a chain of links ends at is the one replaced. A path to
  // an open descriptor (/dev/stdout) names no place for a temporary file.
  f.cel = vegpont(ut);
  struct stat celnal;  // at the target
  if (f.cel.empty() ||
      (van && (::stat(f.cel.c_str(), &celnal) != 0 ||
               !ugyanaz(azonosit(celnal), azonosit(st))))) {
    f.cel.clear();
    return kozvetlen(ut, be, f);
  }
  // Opening the existing output for writing, without changing it, shows
  // that it may be written, as it must be for the run to replace it.
  leiro meglevo = nincs_leiro;
  mode_t mod = 0;  // the permission bits the report gets (mod = mode)
  if (van) {
    meglevo = ::open(f.cel.c_str(), O_WRONLY | O_CLOEXEC);
    if (meglevo < 0) return hiba::irasi;
    struct stat nyitott;  // of the file opened
    if (::fstat(meglevo, &nyitott) != 0 || ugyanaz(azonosit(nyitott), be)) {
      bezar(meglevo);
      return hiba::irasi;
    }
    st = nyitott;
    mod = st.st_mode & 07777;
  } else {
    const mode_t maszk = ::umask(0);  // mask
    ::umask(maszk);
    mod = 0666 & ~maszk;
  }
  std::string nev = konyvtar(f.cel) + ".lossless-XXXXXX";  // name
  f.kimenet.fajl = ::mkstemp(nev.data());
  if (f.kimenet.fajl >= 0) {
    f.ideiglenes = nev;
    // An output owned by someone else stays theirs where the system allows
    // it; the permission bits come last, as a change of owner clears some.
    if (van && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
      if (::fchown(f.kimenet.fajl, st.st_uid, st.st_gid) != 0) {
        (void)!::fchown(f.kimenet.fajl, static_cast<uid_t>(-1), st.st_gid);
      }
    }
    bezar(meglevo);
    return ::fchmod(f.kimenet.fajl, mod) == 0 ? hiba::nincs : hiba::irasi;
  }
  if (errno != EACCES && errno != EPERM && errno != EROFS) {
    bezar(meglevo);
    return hiba::irasi;
  }
  // The directory may not be written: write the output in place.
  if (van) {
    f.kimenet.fajl = meglevo;
    return ::ftruncate(meglevo, 0) == 0 ? hiba::nincs : hiba::irasi;
  }
  f.kimenet.fajl = ::open(ut, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return f.kimenet.fajl < 0 ? hiba::irasi : hiba::nincs;
}

bool lemezre(leiro fajl) { return ::fsync(fajl) == 0; }

bool atnevez(const std::string& honnan, const std::string& hova) {
  return std::rename(honnan.c_str(), hova.c_str()) == 0;
}

void torol(const std::string& ut) { ::unlink(ut.c_str()); }

#endif

}  // namespace

// ---------------------------------------------------------------------------
// The stream buffer.

puffer::int_type puffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (hibas || fajl == nincs_leiro) return traits_type::eof();
  if (tar.size() < kMeret) tar.resize(kMeret);
  const long n = olvas(fajl, tar.data(), tar.size());
  if (n <= 0) {
    if (n < 0) hibas = true;
    return traits_type::eof();
  }
  setg(tar.data(), tar.data(), tar.data() + n);
  return traits_type::to_int_type(*gptr());
}

int puffer::sync() {
  if (pbase() == pptr()) return hibas ? -1 : 0;
  if (!hibas && !ir(fajl, pbase(), static_cast<std::size_t>(pptr() - pbase()))) hibas = true;
  setp(tar.data(), tar.data() + tar.size());
  return hibas ? -1 : 0;
}

puffer::int_type puffer::overflow(int_type c) {
  if (tar.empty()) {
    tar.resize(kMeret);
    setp(tar.data(), tar.data() + tar.size());
  } else if (sync() != 0) {
    return traits_type::eof();
  }
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize puffer::xsputn(const char* s, std::streamsize n) {
  // Short pieces gather in the buffer; a long one goes out in one write.
  if (hibas) return 0;
  if (pptr() != nullptr && n <= epptr() - pptr()) {
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  if (n < static_cast<std::streamsize>(kMeret)) return std::streambuf::xsputn(s, n);
  if (sync() != 0 || !ir(fajl, s, static_cast<std::size_t>(n))) {
    hibas = true;
    return 0;
  }
  return n;
}

// ---------------------------------------------------------------------------
// A run's files.

hiba megnyit(const char* bemenet_ut, const char* kimenet_ut, fajlok& f) {
#ifdef _WIN32
  hiba h = nyit_be(bemenet_ut, f);
#else
  hiba h = nyit_be(bemenet_ut, kimenet_ut, f);
#endif
  if (h != hiba::nincs) return h;
  // One read ahead makes an input that opens but cannot be read (a
  // directory) fail here, before the output is touched.
  f.bemenet.sgetc();
  if (f.bemenet.hibas) return hiba::bemeneti;
  return nyit_ki(kimenet_ut, azonosit(f.bemenet.fajl), f);
}

bool lezar(fajlok& f) {
  bool jo = f.kimenet.pubsync() == 0 && !f.kimenet.hibas;  // good
  if (jo && !f.ideiglenes.empty()) jo = lemezre(f.kimenet.fajl);
#ifdef _WIN32
  bezar(f.kimenet.fajl);
#else
  if (f.kimenet.fajl >= 0 && ::close(f.kimenet.fajl) != 0) jo = false;
  f.kimenet.fajl = nincs_leiro;
#endif
  if (jo && !f.ideiglenes.empty()) {
    jo = atnevez(f.ideiglenes, f.cel);
    if (jo) f.ideiglenes.clear();
  }
  elvet(f);
  return jo;
}

void elvet(fajlok& f) {
  bezar(f.bemenet.fajl);
  bezar(f.kimenet.fajl);
  if (!f.ideiglenes.empty()) torol(f.ideiglenes);
  f.ideiglenes.clear();
}

std::string vegpont(const std::string& ut) {
#ifdef _WIN32
  return ut;
#else
  std::string most = ut;  // where the chain is now (most = now)
  for (int lepes = 0; lepes < 40; ++lepes) {  // step
    struct stat st;
    if (::lstat(most.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return most;
    if (most.rfind("/proc/", 0) == 0 || most.rfind("/dev/fd/", 0) == 0) return std::string();
    std::string tartalom(static_cast<std::size_t>(st.st_size) + 256, '\0');  // content
    const ssize_t n = ::readlink(most.c_str(), tartalom.data(), tartalom.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= tartalom.size()) return ut;
    tartalom.resize(static_cast<std::size_t>(n));
    most = tartalom[0] == '/' ? tartalom : konyvtar(most) + tartalom;
  }
  return ut;
#endif
}

}  // namespace lossless
