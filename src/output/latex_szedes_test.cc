// pdflatex on the LaTeX form, in the document the manual asks for (article,
// \usepackage[T1]{fontenc}): fragments with names of every script compile,
// so does every character latex_vedett keeps as it is, and the pairs the T1
// fonts would join stay apart. Skipped where pdflatex is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "explain_output.h"
#include "folyamat.h"
#include "munka_konyvtar.h"

namespace lossless {
namespace {

namespace fs = std::filesystem;

// `cp` in UTF-8.
std::string utf8(unsigned cp) {
  std::string s;
  const auto b = [&](unsigned v) { s += static_cast<char>(v); };
  if (cp < 0x80) {
    b(cp);
  } else if (cp < 0x800) {
    b(0xC0 | cp >> 6), b(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    b(0xE0 | cp >> 12), b(0x80 | (cp >> 6 & 0x3F)), b(0x80 | (cp & 0x3F));
  } else {
    b(0xF0 | cp >> 18), b(0x80 | (cp >> 12 & 0x3F)), b(0x80 | (cp >> 6 & 0x3F)),
        b(0x80 | (cp & 0x3F));
  }
  return s;
}

std::string fragment(const std::string& text, nyelv ny) {
  std::ostringstream out;
  latex_forma(magyaraz(text), out, ny);
  return out.str();
}

class Pdflatex : public folyamat::munka_konyvtar {
 protected:
  void SetUp() override {
    munka_konyvtar::SetUp();
    program_ = folyamat::programot_keres("pdflatex");
    if (program_.empty()) GTEST_SKIP() << "pdflatex is not on the PATH";
  }

  // Runs pdflatex on the document holding `body` after the preamble, with
  // `settings` (TeX parameters) at the start of the body. Returns the log
  // from its first error on when it fails, else the empty string; the whole
  // log is left in log_.
  std::string compile(const std::string& settings, const std::string& body) {
    folyamat::spit(dir_ / "doc.tex",
                   "\\documentclass{article}\n\\usepackage[T1]{fontenc}\n"
                   "\\begin{document}\n" +
                       settings + "\n" + body + "\n\\end{document}\n");
    folyamat::Command c;
    c.program = program_;
    c.argv = {"pdflatex", "-halt-on-error", "-interaction=nonstopmode", "doc.tex"};
    c.dir = dir_;
    const folyamat::Result r = folyamat::run(c, 300);
    log_ = folyamat::slurp(dir_ / "doc.log");
    if (r.status == 0) return "";
    const std::size_t hiba = log_.find("\n!");  // the first error
    if (hiba == std::string::npos)
      return "status " + std::to_string(r.status) + "\n" + r.out;
    const std::size_t vege = log_.find("\nHere is how much", hiba);  // the end
    return log_.substr(hiba, std::min<std::size_t>(vege - hiba, 1500));
  }

  fs::path program_;
  std::string log_;
};

// Names of every kind, each in a fragment in both languages: letters pdflatex
// sets, letters it does not, the pairs the fonts would join, characters
// special to LaTeX, and bytes that are no UTF-8.
TEST_F(Pdflatex, NamesOfEveryKindCompile) {
  const std::pair<const char*, std::string> names[] = {
      {"Greek", "\xCE\xB1\xCE\xB2\xCE\xB3"},
      {"Cyrillic", "\xD0\x96\xD0\xB8\xD0\xB2"},
      {"CJK", "\xE4\xB8\xAD\xE6\x96\x87"},
      {"emoji", "\xF0\x9F\x98\x80"},
      {"combining mark", "e\xCC\x81"},
      {"Latin-1 and Latin-2", "\xC5\x90r\xC3\xBC\xC4\x8D\xC5\x81\xC3\x9F\xC3\xB1"},
      {"punctuation",
       "\xE2\x80\x9E"
       "a\xE2\x80\x9D\xE2\x80\x93\xE2\x82\xAC\xC2\xA7"},
      {"ligature pairs", "``a'' !`b ?`c <<d>> e--f---g"},
      {"LaTeX specials", "\\{}$&#^_~%|\""},
      {"hidden characters",
       "a\xC2\xA0"
       "b\xE2\x80\x8B"
       "c\td"},
      {"invalid UTF-8",
       "K\xF3"
       "d\xCE"},
      {"math signs", "\xE2\x86\x92\xE2\x88\x85"},
  };
  for (const auto& [kind, name] : names) {
    const std::string input = name + ",B\nB,C\n\nB->" + name + "\n";
    EXPECT_EQ(compile("", fragment(input, kAngol) + fragment(input, kMagyar)), "")
        << kind;
  }
}

// Every code point latex_vedett writes as it is sets with the fonts of the
// document, none of them missing from the fonts.
TEST_F(Pdflatex, EveryCharacterKeptAsItIsCompiles) {
  std::string body;
  int kept = 0;
  for (unsigned cp = 0x80; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string c = utf8(cp);
    if (latex_vedett(c) != c) continue;
    body += "x" + c + "x\\par\n";
    ++kept;
  }
  EXPECT_GT(kept, 300);  // Latin-1, Latin-2 and more
  EXPECT_EQ(compile("\\tracinglostchars=3", body), "");
}

// The log of the page, box by box, shows a ligature for each pair written
// as it is, and none once latex_vedett has kept them apart.
TEST_F(Pdflatex, LigaturePairsStayApart) {
  const std::string pairs = "``a'' b,,c !`d ?`e <<g>> h--i---j";
  const std::string trace =
      "\\tracingoutput=1 \\showboxbreadth=100000 \\showboxdepth=100";
  ASSERT_EQ(compile(trace, pairs), "");
  EXPECT_NE(log_.find("(ligature "), std::string::npos) << "the check sees ligatures";
  ASSERT_EQ(compile(trace, latex_vedett(pairs)), "");
  const std::size_t lig = log_.find("(ligature ");
  EXPECT_EQ(lig, std::string::npos)
      << log_.substr(lig == std::string::npos ? 0 : lig, 200);
}

}  // namespace
}  // namespace lossless
