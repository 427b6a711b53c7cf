// A zip archive written whole in memory: every member stored as it is (no
// compression) with its CRC-32, its time stamp fixed at 1980-01-01 00:00,
// so that the same members give the same bytes on every platform. Enough
// for the packages a learning platform imports, with no library beyond
// the standard one.
#ifndef LOSSLESS_ZIP_H_
#define LOSSLESS_ZIP_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

struct zip_tag {         // a member of the archive
  std::string nev;       // name: a path with "/" between folders, UTF-8
  std::string tartalom;  // contents
};

// The CRC-32 of `s` (the polynomial 0xEDB88320 of zip, gzip and PNG).
std::uint32_t crc32(std::string_view s);

// The archive of `tagok`, in their order. Members and the archive stay
// below 4 GiB and 65 535 members (no Zip64); std::length_error otherwise.
std::string zip_archivum(const std::vector<zip_tag>& tagok);  // zip archive

}  // namespace lossless

#endif  // LOSSLESS_ZIP_H_
