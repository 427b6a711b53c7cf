// End-to-end tests of lossless-explain --gradebook: the class in
// tests/explain/gradebook gives its stored CSV, each row's points are those
// of --check on that file, and a file that cannot be checked keeps its row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "folyamat.h"
#include "munka_konyvtar.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Both globals are filled by main before RUN_ALL_TESTS and only read after that.
std::string g_explain;
fs::path g_dir;

// Binary mode keeps the CRLF line ends, so the stored CSV can be compared byte for byte. A file
// that cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

folyamat::Result explain_run(const std::vector<std::string>& args) {
  folyamat::Command c;
  c.argv = {g_explain};
  c.argv.insert(c.argv.end(), args.begin(), args.end());
  return folyamat::run(c);
}

// The CSV's lines (CRLF ended), each cut into fields; no field here holds a
// line end, and only the file name a comma, so a quoted name is read whole.
std::vector<std::vector<std::string>> csv_rows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::size_t at = 0;
  while (at < csv.size()) {
    const std::size_t end = csv.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without CRLF";
    // The break is needed as well as the failed expectation: npos + 2 wraps round to 1, so the
    // loop would start again near the front and not end.
    if (end == std::string::npos) break;
    std::string line = csv.substr(at, end - at), name;
    if (!line.empty() && line[0] == '"') {
      const std::size_t close = line.find("\",");
      // For "a,b",1 the closing quote is found at 4, the name is the 3 characters from 1, and the
      // line keeps ,1 from 5 on. Both branches leave the line starting at the comma after the
      // name, which the substr(1) below drops.
      name = line.substr(1, close - 1);
      line = line.substr(close + 1);
    } else {
      name = line.substr(0, line.find(','));
      line = line.substr(name.size());
    }
    std::vector<std::string> row{name};
    std::stringstream rest(line.substr(1));
    for (std::string f; std::getline(rest, f, ',');) row.push_back(f);
    // getline gives no field after a final comma, so an empty last column is added by hand:
    // b.txt,1,1,0, becomes five fields, as many as its header.
    if (!line.empty() && line.back() == ',') row.push_back("");
    rows.push_back(row);
    at = end + 2;
  }
  return rows;
}

TEST(Gradebook, TheClassGivesItsStoredCsvAndEachRowIsWhatCheckSays) {
  const fs::path cls = g_dir / "gradebook" / "class", input = g_dir / "gradebook" / "class.in";
  const folyamat::Result r = explain_run({"--gradebook", cls.string(), input.string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, slurp(g_dir / "gradebook" / "class.csv"));
  const auto rows = csv_rows(r.out);
  // A header and at least three files, so the loop below cannot pass by having nothing to compare.
  ASSERT_GE(rows.size(), 4u);
  const std::vector<std::string>& head = rows[0];
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string>& row = rows[i];
    ASSERT_EQ(row.size(), head.size()) << row[0];
    const json j = json::parse(explain_run({"--json", "--check", (cls / row[0]).string(), input.string()}).out);
    std::map<std::string, int> points;
    int unreadable = 0;
    for (const json& a : j["answers"]) {
      // A question without a correct answer gets no entry here; the lookup by header name below
      // then creates it as 0.
      if (a["result"] == "correct") ++points[a["question"].get<std::string>()];
      if (a["result"] == "unreadable") ++unreadable;
    }
    // The last three columns are the total, the unreadable count and the error, so questions run
    // from 1 to size - 4. In a header of five only column 1 is a question. Adding 3 to c, not
    // subtracting it from the size, avoids unsigned wrap-around.
    for (std::size_t c = 1; c + 3 < head.size(); ++c) EXPECT_EQ(row[c], std::to_string(points[head[c]])) << row[0] << " " << head[c];
    EXPECT_EQ(row[head.size() - 3], std::to_string(j["correct"].get<int>())) << row[0];
    EXPECT_EQ(row[head.size() - 2], std::to_string(unreadable)) << row[0];
    EXPECT_EQ(row.back(), "");
  }
}

class GradebookFiles : public folyamat::munka_konyvtar {};

TEST_F(GradebookFiles, AFileThatCannotBeCheckedKeepsItsRowAndTheRunGoesOn) {
  const fs::path input = g_dir / "gradebook" / "class.in";
  // The temporary stream is destroyed at the end of the statement, so the file is written and
  // closed before the program starts.
  std::ofstream(dir_ / "b.txt") << "lossless: yes\n";
  fs::create_directory(dir_ / "a-folder");            // a folder: no row
  std::ofstream(dir_ / ".notes") << "lossless: no\n";  // hidden: no row
  fs::create_symlink(dir_ / "gone.txt", dir_ / "a.txt");  // its file is gone
  const folyamat::Result r = explain_run({"--gradebook", dir_.string(), input.string()});
  EXPECT_EQ(r.status, 0);
  // The rows come by name, though b.txt was made first. The broken link costs its own row the
  // points and fills the error column, while the status stays 0.
  EXPECT_EQ(r.out,
            "file,lossless,total,unreadable,error\r\n"
            "a.txt,,,,No such file or directory\r\n"
            "b.txt,1,1,0,\r\n");
  // A missing class folder, unlike a missing file within it, ends the run: status 2 and no CSV at
  // all.
  const folyamat::Result missing = explain_run({"--gradebook", (dir_ / "none").string(), input.string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "lossless-explain: " + (dir_ / "none").string() + ": No such file or directory\n");
  // Three wrong calls: no input file, a format that does not go with the gradebook, and --reveal.
  // Each must print the gradebook's usage.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--gradebook", dir_.string()},
        {"--gradebook", dir_.string(), "--format", "json", input.string()},
        {"--gradebook", dir_.string(), "--reveal", input.string()}}) {
    const folyamat::Result bad = explain_run(args);
    EXPECT_EQ(bad.status, 2) << args.back();
    EXPECT_NE(bad.err.find("Usage: lossless-explain --gradebook"), std::string::npos) << bad.err;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // This goes before the count of arguments, because it removes GoogleTest's own flags from argv.
  testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LOSSLESS_EXPLAIN EXPLAIN_DIR\n", argv[0]);
    return 2;
  }
  g_explain = fs::absolute(argv[1]).string();
  g_dir = argv[2];
  return RUN_ALL_TESTS();
}
