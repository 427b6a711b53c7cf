// The output module's system calls on Windows.
#include <windows.h>

#include "kimenet_rendszer.h"

namespace lossless {
namespace rendszer {

namespace {

constexpr DWORD kMegosztas =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;  // sharing

// The absolute path of `ut`, or `ut` itself when it has none.
std::string teljes(const char* ut) {  // full
  char tar[MAX_PATH * 4];             // store
  const DWORD n = GetFullPathNameA(ut, sizeof tar, tar, nullptr);
  return n > 0 && n < sizeof tar ? std::string(tar, n) : std::string(ut);
}

// The path of the open file `fajl`, or the absolute path of `ut`.
std::string vegso(leiro fajl, const char* ut) {  // final
  char tar[MAX_PATH * 4];                        // store
  const DWORD n = GetFinalPathNameByHandleA(fajl, tar, sizeof tar, 0);
  return n > 0 && n < sizeof tar ? std::string(tar, n) : teljes(ut);
}

// A new temporary file in the directory `hely`, its path in `nev`; on
// failure kNincsLeiro, with GetLastError telling why.
leiro ideiglenes_fajl(const std::string& hely, std::string& nev) {  // temporary file
  for (unsigned kiserlet = 0; kiserlet < 100; ++kiserlet) {         // attempt
    nev = hely + ".lossless-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(GetTickCount() + kiserlet) + ".tmp";
    const leiro fajl = CreateFileA(nev.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fajl != kNincsLeiro || GetLastError() != ERROR_FILE_EXISTS) return fajl;
  }
  return kNincsLeiro;
}

// Where the directory may not be written: the output in place, the open
// existing one `meglevo` emptied, or a new file at `ut`.
hiba helyben(const char* ut, leiro meglevo, fajlok& f) {  // in place
  if (meglevo != kNincsLeiro) {
    f.kimenet.fajl = meglevo;
    return SetEndOfFile(meglevo) ? hiba::nincs : hiba::irasi;
  }
  f.kimenet.fajl = CreateFileA(ut, GENERIC_WRITE, kMegosztas, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  return f.kimenet.fajl == kNincsLeiro ? hiba::irasi : hiba::nincs;
}

}  // namespace

std::string konyvtar(const std::string& ut) {
  const std::string::size_type vege = ut.find_last_of("\\/:");  // end
  return vege == std::string::npos ? std::string() : ut.substr(0, vege + 1);
}

long olvas(leiro fajl, char* hova, std::size_t n) {
  DWORD kapott = 0;  // received
  if (!ReadFile(fajl, hova, static_cast<DWORD>(n), &kapott, nullptr)) {
    // A pipe whose writer has closed it is at its end.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
  }
  return static_cast<long>(kapott);
}

bool ir(leiro fajl, const char* honnan, std::size_t n) {
  while (n > 0) {
    const DWORD resz = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);  // part
    DWORD irt = 0;                                                           // written
    if (!WriteFile(fajl, honnan, resz, &irt, nullptr) || irt == 0) return false;
    honnan += irt;
    n -= irt;
  }
  return true;
}

void bezar(leiro& fajl) {
  if (fajl != kNincsLeiro) CloseHandle(fajl);
  fajl = kNincsLeiro;
}

// Windows reports a failed write at the write or the flush, not the close.
bool bezar_ellenorizve(leiro& fajl) {
  bezar(fajl);
  return true;
}

azonosito azonosit(leiro fajl) {
  azonosito a;
  BY_HANDLE_FILE_INFORMATION info;
  if (fajl != kNincsLeiro && GetFileInformationByHandle(fajl, &info)) {
    a.ismert = true;
    a.eszkoz = info.dwVolumeSerialNumber;
    a.szam = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  }
  return a;
}

void elokeszit() {}

hiba nyit_be(const char* ut, const char*, fajlok& f) {
  f.bemenet.fajl = CreateFileA(ut, GENERIC_READ, kMegosztas, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  return f.bemenet.fajl == kNincsLeiro ? hiba::bemeneti : hiba::nincs;
}

hiba nyit_ki(const char* ut, const azonosito& be, fajlok& f) {
  // Opening the existing output for writing, without changing it, shows
  // that it may be written and which file it is.
  leiro meglevo = CreateFileA(ut, GENERIC_WRITE, kMegosztas, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);  // the existing one
  if (meglevo == kNincsLeiro) {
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
    f.cel = vegso(meglevo, ut);
  }
  std::string nev;  // name
  f.kimenet.fajl = ideiglenes_fajl(konyvtar(f.cel), nev);
  if (f.kimenet.fajl != kNincsLeiro) {
    f.ideiglenes = nev;
    bezar(meglevo);
    return hiba::nincs;
  }
  if (GetLastError() != ERROR_ACCESS_DENIED) {
    bezar(meglevo);
    return hiba::irasi;
  }
  return helyben(ut, meglevo, f);
}

bool lemezre(leiro fajl) { return FlushFileBuffers(fajl) != 0; }

bool atnevez(const std::string& honnan, const std::string& hova) {
  // Another run may hold the output open for a moment; try again briefly.
  for (int kiserlet = 0; kiserlet < 50; ++kiserlet) {  // attempt
    if (MoveFileExA(honnan.c_str(), hova.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD oka = GetLastError();  // cause
    if (oka != ERROR_ACCESS_DENIED && oka != ERROR_SHARING_VIOLATION) return false;
    Sleep(20);
  }
  return false;
}

void torol(const std::string& ut) { DeleteFileA(ut.c_str()); }

void orzes_vege() {}

}  // namespace rendszer

std::string vegpont(const std::string& ut) { return ut; }

}  // namespace lossless
