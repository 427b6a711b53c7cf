// The zip writer: the CRC's check values, the archive read back field by
// field, and (where unzip is installed) unzip's own test and listing.
#include "zip.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include "folyamat.h"
#include "munka_konyvtar.h"
#endif

namespace lossless {
namespace {

TEST(ZipTest, CrcCheckValues) {
  EXPECT_EQ(crc32(""), 0u);
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  EXPECT_EQ(crc32(std::string(1, '\0')), 0xD202EF8Du);
}

std::uint32_t Le(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t x = 0;
  for (int i = bytes - 1; i >= 0; --i) x = x << 8 | static_cast<unsigned char>(s[at + i]);
  return x;
}

const std::vector<zip_tag> kMembers = {
    {"imsmanifest.xml", "<manifest/>\n"},
    {"items/ő.xml", std::string("binary\0\xff\r\n", 10)},
    {"empty", ""},
};

// Every member read back through the central directory and its local
// header: the name, the size, the CRC, the data.
TEST(ZipTest, ReadBackThroughTheDirectory) {
  const std::string z = zip_archivum(kMembers);
  ASSERT_GE(z.size(), 22u);
  const std::size_t end = z.size() - 22;
  ASSERT_EQ(Le(z, end, 4), 0x06054B50u);
  ASSERT_EQ(Le(z, end + 10, 2), kMembers.size());
  std::size_t at = Le(z, end + 16, 4);
  EXPECT_EQ(at + Le(z, end + 12, 4), end)
      << "the directory ends where its end record starts";
  for (const zip_tag& m : kMembers) {
    SCOPED_TRACE(m.nev);
    ASSERT_EQ(Le(z, at, 4), 0x02014B50u);
    const std::size_t name_len = Le(z, at + 28, 2);
    EXPECT_EQ(z.substr(at + 46, name_len), m.nev);
    EXPECT_EQ(Le(z, at + 10, 2), 0u) << "stored";
    EXPECT_EQ(Le(z, at + 16, 4), crc32(m.tartalom));
    const std::size_t local = Le(z, at + 42, 4);
    ASSERT_EQ(Le(z, local, 4), 0x04034B50u);
    EXPECT_EQ(z.substr(local + 14, 12), z.substr(at + 16, 12)) << "CRC and sizes agree";
    const std::size_t data = local + 30 + Le(z, local + 26, 2) + Le(z, local + 28, 2);
    EXPECT_EQ(z.substr(data, Le(z, local + 22, 4)), m.tartalom);
    at += 46 + name_len + Le(z, at + 30, 2) + Le(z, at + 32, 2);
  }
  EXPECT_EQ(at, end);
  EXPECT_EQ(zip_archivum(kMembers), z) << "the same bytes every time";
}

#ifndef _WIN32
class ZipUnzipTest : public folyamat::munka_konyvtar {};

TEST_F(ZipUnzipTest, UnzipTestsAndListsIt) {
  const std::filesystem::path unzip = folyamat::programot_keres("unzip");
  if (unzip.empty()) GTEST_SKIP() << "unzip is not installed";
  // Debian's unzip reads names as code page 437 whatever the UTF-8 flag
  // says, so these are ASCII (as the packages' own names are).
  std::vector<zip_tag> members = kMembers;
  members[1].nev = "items/o.xml";
  folyamat::spit(dir_ / "a.zip", zip_archivum(members));
  folyamat::Command c;
  c.argv = {unzip.string(), "-t", "a.zip"};
  c.dir = dir_;
  const folyamat::Result t = folyamat::run(c);
  EXPECT_EQ(t.status, 0) << t.out << t.err;
  EXPECT_NE(t.out.find("No errors detected"), std::string::npos) << t.out;
  c.argv = {unzip.string(), "-o", "a.zip"};
  const folyamat::Result x = folyamat::run(c);
  ASSERT_EQ(x.status, 0) << x.err;
  for (const zip_tag& m : members)
    EXPECT_EQ(folyamat::slurp(dir_ / m.nev), m.tartalom) << m.nev;
}
#endif

}  // namespace
}  // namespace lossless
