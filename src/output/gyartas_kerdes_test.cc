// The key of every question kind against the brute-force oracle: each
// yes/no, count and form it gives, and each option it calls right, is what
// the oracle finds; the keys question lists exactly the candidate keys. The
// sheet asks the same questions in the same order, without the answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gyartas.h"
#include "gyartas_iras.h"
#include "latex_vedett.h"
#include "nyers_ero.h"
#include "tesztkerdes.h"

namespace lossless {
namespace {

// An exercise with single-letter names, as the oracle sees it.
struct Exercise {
  // Letter to column number, in the order the letters first turn up: reading "C, A" first gives C
  // the 0 and A the 1.
  std::map<char, std::uint32_t> cols;
  std::vector<halmaz> schemas;
  std::vector<ff> fds;
  // Every column number from 0 up, filled once the whole input is read.
  halmaz r;
};

// Characters outside A to Z are skipped, so braces, commas and the lower-case name of a LaTeX
// command may stay in s. A letter not met before takes the next free number, which is why x is
// changed even by a call that only seems to look letters up.
halmaz Letters(Exercise& x, const std::string& s) {  // every letter of s, as a set
  std::vector<std::uint32_t> v;
  for (char c : s)
    if (c >= 'A' && c <= 'Z') v.push_back(x.cols.emplace(c, x.cols.size()).first->second);
  return halmazza(v);
}

Exercise Read(const std::string& input) {
  Exercise x;
  std::istringstream in(input);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // A line with an arrow is a dependency, any other a sub-schema. The right side is cut with its
    // "->" still on, which Letters passes over.
    const std::size_t arrow = line.find("->");
    if (arrow == std::string::npos)
      x.schemas.push_back(Letters(x, line));
    else
      x.fds.push_back(
          {Letters(x, line.substr(0, arrow)), Letters(x, line.substr(arrow))});
  }
  // Done after the loop, because a letter may first appear in a late line and r must hold it too.
  for (std::uint32_t c = 0; c < x.cols.size(); ++c) x.r.push_back(c);
  return x;
}

// Keeps empty pieces, so n separators give n + 1 pieces and a string without one comes back whole.
// The separator must not be empty, or the search would never move on.
std::vector<std::string> Split(const std::string& s, const std::string& by) {
  std::vector<std::string> out;
  std::size_t a = 0;
  for (std::size_t b; (b = s.find(by, a)) != std::string::npos; a = b + by.size())
    out.push_back(s.substr(a, b - a));
  out.push_back(s.substr(a));
  return out;
}

// "C, A -\textgreater{} E" as a dependency; "\{A, B\}, \{C\}" as sets.
ff Fd(Exercise& x, const std::string& s) {
  const std::vector<std::string> sides = Split(s, "-\\textgreater{}");
  // A wrong number of sides is recorded as a failure but does not stop the call; front and back
  // exist whatever the count, so the return stays in range.
  EXPECT_EQ(sides.size(), 2u) << s;
  return {Letters(x, sides[0]), Letters(x, sides.back())};
}
std::vector<halmaz> Sets(Exercise& x, const std::string& s) {
  std::vector<halmaz> out;
  // Cutting at the inner "\}, \{" turns "\{A, B\}, \{C\}" into "\{A, B" and "C\}"; Letters ignores
  // the braces left over.
  for (const std::string& part : Split(s, "\\}, \\{")) out.push_back(Letters(x, part));
  return out;
}

bool Superkey(const Exercise& x, const halmaz& s) {
  // A set is a superkey when its closure under the dependencies takes in all of r.
  return resze(x.r, nyers_lezart(x.fds, s));
}
bool Preserves(const Exercise& x, const std::vector<halmaz>& parts) {
  for (const ff& d : x.fds)
    if (!nyers_megorzott(x.fds, parts, d)) return false;
  return true;
}
const char* Form(int f) {
  // The oracle's forms are compared as ranks, 1 to 3 and BCNF as 4, so "at least 3NF" is simply
  // form >= 3.
  return f == 1 ? "1NF" : f == 2 ? "2NF" : f == 3 ? "3NF" : "BCNF";
}

// One question of the key: its text, the answer after "Answer:", and the
// options listed under it.
struct Item {
  std::string question, answer;
  // Filled only when the key gives a list; a single right option stands in the answer itself.
  std::vector<std::string> options;
};

// The items of each exercise's kinds in the key.
std::vector<std::vector<Item>> Items(const std::string& key) {
  std::vector<std::vector<Item>> out;
  std::istringstream in(key);
  bool kinds = false,
       list = false;  // within the kinds' enumerate, within a list of options
  for (std::string line; std::getline(in, line);) {
    if (line == "Below, R is the whole schema.") kinds = true, out.emplace_back();
    if (!kinds) continue;
    if (line == "\\begin{itemize}") list = true;
    if (line == "\\end{itemize}") list = false;
    if (line == "\\end{enumerate}") kinds = false;
    if (line.rfind("\\item ", 0) == 0) {
      if (list)
        out.back().back().options.push_back(line.substr(6));
      else
        out.back().push_back({line.substr(6), "", {}});
    }
    // The prefix with the trailing space comes first, so "\par Answer: yes" stores "yes" and the
    // shorter prefix then finds the answer taken. A bare "\par Answer:" or the heading of several
    // right options stores "-", meaning that the options follow as a list.
    for (const char* a :
         {"\\par Answer: ", "\\par Each of these is right:", "\\par Answer:"})
      if (line.rfind(a, 0) == 0 && out.back().back().answer.empty())
        out.back().back().answer = line.size() > std::string(a).size()
                                       ? line.substr(std::string(a).size())
                                       : "-";
  }
  return out;
}

void CheckItem(Exercise& x, tesztkerdes_fajta f, const Item& it) {
  const std::string kind = fajta_nev(f);
  SCOPED_TRACE(kind + ": " + it.question);
  ASSERT_FALSE(it.answer.empty());
  // A lone right option is printed on the answer line, so it is moved in here and the loop below
  // treats one and several alike. Yes and no are left out, since they are not options.
  std::vector<std::string> right = it.options;  // the options called right
  if (right.empty() && it.answer != "yes" && it.answer != "no")
    right.push_back(it.answer);
  const std::vector<halmaz> keys = nyers_kulcsok(x.fds, x.r);
  const int form = nyers_forma(x.fds, x.r);
  if (kind == "lossless") {
    // Comparing two truth values tests both directions: a wrong "yes" fails as surely as a wrong
    // "no".
    EXPECT_EQ(it.answer == "yes", nyers_vesztesegmentes(x.r.size(), x.fds, x.schemas));
  }
  if (kind == "preserves") {
    EXPECT_EQ(it.answer == "yes", Preserves(x, x.schemas));
  }
  if (kind == "superkey") {
    // The set asked about is the first one in braces in the question text.
    const std::size_t a = it.question.find("\\{"), b = it.question.find("\\}");
    ASSERT_NE(b, std::string::npos);
    EXPECT_EQ(it.answer == "yes", Superkey(x, Letters(x, it.question.substr(a, b - a))));
  }
  if (kind == "key-count") {
    EXPECT_EQ(it.answer, std::to_string(keys.size()));
  }
  if (kind == "superkeys") {
    std::size_t n = 0;
    for (const halmaz& s : nyers_reszek(x.r)) n += Superkey(x, s) ? 1 : 0;
    EXPECT_EQ(it.answer, std::to_string(n));
  }
  if (kind == "form") {
    EXPECT_EQ(it.answer, Form(form));
  }
  if (kind == "implies") {
    // "Does " is cut off because Letters would take its D for a column; the text from " follow" on
    // is dropped as well.
    const std::size_t a = it.question.find("Does "), b = it.question.find(" follow");
    const ff d = Fd(x, it.question.substr(a + 5, b - a - 5));
    EXPECT_EQ(it.answer == "yes", nyers_lezarasban(x.fds, d.bal, d.jobb));
  }
  if (kind == "in-3nf" || kind == "in-bcnf") {
    // A higher form counts as the lower one too: a schema in BCNF has rank 4 and so must be
    // answered "yes" for 3NF.
    EXPECT_EQ(it.answer == "yes", form >= (kind == "in-3nf" ? 3 : 4));
  }
  if (kind == "keys") {
    std::vector<halmaz> given;
    for (const std::string& o : right) given.push_back(Letters(x, o));
    std::vector<halmaz> all = keys;
    // The order of the keys is free, so both lists are sorted; a missing, extra or repeated key
    // still makes them differ.
    std::sort(given.begin(), given.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(given, all) << "every candidate key, and only they";
  }
  for (const std::string& o : right) {
    SCOPED_TRACE(o);
    if (kind == "violation") {
      const ff d = Fd(x, o);
      // The dependency must have one attribute on the right, follow from the given ones, be
      // nontrivial, and break the form just above the schema's: with form 2 it is tested against
      // 3.
      ASSERT_EQ(d.jobb.size(), 1u);
      EXPECT_TRUE(nyers_lezarasban(x.fds, d.bal, d.jobb) && !eleme(d.bal, d.jobb[0]) &&
                  nyers_serti(x.fds, x.r, d.bal, d.jobb[0], form + 1));
    }
    if (kind == "lost") {
      EXPECT_FALSE(nyers_megorzott(x.fds, x.schemas, Fd(x, o)));
    }
    if (kind == "cover") {
      // Each option is one whole cover, its dependencies parted by "; ". It must be equivalent to
      // the exercise's dependencies and minimal in itself.
      std::vector<ff> g;
      for (const std::string& d : Split(o, "; ")) g.push_back(Fd(x, d));
      EXPECT_TRUE(nyers_ekvivalens(x.fds, g) && nyers_minimalis(g));
    }
    if (kind == "proof-rule") {
      // "(b) decomposition": a rule's name, cited by its letter.
      ASSERT_EQ(o.rfind("(", 0), 0u);
      const std::string rule = o.substr(4);
      EXPECT_TRUE(rule == "reflexivity" || rule == "augmentation" || rule == "transitivity" ||
                  rule == "union" || rule == "decomposition" || rule == "pseudotransitivity")
          << rule;
    }
    if (kind == "which-lossless") {
      // "(c) \{A, B\}, \{B, C\}": the option's letter, then the option.
      ASSERT_EQ(o.rfind("(", 0), 0u);
      EXPECT_TRUE(nyers_vesztesegmentes(x.r.size(), x.fds, Sets(x, o.substr(4))));
    }
    if (kind == "3nf" || kind == "bcnf") {
      // Both kinds must be lossless with every part in the form asked. Preservation is required of
      // 3NF only, since a lossless BCNF decomposition that preserves all dependencies need not
      // exist.
      const std::vector<halmaz> parts = Sets(x, o);
      EXPECT_TRUE(nyers_vesztesegmentes(x.r.size(), x.fds, parts));
      if (kind == "3nf") {
        EXPECT_TRUE(Preserves(x, parts));
      }
      for (const halmaz& s : parts)
        EXPECT_GE(nyers_forma(x.fds, s), kind == "3nf" ? 3 : 4);
    }
  }
}

TEST(GeneratedKinds, TheKeyAgreesWithTheOracle) {
  // The order of this list is the order of the questions in the documents, and the walk over the
  // items below relies on it.
  std::vector<tesztkerdes_fajta> all;
  std::string bad;
  ASSERT_TRUE(
      fajtak_olvas("lossless,preserves,keys,form,violation,cover,3nf,bcnf,superkey,"
                   "key-count,superkeys,lost,in-3nf,in-bcnf,which-lossless,implies,proof-rule",
                   all, bad))
      << bad;
  std::map<std::string, int> seen;  // items per kind
  // Not every kind has a question on every exercise, so several wishes are tried to bring each
  // kind up at least once. The empty one skips the parser and leaves the wishes at their default.
  for (const char* wants : {"", "lossy,not-preserving", "1nf", "bcnf,lossless", "2nf", "proof"}) {
    gyartas_beallitas b;
    b.kezdoertek = 17;
    b.db = 6;
    b.ny = kAngol;
    ASSERT_TRUE(!*wants || kivansagok_olvas(wants, b.kivansagok, bad)) << bad;
    const gyartas_eredmeny e = gyart(b);
    ASSERT_EQ(e.allapot, gyartas_allapot::kesz) << e.uzenet;
    std::ostringstream key, sheet;
    latex_ki(e, key, kAngol, true, "", all);
    latex_ki(e, sheet, kAngol, false, "", all);
    const std::vector<std::vector<Item>> items = Items(key.str());
    ASSERT_EQ(items.size(), e.feladatok.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      Exercise x = Read(e.feladatok[i].bemenet);
      std::size_t at = 0;  // the item of the next kind asked
      for (const tesztkerdes_fajta f : all) {
        tesztkerdes q;
        // The writer skips a kind when the maker returns false, so the same call here keeps `at`
        // in step with the items printed.
        if (!tesztkerdes_keszit(e.feladatok[i], f, kAngol, q)) continue;
        ASSERT_LT(at, items[i].size());
        CheckItem(x, f, items[i][at++]);
        ++seen[fajta_nev(f)];
        // The sheet asks it, with room and no answer; a question with
        // options lists them, lettered as the key cites them.
        std::string asked = "\\item " + items[i][at - 1].question;
        if (!q.sorok.empty()) {  // a proof's steps, numbered
          asked += "\n\\begin{itemize}\n";
          for (std::size_t l = 0; l < q.sorok.size(); ++l)
            asked += "\\item[" + std::to_string(l + 1) + ".] " + latex_vedett(q.sorok[l]) + "\n";
          asked += "\\end{itemize}\n";
        }
        if (f == tesztkerdes_fajta::melyik_vesztesegmentes ||
            f == tesztkerdes_fajta::bizonyitas_szabalya) {
          asked += "\n\\begin{itemize}\n";
          for (std::size_t o = 0; o < q.lehetosegek.size(); ++o)
            asked += "\\item[(" + std::string(1, static_cast<char>('a' + o)) + ")] " +
                     latex_vedett(q.lehetosegek[o].szoveg) + "\n";
          asked += "\\end{itemize}\n";
          // "(c) text" in the key must appear as "\item[(c)] text" on the sheet: three characters
          // of letter, one space, then the option.
          for (const std::string& o : items[i][at - 1].options)
            EXPECT_NE(asked.find("\\item[" + o.substr(0, 3) + "] " + o.substr(4) + "\n"),
                      std::string::npos)
                << o;
        }
        // The room must come straight after the question, which shows that nothing, such as an
        // answer, was printed between them.
        EXPECT_NE(sheet.str().find(asked + "\\par\\vspace{"), std::string::npos) << asked;
      }
      // The key may not hold items beyond those the maker gave.
      EXPECT_EQ(at, items[i].size());
    }
    EXPECT_EQ(sheet.str().find("Answer:"), std::string::npos);
  }
  // Without this a kind that never got a question would pass unchecked.
  for (const tesztkerdes_fajta f : all) EXPECT_GT(seen[fajta_nev(f)], 0) << fajta_nev(f);
}

// The table questions of instance exercises on the key and the sheet: the
// table the key prints (rows labelled), the yes/no answer on a dependency,
// and the options listed on the sheet, of which exactly those that hold in
// the printed table are the letters the key cites.
TEST(GeneratedKinds, TheTableQuestionsAgreeWithThePrintedTable) {
  std::vector<tesztkerdes_fajta> kinds;
  std::string bad;
  ASSERT_TRUE(fajtak_olvas("satisfies,table-holds", kinds, bad)) << bad;
  gyartas_beallitas b;
  b.kezdoertek = 21;
  b.db = 5;
  b.ny = kAngol;
  ASSERT_TRUE(kivansagok_olvas("instance", b.kivansagok, bad)) << bad;
  const gyartas_eredmeny e = gyart(b);
  ASSERT_EQ(e.allapot, gyartas_allapot::kesz) << e.uzenet;
  std::ostringstream key_out;
  latex_ki(e, key_out, kAngol, true, "", kinds);
  // The piece before the first heading is the document's head, hence one page more than exercises
  // and the i + 1 below.
  const std::vector<std::string> pages = Split(key_out.str(), "\\section*{");
  ASSERT_EQ(pages.size(), e.feladatok.size() + 1);
  int asked = 0;
  for (std::size_t i = 0; i < e.feladatok.size(); ++i) {
    const std::string& page = pages[i + 1];
    Exercise x = Read(e.feladatok[i].bemenet);
    // The table: " & A & B \\", "\\hline", then "1 & 2 & 3 \\" per row.
    const std::size_t from = page.find("\\begin{tabular}"), to = page.find("\\end{tabular}");
    ASSERT_NE(from, std::string::npos);
    std::vector<std::string> lines = Split(page.substr(from, to - from), "\n");
    // Printed position to column number. The header may order the letters differently from the
    // input: with A as 0 and B as 1, a header "B & A" gives {1, 0}.
    std::vector<std::uint32_t> column;
    for (const std::string& name : Split(lines.at(1).substr(0, lines[1].find(" \\\\")), " & "))
      if (!name.empty()) column.push_back(Letters(x, name).at(0));
    std::vector<std::vector<std::string>> rows;
    // Rows start after the opening line, the header and the rule, and end at the empty piece
    // before "\end{tabular}".
    for (std::size_t l = 3; l < lines.size() && !lines[l].empty(); ++l) {
      std::vector<std::string> cells = Split(lines[l].substr(0, lines[l].find(" \\\\")), " & ");
      EXPECT_EQ(cells.front(), std::to_string(rows.size() + 1)) << "rows labelled 1, 2, ...";
      cells.erase(cells.begin());
      rows.push_back(std::vector<std::string>(column.size()));
      // The label is gone by now, so cell c belongs to column[c]: under the header "B & A", the
      // row "2 & 1 & 3" is stored as {"3", "1"}, A first.
      for (std::size_t c = 0; c < cells.size(); ++c) rows.back()[column[c]] = cells[c];
    }
    // The definition itself: any two rows equal on the left side must be equal on the right. Cells
    // are compared as text, and an empty table satisfies everything.
    auto holds = [&](const ff& d) {
      for (const auto& t : rows)
        for (const auto& u : rows) {
          bool same = true, right_same = true;
          for (auto c : d.bal) same = same && t[c] == u[c];
          for (auto c : d.jobb) right_same = right_same && t[c] == u[c];
          if (same && !right_same) return false;
        }
      return true;
    };
    const std::vector<std::vector<Item>> items = Items(page);
    ASSERT_EQ(items.at(0).size(), 2u);
    const Item& yes_no = items[0][0];
    // The dependency lies between "satisfy ", eight characters long, and the last question mark.
    const std::size_t a = yes_no.question.find("satisfy "), q = yes_no.question.rfind('?');
    EXPECT_EQ(yes_no.answer == "yes", holds(Fd(x, yes_no.question.substr(a + 8, q - a - 8))))
        << yes_no.question;
    // The key prints only the right options, so the full list is taken from the maker to test the
    // wrong ones too.
    tesztkerdes options;
    ASSERT_TRUE(tesztkerdes_keszit(e.feladatok[i], tesztkerdes_fajta::tablaban, kAngol, options));
    std::vector<std::string> cited;
    for (const std::string& o : items[0][1].options) cited.push_back(o.substr(0, 3));
    // With a single right option its letter opens the answer. If none is right the answer is "-",
    // which matches no letter.
    if (items[0][1].options.empty()) cited.push_back(items[0][1].answer.substr(0, 3));
    for (std::size_t o = 0; o < options.lehetosegek.size(); ++o) {
      const std::string letter = "(" + std::string(1, static_cast<char>('a' + o)) + ")";
      const bool right = std::find(cited.begin(), cited.end(), letter) != cited.end();
      std::string d = latex_vedett(options.lehetosegek[o].szoveg);
      // An option must be cited exactly when it holds in the printed table, so one left out
      // wrongly fails like one cited wrongly.
      EXPECT_EQ(right, holds(Fd(x, d))) << letter << " " << d;
      ++asked;
    }
  }
  // Makes sure the comparison really ran on a fair number of options over the five exercises.
  EXPECT_GT(asked, 10);
}

}  // namespace
}  // namespace lossless
