// pdflatex on the generated documents: sheets and answer keys, in both
// languages, with letters and with words, multivalued dependencies among
// them, compile as they are. Skipped where pdflatex is missing.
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
  };
  const Case cases[] = {{"", false, kAngol, false},
                        {"3nf,lossless", true, kMagyar, true},
                        {"mvd", true, kAngol, true},
                        {"1nf,not-preserving", false, kMagyar, false}};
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
    std::ostringstream doc;
    latex_ki(e, doc, c.ny, c.key, c.key ? "" : "Adatbázisok — 3. gyakorlat & {zh}");
    folyamat::spit(dir_ / "doc.tex", doc.str());
    folyamat::Command cmd;
    cmd.program = program;
    cmd.argv = {"pdflatex", "-halt-on-error", "-interaction=nonstopmode", "doc.tex"};
    cmd.dir = dir_;
    const folyamat::Result r = folyamat::run(cmd, 300);
    const std::string log = folyamat::slurp(dir_ / "doc.log");
    EXPECT_EQ(r.status, 0) << c.wants << "\n" << log.substr(0, 3000);
    EXPECT_TRUE(fs::exists(dir_ / "doc.pdf")) << c.wants;
    // The key holds the worked answers, the sheet only the questions.
    EXPECT_EQ(doc.str().find("\\begin{tabular}") != std::string::npos, c.key) << c.wants;
  }
}

}  // namespace
}  // namespace lossless
