// The test fixture that gives each test an empty directory of its own.
#ifndef LOSSLESS_TESTS_MUNKA_KONYVTAR_H_
#define LOSSLESS_TESTS_MUNKA_KONYVTAR_H_

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace folyamat {

// Before each test, makes dir_: an empty directory under the system's
// temporary directory, named after the process and the test, so that runs
// side by side never meet. After the test, removes it with everything in
// it, first giving the owner back every permission a test took away.
class munka_konyvtar : public ::testing::Test {  // work directory
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info =
        ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("lossless_" + std::string(info->test_suite_name()) + "_" +
            std::to_string(getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }

  void TearDown() override {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const auto& e : fs::recursive_directory_iterator(dir_, ec)) {
      if (e.is_directory(ec))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;  // the test's directory
};

}  // namespace folyamat

#endif  // LOSSLESS_TESTS_MUNKA_KONYVTAR_H_
