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

// Opens the existing file at `ut` for writing, without changing it.
leiro meglevot_megnyit(const char* ut) {  // open the existing one
  return CreateFileA(ut, GENERIC_WRITE, kMegosztas, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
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

bool kozos_fifo(const char*, const char*) { return false; }

leiro olvasasra_nyit(const char* ut, bool) {
  return CreateFileA(ut, GENERIC_READ, kMegosztas, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool megvizsgal(const char* ut, meglevo& m) {
  // Opening the existing output for writing, without changing it, shows
  // that it may be written and which file it is.
  m.fajl = meglevot_megnyit(ut);
  if (m.fajl == kNincsLeiro) return GetLastError() == ERROR_FILE_NOT_FOUND;
  m.van = true;
  m.szabalyos = GetFileType(m.fajl) == FILE_TYPE_DISK;
  m.azonossag = azonosit(m.fajl);
  return true;
}

bool celt_keres(const char* ut, const meglevo& m, std::string& cel) {
  cel = m.fajl != kNincsLeiro ? vegso(m.fajl, ut) : teljes(ut);
  return true;
}

bool meglevot_nyit(const std::string& cel, meglevo& m) {
  if (m.fajl == kNincsLeiro) m.fajl = meglevot_megnyit(cel.c_str());
  if (m.fajl == kNincsLeiro) return false;
  m.azonossag = azonosit(m.fajl);
  return true;
}

bool idegen_helyen(const std::string&, const meglevo&) { return false; }

leiro ideiglenest_nyit(const std::string& hely, std::string& ut, bool& tiltott) {
  for (unsigned kiserlet = 0; kiserlet < 100; ++kiserlet) {  // attempt
    ut = hely + ".lossless-" + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(GetTickCount() + kiserlet) + ".tmp";
    const leiro fajl = CreateFileA(ut.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fajl != kNincsLeiro) return fajl;
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  tiltott = GetLastError() == ERROR_ACCESS_DENIED;
  ut.clear();
  return kNincsLeiro;
}

bool jogot_ad(leiro, const meglevo&) { return true; }

leiro irasra_nyit(const char* ut) {
  return CreateFileA(ut, GENERIC_WRITE, kMegosztas, nullptr, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The file was opened at its start: its end is put there.
bool kiurit(leiro fajl) { return SetEndOfFile(fajl) != 0; }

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

std::string vegpont(const std::string& ut) { return ut; }

}  // namespace rendszer
}  // namespace lossless
