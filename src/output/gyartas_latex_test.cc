// pdflatex on the generated documents: sheets and answer keys, in both
// languages, with letters and with words, multivalued dependencies among
// them, the usual questions and every kind of --questions, compile as they
// are. Skipped where pdflatex is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "folyamat.h"
#include "gyartas.h"
#include "gyartas_iras.h"
#include "munka_konyvtar.h"

namespace lossless {
namespace {

namespace fs = std::filesystem;

class GeneratedLatex : public folyamat::munka_konyvtar {};

TEST_F(GeneratedLatex, SheetsAndKeysCompile) {
  const fs::path program = folyamat::programot_keres("pdflatex");
  if (program.empty()) GTEST_SKIP() << "pdflatex is not on the PATH";
  struct Case {
    const char* wants;
    bool words;
    nyelv ny;
    bool key;
    const char* kinds;  // --questions; empty: the usual six
  };
  const char* every = "lossless,preserves,keys,form,violation,cover,3nf,bcnf,superkey,key-count,"
                      "superkeys,lost,in-3nf,in-bcnf,which-lossless,satisfies,table-holds,implies,"
                      "proof-rule";
  const Case cases[] = {{"", false, kAngol, false, ""},
                        {"3nf,lossless", true, kMagyar, true, ""},
                        {"mvd", true, kAngol, true, ""},
                        {"1nf,not-preserving", false, kMagyar, false, ""},
                        {"not-preserving", true, kMagyar, false, every},
                        {"not-preserving", true, kAngol, true, every},
                        {"2nf", false, kMagyar, true, every},
                        {"instance,proof", true, kMagyar, true, every},
                        {"instance,proof", false, kAngol, false, every},
                        {"instance,armstrong,proof", true, kMagyar, true, ""},
                        {"instance,armstrong,proof=3..5", true, kAngol, false, ""}};
  for (const Case& c : cases) {
    gyartas_beallitas b;
    b.kezdoertek = 31;
    b.db = 2;
    b.szavak = c.words;
    b.ny = c.ny;
    std::string bad;
    ASSERT_TRUE(!*c.wants || kivansagok_olvas(c.wants, b.kivansagok, bad)) << bad;
    const gyartas_eredmeny e = gyart(b);
    ASSERT_EQ(e.allapot, gyartas_allapot::kesz) << e.uzenet;
    std::vector<tesztkerdes_fajta> kinds;
    ASSERT_TRUE(!*c.kinds || fajtak_olvas(c.kinds, kinds, bad)) << bad;
    std::ostringstream doc;
    latex_ki(e, doc, c.ny, c.key, c.key ? "" : "Adatbázisok — 3. gyakorlat & {zh}", kinds);
    folyamat::spit(dir_ / "doc.tex", doc.str());
    folyamat::Command cmd;
    cmd.program = program;
    cmd.argv = {"pdflatex", "-halt-on-error", "-interaction=nonstopmode", "doc.tex"};
    cmd.dir = dir_;
    const folyamat::Result r = folyamat::run(cmd, 300);
    const std::string log = folyamat::slurp(dir_ / "doc.log");
    EXPECT_EQ(r.status, 0) << c.wants << "\n" << log.substr(0, 3000);
    EXPECT_TRUE(fs::exists(dir_ / "doc.pdf")) << c.wants;
    // The key holds the worked answers, the sheet only the questions (and
    // the table whose dependencies are asked for).
    if (!*c.kinds) {
      const bool table = std::string(c.wants).find("instance") != std::string::npos;
      EXPECT_EQ(doc.str().find("\\begin{tabular}") != std::string::npos, c.key || table) << c.wants;
    }
  }
}

// The key cites each sub-schema and dependency by the line the exercise's
// file (as --out writes it, comment line first) has it on.
TEST(GeneratedKey, CitesTheLinesOfTheFile) {
  gyartas_beallitas b;
  b.kezdoertek = 5;
  const gyartas_eredmeny e = gyart(b);
  ASSERT_EQ(e.feladatok.size(), 1u);
  std::vector<std::string> sorok;  // the file's lines
  std::istringstream fajl(feladat_fajl(e.feladatok[0], 1, kAngol));
  for (std::string s; std::getline(fajl, s);) sorok.push_back(s);
  std::ostringstream kulcs;
  latex_ki(e, kulcs, kAngol, true, "");
  const std::string k = kulcs.str();
  int idezett = 0;  // lines cited
  for (std::size_t p = k.find("(line "); p != std::string::npos; p = k.find("(line ", p + 1)) {
    const std::size_t sor = std::stoul(k.substr(p + 6));
    const std::size_t vege = k.find('\n', p);
    const std::string utana = k.substr(p, vege - p);  // what follows: the line as shown
    ASSERT_LE(sor, sorok.size()) << utana;
    const std::string& s = sorok[sor - 1];
    ASSERT_FALSE(s.empty() || s[0] == '#') << utana;
    EXPECT_NE(utana.find(s.substr(0, s.find_first_of(",-"))), std::string::npos) << utana << " / " << s;
    ++idezett;
  }
  EXPECT_GE(idezett, 4);
}

}  // namespace
}  // namespace lossless
