// Unit tests of the output module: ends of link chains, given-up and finished reports.
#include "kimenet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "kimenet_rendszer.h"
#include "munka_konyvtar.h"

namespace fs = std::filesystem;

namespace {

class Kimenet : public folyamat::munka_konyvtar {
 protected:
  void SetUp() override {
    munka_konyvtar::SetUp();
    fs::create_directories(dir_ / "sub");
    std::ofstream(dir_ / "sub/file") << "old\n";
  }
  std::string read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

// The end of a chain is found relative to each link's own directory; a
// broken-off chain ends where it breaks; a loop gives the path back; a link
// to an open descriptor gives nothing.
TEST_F(Kimenet, VegpontFollowsChainsOfLinks) {
  const std::string d = dir_.string() + "/";
  fs::create_symlink("file", dir_ / "sub/to_file");
  fs::create_symlink("sub/to_file", dir_ / "to_link");
  fs::create_symlink(d + "sub/file", dir_ / "absolute");
  fs::create_symlink("../sub/missing", dir_ / "sub/dangling");
  fs::create_symlink("loop_b", dir_ / "loop_a");
  fs::create_symlink("loop_a", dir_ / "loop_b");
  fs::create_symlink("/dev/stdout", dir_ / "to_stdout");
  struct Case {
    std::string path, end;
  };
  const Case cases[] = {
      {d + "sub/file", d + "sub/file"},
      {d + "sub/none", d + "sub/none"},
      {d + "sub/to_file", d + "sub/file"},
      {d + "to_link", d + "sub/file"},
      {d + "absolute", d + "sub/file"},
      {d + "sub/dangling", d + "sub/../sub/missing"},
      {d + "loop_a", d + "loop_a"},
      {d + "to_stdout", ""},
      {"/dev/stdout", ""},
      {"/proc/self/fd/1", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lossless::rendszer::vegpont(c.path), c.end) << c.path;
}

// A report given up half written leaves the old output and nothing else;
// the same report finished replaces it.
TEST_F(Kimenet, ElvetKeepsTheOldOutputAndVeglegesitReplacesIt) {
  std::ofstream(dir_ / "in.txt") << "A,B\n";
  const std::string in = (dir_ / "in.txt").string();
  const std::string out = (dir_ / "sub/file").string();
  for (const bool finish : {false, true}) {
    lossless::fajlok f;
    ASSERT_EQ(lossless::megnyit(in.c_str(), out.c_str(), f), lossless::hiba::nincs);
    std::ostream report(&f.kimenet);
    report << std::string(100000, 'x') << "new\n";
    if (finish) {
      EXPECT_TRUE(lossless::veglegesit(f));
      EXPECT_EQ(read(out).size(), 100004u);
    } else {
      report.flush();
      lossless::elvet(f);
      EXPECT_EQ(read(out), "old\n");
    }
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir_ / "sub"))
      files += e.exists() ? 1 : 0;
    EXPECT_EQ(files, 1) << finish;
  }
}

}  // namespace
