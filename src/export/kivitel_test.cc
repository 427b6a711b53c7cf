// The export read back, the Moodle XML and the QTI package's items with an
// XML parser, and every question judged again by the brute-force oracle:
// the right options are exactly the right answers, each distractor is
// wrong, no two options are one answer, the fractions and mappings are as
// documented; names that need escaping survive both escapes; bad settings
// are refused.
#include "kivitel.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "moodle.h"
#include "nyers_ero.h"
#include "qti.h"
#include "scorm.h"

namespace lossless {
namespace {

// An exercise read back from its input lines, for the oracle.
struct Parsed {
  std::map<std::string, std::uint32_t> cols;
  std::size_t n = 0;
  halmaz r;
  std::vector<halmaz> schemas;
  std::vector<ff> fds, mvds;
  // The table of values that the question shows, if any: its rows' labels,
  // and each row's values by column number.
  std::vector<std::string> labels;
  std::vector<std::vector<std::string>> table;
  // The proof that the question shows, if any: each step's dependency, its
  // rule's name ("?" for the step asked about) and the steps it cites.
  struct Step {
    ff d;
    std::string rule;
    std::vector<std::size_t> cites;
  };
  std::vector<Step> proof;
};

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = s.find(sep, from)) != std::string::npos;
       from = at + sep.size())
    out.push_back(s.substr(from, at - from));
  out.push_back(s.substr(from));
  return out;
}

halmaz Names(Parsed& p, const std::string& s, const std::string& sep, bool add) {
  std::vector<std::uint32_t> v;
  if (Trim(s) == "\u2205" || Trim(s).empty()) return {};
  for (const std::string& raw : Split(s, sep)) {
    const std::string name = Trim(raw);
    auto it = p.cols.find(name);
    if (it == p.cols.end()) {
      EXPECT_TRUE(add) << "unknown name '" << name << "' in '" << s << "'";
      if (!add) return {};
      it = p.cols.emplace(name, static_cast<std::uint32_t>(p.cols.size())).first;
    }
    v.push_back(it->second);
  }
  return halmazza(v);
}

Parsed ParseInput(const std::string& text) {
  Parsed p;
  std::stringstream in(text);
  bool deps = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) {
      deps = true;
      continue;
    }
    if (!deps) {
      p.schemas.push_back(Names(p, line, ",", true));
      continue;
    }
    const std::size_t arrow = line.find("->");
    const bool mvd = line.compare(arrow, 3, "->>") == 0;
    const ff d{Names(p, line.substr(0, arrow), ",", true),
               Names(p, line.substr(arrow + (mvd ? 3 : 2)), ",", true)};
    (mvd ? p.mvds : p.fds).push_back(d);
  }
  p.n = p.cols.size();
  for (std::uint32_t c = 0; c < p.n; ++c) p.r.push_back(c);
  return p;
}

// The texts the options are written in: "{A, B}", "A, B -> C",
// "{A}, {B, C}", "A -> B; B -> C" (the empty set "∅").
halmaz ParseSet(Parsed& p, std::string s) {
  s = Trim(s);
  if (s == "\u2205") return {};
  EXPECT_TRUE(s.size() >= 2 && s.front() == '{' && s.back() == '}') << s;
  return Names(p, s.substr(1, s.size() - 2), ", ", false);
}
ff ParseFd(Parsed& p, const std::string& s) {
  const std::vector<std::string> sides = Split(s, " -> ");
  EXPECT_EQ(sides.size(), 2u) << s;
  return {Names(p, sides[0], ", ", false), Names(p, sides.back(), ", ", false)};
}
std::vector<halmaz> ParseSets(Parsed& p, const std::string& s) {
  std::vector<halmaz> out;
  for (const std::string& part : Split(s, "}, {"))
    out.push_back(ParseSet(
        p, (part.front() == '{' ? "" : "{") + part + (part.back() == '}' ? "" : "}")));
  return out;
}
std::vector<ff> ParseFds(Parsed& p, const std::string& s) {
  std::vector<ff> out;
  for (const std::string& part : Split(s, "; ")) out.push_back(ParseFd(p, part));
  return out;
}

std::string Unescape(std::string s) {
  for (auto [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos;
         at += to.size())
      s.replace(at, from.size(), to);
  }
  return s;
}

// The cells of the markup's next <tag>...</tag> elements from `at` up to
// `end`, unescaped.
std::vector<std::string> Cells(const std::string& m, std::size_t at, std::size_t end,
                               const std::string& tag) {
  std::vector<std::string> out;
  const std::string open = "<" + tag + ">", close = "</" + tag + ">";
  for (std::size_t a; (a = m.find(open, at)) < end;) {
    const std::size_t b = m.find(close, a);
    out.push_back(Unescape(m.substr(a + open.size(), b - a - open.size())));
    at = b;
  }
  return out;
}

// Reads the table of values from the question's markup (HTML or QTI's
// XHTML): the table with a caption, its header naming the input's columns.
void ReadTable(Parsed& p, const std::string& markup) {
  const std::size_t caption = markup.find("<caption>");
  if (caption == std::string::npos) return;
  const std::size_t end = markup.find("</table>", caption);
  const std::size_t body = markup.find("<tbody>", caption);
  std::vector<std::string> header = Cells(markup, caption, body, "th");
  ASSERT_FALSE(header.empty());
  header.erase(header.begin());  // the row labels' corner
  std::vector<std::uint32_t> column;
  for (const std::string& name : header) {
    ASSERT_TRUE(p.cols.count(name)) << name;
    column.push_back(p.cols.at(name));
  }
  for (std::size_t at = markup.find("<tr>", body); at < end; at = markup.find("<tr>", at + 1)) {
    const std::size_t row_end = markup.find("</tr>", at);
    p.labels.push_back(Cells(markup, at, row_end, "th").at(0));
    const std::vector<std::string> cells = Cells(markup, at, row_end, "td");
    ASSERT_EQ(cells.size(), column.size());
    p.table.emplace_back(p.n);
    for (std::size_t c = 0; c < cells.size(); ++c) p.table.back()[column[c]] = cells[c];
  }
}

// Whether X -> Y holds in the table: every two rows that agree on X agree
// on Y; when not, `first` and `second` are the labels of such a pair.
bool Holds(const Parsed& p, const ff& d, std::string* first = nullptr,
           std::string* second = nullptr) {
  auto agree = [&](std::size_t i, std::size_t j, const halmaz& x) {
    for (auto c : x)
      if (p.table[i][c] != p.table[j][c]) return false;
    return true;
  };
  for (std::size_t i = 0; i < p.table.size(); ++i)
    for (std::size_t j = i + 1; j < p.table.size(); ++j)
      if (agree(i, j, d.bal) && !agree(i, j, d.jobb)) {
        if (first) *first = p.labels[i], *second = p.labels[j];
        return false;
      }
  return true;
}

// Reads the proof from the question's markup: its <ol>, each <li> a step
// "X -> Y (rule: 1, 2)".
void ReadProof(Parsed& p, const std::string& markup) {
  const std::size_t from = markup.find("<ol>");
  if (from == std::string::npos) return;
  for (const std::string& step : Cells(markup, from, markup.find("</ol>", from), "li")) {
    const std::size_t open = step.rfind(" ("), colon = step.find(": ", open);
    Parsed::Step s;
    s.d = ParseFd(p, step.substr(0, open));
    const std::size_t end = colon == std::string::npos ? step.size() - 1 : colon;
    s.rule = step.substr(open + 2, end - open - 2);
    if (colon != std::string::npos)
      for (const std::string& n : Split(step.substr(colon + 2, step.size() - colon - 3), ", "))
        s.cites.push_back(std::stoul(n));
    p.proof.push_back(s);
  }
}

// Whether `rule` (its English name) gives `d` from the premises, by the
// rule's definition; a two-premise rule takes them in either order, and
// pseudotransitivity's W is searched for among all sets of columns.
bool RuleGives(const Parsed& p, const std::string& rule, const std::vector<ff>& premises,
               const ff& d) {
  auto same = [](halmaz a, halmaz b) { return a == b; };
  if (rule == "reflexivity") return premises.empty() && resze(d.jobb, d.bal);
  if (rule == "augmentation" || rule == "decomposition") {
    if (premises.size() != 1) return false;
    const ff& q = premises[0];
    if (rule == "decomposition") return same(q.bal, d.bal) && resze(d.jobb, q.jobb);
    for (const halmaz& z : nyers_reszek(p.r))
      if (same(unio(q.bal, z), d.bal) && same(unio(q.jobb, z), d.jobb)) return true;
    return false;
  }
  if (premises.size() != 2) return false;
  for (int order = 0; order < 2; ++order) {
    const ff& a = premises[order], &b = premises[1 - order];
    if (rule == "transitivity" && same(a.bal, d.bal) && same(a.jobb, b.bal) && same(b.jobb, d.jobb))
      return true;
    if (rule == "union" && same(a.bal, d.bal) && same(b.bal, d.bal) && same(unio(a.jobb, b.jobb), d.jobb))
      return true;
    if (rule == "pseudotransitivity" && same(b.jobb, d.jobb))
      for (const halmaz& w : nyers_reszek(p.r))
        if (same(unio(w, a.jobb), b.bal) && same(unio(w, a.bal), d.bal)) return true;
  }
  return false;
}

// The feedback on a dependency that fails in the table names two rows by
// their labels (the only numbers in it: names hold no digits here) that
// agree on its left side and differ on its right.
void CitesWitness(const Parsed& p, const ff& d, const std::string& feedback) {
  std::vector<std::size_t> rows;
  for (std::size_t at = 0; (at = feedback.find_first_of("0123456789", at)) != std::string::npos;) {
    const std::size_t end = feedback.find_first_not_of("0123456789", at);
    const std::string label = feedback.substr(at, end - at);
    const auto it = std::find(p.labels.begin(), p.labels.end(), label);
    ASSERT_NE(it, p.labels.end()) << label << " in " << feedback;
    rows.push_back(static_cast<std::size_t>(it - p.labels.begin()));
    at = end;
  }
  ASSERT_EQ(rows.size(), 2u) << feedback;
  Parsed two = p;
  two.table = {p.table[rows[0]], p.table[rows[1]]};
  two.labels = {p.labels[rows[0]], p.labels[rows[1]]};
  EXPECT_FALSE(Holds(two, d)) << feedback;
}

std::string Text(const tinyxml2::XMLElement* e, const char* path) {
  for (const std::string& step : Split(path, "/")) {
    if (e == nullptr) break;
    e = e->FirstChildElement(step.c_str());
  }
  EXPECT_NE(e, nullptr) << path;
  return e != nullptr && e->GetText() != nullptr ? e->GetText() : "";
}

// The input lines of the <pre> block of a question's text (HTML).
std::string PreBlock(const std::string& html) {
  const std::size_t a = html.find("<pre>"), b = html.find("</pre>");
  EXPECT_NE(a, std::string::npos);
  EXPECT_NE(b, std::string::npos);
  return a == std::string::npos || b == std::string::npos
             ? ""
             : Unescape(html.substr(a + 5, b - a - 5));
}

int NormalForm(const std::string& s) {
  return s == "1NF" ? 1 : s == "2NF" ? 2 : s == "3NF" ? 3 : s == "BCNF" ? 4 : 0;
}

bool Lossless(const Parsed& p, const std::vector<halmaz>& parts, bool with_mvds) {
  return with_mvds && !p.mvds.empty()
             ? nyers_tobb_vesztesegmentes(p.n, p.fds, p.mvds, parts)
             : nyers_vesztesegmentes(p.n, p.fds, parts);
}

bool Preserves(const Parsed& p, const std::vector<halmaz>& parts) {
  for (const ff& d : p.fds)
    if (!nyers_megorzott(p.fds, parts, d)) return false;
  return true;
}

bool Superkey(const Parsed& p, const halmaz& x) {
  return resze(p.r, nyers_lezart(p.fds, x));
}

// Whether the option `text` is a right answer to the question of `kind`,
// by the oracle; `key` is the option's answer in a form compared as sets.
bool Judge(Parsed& p, const std::string& kind, const std::string& question,
           const std::string& text, std::string& key) {
  std::ostringstream k;
  if (kind == "keys") {
    const halmaz x = ParseSet(p, text);
    for (auto c : x) k << c << ',';
    key = k.str();
    const auto keys = nyers_kulcsok(p.fds, p.r);
    return std::find(keys.begin(), keys.end(), x) != keys.end();
  }
  if (kind == "form") {
    key = text;
    return NormalForm(text) == nyers_forma(p.fds, p.r);
  }
  if (kind == "proof-rule") {
    // The option names a rule; the step asked about is the one shown with "?".
    key = text;
    std::size_t asked = p.proof.size();
    for (std::size_t i = 0; i < p.proof.size(); ++i)
      if (p.proof[i].rule == "?") asked = i;
    EXPECT_EQ(asked + 1, p.proof.size()) << "the step asked about is the proof's last";
    if (asked == p.proof.size()) return false;
    std::vector<ff> premises;
    for (std::size_t c : p.proof[asked].cites) {
      EXPECT_TRUE(c >= 1 && c <= asked) << "a step cites an earlier one";
      premises.push_back(p.proof.at(c - 1).d);
    }
    static const std::map<std::string, std::string> hungarian = {
        {"reflexivitás", "reflexivity"}, {"bővítés", "augmentation"},
        {"tranzitivitás", "transitivity"}, {"egyesítés", "union"},
        {"szétvágás", "decomposition"}, {"pszeudotranzitivitás", "pseudotransitivity"}};
    const auto it = hungarian.find(text);
    return RuleGives(p, it == hungarian.end() ? text : it->second, premises, p.proof[asked].d);
  }
  if (kind == "table-holds") {
    const ff d = ParseFd(p, text);
    EXPECT_EQ(d.jobb.size(), 1u) << text;
    for (auto c : d.bal) k << c << ',';
    k << "->" << d.jobb[0];
    key = k.str();
    EXPECT_FALSE(p.table.empty()) << "the table is shown";
    return Holds(p, d);
  }
  if (kind == "violation" || kind == "lost") {
    const ff d = ParseFd(p, text);
    EXPECT_EQ(d.jobb.size(), 1u) << text;
    for (auto c : d.bal) k << c << ',';
    k << "->" << d.jobb[0];
    key = k.str();
    if (kind == "lost") return !nyers_megorzott(p.fds, p.schemas, d);
    const int target = nyers_forma(p.fds, p.r) + 1;
    EXPECT_NE(question.find(target == 4 ? "BCNF" : std::to_string(target) + "NF"),
              std::string::npos)
        << question;
    return nyers_lezarasban(p.fds, d.bal, d.jobb) && !eleme(d.bal, d.jobb[0]) &&
           nyers_serti(p.fds, p.r, d.bal, d.jobb[0], target);
  }
  if (kind == "cover") {
    std::vector<ff> g = ParseFds(p, text);
    std::sort(g.begin(), g.end());
    for (const ff& d : g) {
      for (auto c : d.bal) k << c << ',';
      k << "->";
      for (auto c : d.jobb) k << c << ',';
      k << ';';
    }
    key = k.str();
    return nyers_ekvivalens(p.fds, g) && nyers_minimalis(g);
  }
  EXPECT_TRUE(kind == "3nf" || kind == "bcnf" || kind == "which-lossless") << kind;
  std::vector<halmaz> parts = ParseSets(p, text);
  std::sort(parts.begin(), parts.end());
  for (const halmaz& s : parts) {
    for (auto c : s) k << c << ',';
    k << ';';
  }
  key = k.str();
  // Lossless under every dependency given, multivalued ones too.
  if (!Lossless(p, parts, true)) return false;
  if (kind == "which-lossless") return true;
  if (kind == "3nf" && !Preserves(p, parts)) return false;
  for (const halmaz& s : parts)
    if (nyers_forma(p.fds, s) < (kind == "3nf" ? 3 : 4)) return false;
  return true;
}

// A three-part decomposition, lossy by the oracle, of which two parts pass
// the shortcut for two sub-schemas: the distractor of that misapplied
// shortcut.
bool ShortcutMisleads(const Parsed& p, const std::vector<halmaz>& parts) {
  if (parts.size() != 3 || Lossless(p, parts, true)) return false;
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = i + 1; j < 3; ++j) {
      const halmaz common = metszet(parts[i], parts[j]);
      const halmaz closure = nyers_lezart(p.fds, common);
      if (!common.empty() && (resze(parts[i], closure) || resze(parts[j], closure)))
        return true;
    }
  return false;
}

// A decomposition of three parts or more, lossless by the oracle, of which
// no two parts pass the shortcut for two sub-schemas (functional
// dependencies only): the right answer that the shortcut applied to pairs
// would reject.
bool ShortcutMissesIt(const Parsed& p, const std::vector<halmaz>& parts) {
  if (parts.size() < 3 || !p.mvds.empty() || !Lossless(p, parts, false)) return false;
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const halmaz closure = nyers_lezart(p.fds, metszet(parts[i], parts[j]));
      if (resze(parts[i], closure) || resze(parts[j], closure)) return false;
    }
  return true;
}

// The dependency a question asks about: its text (Moodle's after <strong>,
// QTI's plain) to the next tag, without the words of `frames` around it.
ff FramedFd(Parsed& p, const std::string& question, std::vector<std::string> frames) {
  std::string d = question.rfind("<strong>", 0) == 0 ? question.substr(8) : question;
  d = d.substr(0, d.find('<'));
  for (const std::string& frame : frames)
    if (const std::size_t at = d.find(frame); at != std::string::npos) d.erase(at, frame.size());
  return ParseFd(p, d);
}

// The yes/no and count questions' answers by the oracle.
bool TrueAnswer(Parsed& p, const std::string& kind, const std::string& question) {
  if (kind == "lossless") return Lossless(p, p.schemas, true);
  if (kind == "preserves") return Preserves(p, p.schemas);
  if (kind == "satisfies") {
    EXPECT_FALSE(p.table.empty()) << "the table is shown";
    // "Does the table satisfy X -> A?", "Teljesül-e a táblázatban a(z) X -> A függőség?"
    return Holds(p, FramedFd(p, question,
                             {"Does the table satisfy ", "Teljesül-e a táblázatban az ",
                              "Teljesül-e a táblázatban a ", " függőség?", "?"}));
  }
  if (kind == "implies") {
    // "Does X -> A follow from the functional dependencies?", "Következik-e
    // a(z) X -> A a funkcionális függőségekből?"
    const ff goal = FramedFd(p, question,
                             {"Does ", " follow from the functional dependencies?",
                              "Következik-e az ", "Következik-e a ",
                              " a funkcionális függőségekből?"});
    EXPECT_TRUE(p.mvds.empty()) << "asked only without multivalued dependencies";
    return nyers_lezarasban(p.fds, goal.bal, goal.jobb);
  }
  if (kind == "in-3nf" || kind == "in-bcnf")
    return nyers_forma(p.fds, p.r) >= (kind == "in-3nf" ? 3 : 4);
  EXPECT_EQ(kind, "superkey");
  const std::size_t a = question.find('{'), b = question.find('}');
  EXPECT_NE(a, std::string::npos) << "the set asked is never empty: " << question;
  if (a == std::string::npos) return false;
  return Superkey(p, ParseSet(p, question.substr(a, b - a + 1)));
}

std::uint64_t CountAnswer(Parsed& p, const std::string& kind) {
  if (kind == "key-count") return nyers_kulcsok(p.fds, p.r).size();
  std::uint64_t count = 0;
  for (const halmaz& x : nyers_reszek(p.r)) count += Superkey(p, x) ? 1 : 0;
  return count;
}

double Fraction(const tinyxml2::XMLElement* a) {
  return a->DoubleAttribute("fraction", -1000);
}

// Checks one question against the oracle; `inputs` maps each seed to its
// exercise's input lines.
void CheckQuestion(const tinyxml2::XMLElement* q,
                   const std::map<std::uint64_t, std::string>& inputs,
                   std::map<std::string, int>& kinds_seen) {
  const std::string id = Text(q, "idnumber");
  ASSERT_EQ(Text(q, "name/text"), id);
  const std::size_t dash = id.find('-');
  ASSERT_NE(dash, std::string::npos) << id;
  const std::uint64_t seed = std::stoull(id.substr(0, dash));
  const std::string kind = id.substr(dash + 1);
  ++kinds_seen[kind];
  SCOPED_TRACE(id);
  const std::string html = Text(q, "questiontext/text");
  ASSERT_TRUE(inputs.count(seed));
  EXPECT_EQ(PreBlock(html), inputs.at(seed));
  // The question's HTML is itself well formed (every name escaped).
  tinyxml2::XMLDocument fragment;
  EXPECT_EQ(fragment.Parse(("<div>" + html + "</div>").c_str()), tinyxml2::XML_SUCCESS)
      << fragment.ErrorStr();
  Parsed p = ParseInput(inputs.at(seed));
  ReadTable(p, html);
  ReadProof(p, html);
  const std::size_t strong = html.find("<strong>");
  const std::string question = Unescape(html.substr(strong));
  const std::string type = q->Attribute("type");
  if (type == "truefalse") {
    const bool answer = TrueAnswer(p, kind, question);
    int answers = 0;
    for (auto* a = q->FirstChildElement("answer"); a;
         a = a->NextSiblingElement("answer"), ++answers)
      EXPECT_EQ(Fraction(a), (Text(a, "text") == "true") == answer ? 100 : 0);
    EXPECT_EQ(answers, 2);
    return;
  }
  if (type == "numerical") {
    const auto* a = q->FirstChildElement("answer");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a, "text"), std::to_string(CountAnswer(p, kind)));
    EXPECT_EQ(Fraction(a), 100);
    EXPECT_EQ(Text(a, "tolerance"), "0");
    return;
  }
  ASSERT_EQ(type, "multichoice");
  const bool single = Text(q, "single") == "true";
  EXPECT_EQ(single, kind == "form");
  std::set<std::string> answers;
  std::vector<double> right, wrong;
  for (auto* a = q->FirstChildElement("answer"); a; a = a->NextSiblingElement("answer")) {
    const std::string text = Unescape(Text(a, "text"));
    std::string key;
    const bool is_right = Judge(p, kind, question, text, key);
    EXPECT_TRUE(answers.insert(key).second) << "two options are one answer: " << text;
    (is_right ? right : wrong).push_back(Fraction(a));
    EXPECT_EQ(Fraction(a) > 0, is_right) << text << " (fraction " << Fraction(a) << ")";
    EXPECT_FALSE(Text(a, "feedback/text").empty());
    if (kind == "table-holds" && !is_right)
      CitesWitness(p, ParseFd(p, text), Text(a, "feedback/text"));
    if (kind == "3nf" || kind == "bcnf" || kind == "which-lossless") {
      const std::vector<halmaz> parts = ParseSets(p, text);
      if (ShortcutMisleads(p, parts)) ++kinds_seen["shortcut misapplied"];
      if (ShortcutMissesIt(p, parts)) ++kinds_seen["shortcut misses it"];
    }
  }
  ASSERT_FALSE(right.empty()) << "no right option";
  EXPECT_GE(right.size() + wrong.size(), 2u);
  double sum = 0;
  for (double f : right) sum += f;
  EXPECT_NEAR(sum, 100, 0.0001);
  for (double f : right) EXPECT_NEAR(f, 100.0 / right.size(), 0.00001);
  for (double f : wrong) EXPECT_NEAR(f, single ? 0 : -100.0 / wrong.size(), 0.00001);
}

const char kAll[] =
    "lossless,preserves,keys,form,violation,cover,3nf,bcnf,superkey,key-count,"
    "superkeys,lost,in-3nf,in-BCNF,which-lossless,satisfies,table-holds,implies,proof-rule";

struct GenerateRun {
  const char* name;
  std::uint64_t seed;
  std::vector<kivansag> wants;
  bool words;
  nyelv ny;
};

std::string Export(const gyartas_eredmeny& e, nyelv ny, const std::string& kinds,
                   const std::string& category = "$course$/lossless",
                   const std::string& format = "moodle") {
  kivitel_beallitas b;
  b.forma = format;
  b.fajtak = kinds;
  b.kategoria = category;
  b.ny = ny;
  EXPECT_EQ(kivitel_hiba(b), "");
  return kivitel(e, b);
}

std::vector<GenerateRun> Runs() {
  using K = kivansag_fajta;
  return {
      {"plain", 44, {}, false, kAngol},
      {"lossless 3nf",
       7,
       {{K::vesztesegmentes}, {K::forma, normal_forma::harmadik}},
       true,
       kMagyar},
      {"lossy not preserving 2nf",
       9,
       {{K::veszteseges}, {K::nem_megorzo}, {K::forma, normal_forma::masodik}},
       false,
       kAngol},
      {"1nf", 3, {{K::forma, normal_forma::elso}}, false, kAngol},
      {"bcnf preserving",
       5,
       {{K::megorzo}, {K::forma, normal_forma::bcnf}},
       false,
       kMagyar},
      {"keys", 11, {{K::kulcsok, normal_forma::bcnf, 3}}, false, kAngol},
      {"mvd", 100, {{K::tobberteku}}, false, kAngol},
      {"instance", 11, {{K::peldany}}, true, kMagyar},
      {"instance, letters", 12, {{K::peldany}, {K::veszteseges}}, false, kAngol},
      {"proof", 13, {{K::bizonyitas}}, true, kMagyar},
  };
}

gyartas_eredmeny Generate(const GenerateRun& run,
                          std::map<std::uint64_t, std::string>& inputs) {
  gyartas_beallitas b;
  b.kezdoertek = run.seed;
  b.db = 4;
  b.kivansagok = run.wants;
  b.szavak = run.words;
  b.ny = run.ny;
  gyartas_eredmeny e = gyart(b);
  EXPECT_EQ(e.allapot, gyartas_allapot::kesz) << e.uzenet;
  for (const gyartott& g : e.feladatok) inputs[g.kezdoertek] = g.bemenet;
  return e;
}

TEST(MoodleTest, EveryQuestionAgreesWithTheOracle) {
  std::map<std::string, int> kinds_seen;
  for (const GenerateRun& run : Runs()) {
    SCOPED_TRACE(run.name);
    std::map<std::uint64_t, std::string> inputs;
    const gyartas_eredmeny e = Generate(run, inputs);
    const std::string xml = Export(e, run.ny, kAll);
    EXPECT_EQ(Export(e, run.ny, kAll), xml) << "the same exercises, another file";
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
    const tinyxml2::XMLElement* quiz = doc.RootElement();
    ASSERT_STREQ(quiz->Name(), "quiz");
    std::string category;
    std::set<std::string> ids;
    for (auto* q = quiz->FirstChildElement("question"); q;
         q = q->NextSiblingElement("question")) {
      if (std::string(q->Attribute("type")) == "category") {
        category = Text(q, "category/text");
        continue;
      }
      const std::string id = Text(q, "idnumber");
      EXPECT_TRUE(ids.insert(id).second) << id;
      EXPECT_EQ(category, "$course$/lossless/" + id.substr(id.find('-') + 1));
      CheckQuestion(q, inputs, kinds_seen);
    }
  }
  // Every kind was asked, and the ones every exercise has for each one.
  for (const char* kind :
       {"lossless", "preserves", "keys", "form", "cover", "3nf", "bcnf", "superkey",
        "key-count", "superkeys", "violation", "lost", "in-3nf", "in-bcnf",
        "which-lossless", "satisfies", "table-holds", "implies", "proof-rule"})
    EXPECT_GT(kinds_seen[kind], 0) << kind;
  EXPECT_EQ(kinds_seen["lossless"], 40);
  EXPECT_EQ(kinds_seen["keys"], 40);
  // The three parts that the shortcut for two sub-schemas, applied to
  // pairs, misjudges are offered both ways: lossy ones two of whose parts
  // pass it (judged wrong above), and lossless ones no two of whose parts
  // do (judged right).
  EXPECT_GT(kinds_seen["shortcut misapplied"], 5);
  EXPECT_GT(kinds_seen["shortcut misses it"], 5);
}

// Names that need escaping for HTML and for XML come back as they were,
// in the exercise and in the options; the default kinds and a category of
// one's own.
TEST(MoodleTest, NamesAreEscapedTwice) {
  gyartas_eredmeny e;
  gyartott g;
  g.kezdoertek = 3;
  g.bemenet = "x<y,a&b,\"q\"\n\"q\",c>d\n\nx<y->a&b\na&b->\"q\"\n\"q\"->c>d\n";
  e.feladatok.push_back(g);
  const std::string xml = Export(e, kAngol, "", "$course$/Kurzus ők/nf");
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
  std::map<std::uint64_t, std::string> inputs{{3, g.bemenet}};
  std::map<std::string, int> kinds_seen;
  int questions = 0;
  for (auto* q = doc.RootElement()->FirstChildElement("question"); q;
       q = q->NextSiblingElement("question")) {
    if (std::string(q->Attribute("type")) == "category") {
      EXPECT_EQ(Text(q, "category/text").rfind("$course$/Kurzus ők/nf/", 0), 0u);
      continue;
    }
    ++questions;
    CheckQuestion(q, inputs, kinds_seen);
  }
  EXPECT_EQ(kinds_seen.size(), 8u) << "the default kinds";
  EXPECT_NE(xml.find("{x&amp;lt;y, a&amp;amp;b, &amp;quot;q&amp;quot;}"),
            std::string::npos);
}

// Where applying the shortcut for two sub-schemas to pairs of parts
// misleads, the feedback says so: a lossless decomposition no two of whose
// parts pass it (in the yes/no question, and on the right option of the 3NF
// question, which is that decomposition itself), and a lossy one two of
// whose parts pass it. Two parts, where the shortcut decides, get no word on it.
TEST(MoodleTest, TheShortcutForTwoIsNamedWhereItMisleads) {
  struct Case {
    const char* input;
    const char* kind;
    const char* feedback;  // in some feedback of the question, or nothing: ""
  };
  const Case cases[] = {
      {"A,D,E\nB,C,D,E\nA,B,C\n\nB->E\nA,E->D\nD,E->B\n", "lossless",
       "here only the chase of all the parts shows the decomposition lossless."},
      {"A,D,E\nB,C,D,E\nA,B,C\n\nB->E\nA,E->D\nD,E->B\n", "3nf",
       "lossless: no two of the parts pass the shortcut for two sub-schemas, but the "
       "chase of all of them reaches a row of only &amp;quot;a&amp;quot; symbols."},
      {"A,B\nA,C\nC,D\n\nA->B\n", "lossless",
       "Parts 1 and 2 pass the shortcut for two sub-schemas ({A} determines {A, B}), but "
       "it decides only for two."},
      {"A,B\nA,C\n\nA->B\n", "lossless", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": " + c.input);
    gyartas_eredmeny e;
    gyartott g;
    g.kezdoertek = 1;
    g.bemenet = c.input;
    e.feladatok.push_back(g);
    const std::string xml = Export(e, kAngol, c.kind);
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
    std::map<std::uint64_t, std::string> inputs{{1, g.bemenet}};
    std::map<std::string, int> kinds_seen;
    for (auto* q = doc.RootElement()->FirstChildElement("question"); q;
         q = q->NextSiblingElement("question"))
      if (std::string(q->Attribute("type")) != "category") CheckQuestion(q, inputs, kinds_seen);
    EXPECT_EQ(kinds_seen[c.kind], 1);
    const std::string said = *c.feedback ? c.feedback : "shortcut";
    EXPECT_EQ(xml.find(said) != std::string::npos, *c.feedback != 0) << xml;
  }
}

// Exercises the generator does not make but the makers must not trip on:
// an empty left side (the right side alone on its line), which the core's
// cross-check must read as the model does; and a dependency on a name in
// no sub-schema, outside R, of which no question is asked.
TEST(MoodleTest, OddExercisesAreAskedOrSkippedSafely) {
  gyartott g;
  g.kezdoertek = 1;
  g.bemenet = "A,B\nB,C\n\nC\n";
  tesztkerdes q;
  ASSERT_TRUE(tesztkerdes_keszit(g, tesztkerdes_fajta::vesztesegmentes, kAngol, q));
  EXPECT_TRUE(q.igaz) << "every row agrees on the empty left side";
  g.bemenet = "B,C\nA\n\nX\n";
  for (std::size_t f = 0; f < kTesztkerdesFajtak; ++f)
    EXPECT_FALSE(tesztkerdes_keszit(g, static_cast<tesztkerdes_fajta>(f), kAngol, q)) << f;
}

TEST(MoodleTest, SharesAreOnMoodlesList) {
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {1, "100"},      {2, "50"},       {3, "33.33333"}, {4, "25"},       {5, "20"},
      {6, "16.66667"}, {7, "14.28571"}, {8, "12.5"},     {9, "11.11111"}, {10, "10"}};
  for (const auto& [db, text] : cases) EXPECT_EQ(resz_szazalek(db), text) << db;
}

TEST(MoodleTest, BadSettingsAreRefused) {
  struct Case {
    std::string kinds, category, pass;
    std::string message;  // part of the message; empty when accepted
  };
  const std::vector<Case> cases = {
      {"keys,3NF,BCNF", "$course$/a b/c", "0", ""},
      {"", "x", "100", ""},
      {"keys,colour", "x", "60", "\"colour\""},
      {"keys,keys", "x", "60", "\"keys\""},
      {"keys,", "x", "60", "\"\""},
      {"", "", "60", "empty name"},
      {"", "$course$//x", "60", "empty name"},
      {"", "$course$/x/", "60", "empty name"},
      {"", "$course$/a<b", "60", "<"},
      {"", "$course$/a&b", "60", "&"},
      {"", "$course$/a\tb", "60", "\\t"},
      {"", "$course$/\xff", "60", "UTF-8"},
      {"", std::string(300, 'a'), "60", "255"},
      {"", "x", "101", "--pass"},
      {"", "x", "-1", "--pass"},
      {"", "x", "", "--pass"},
  };
  for (const Case& c : cases) {
    kivitel_beallitas b;
    b.forma = "moodle";
    b.fajtak = c.kinds;
    b.kategoria = c.category;
    b.kuszob = c.pass;
    const std::string h = kivitel_hiba(b);
    if (c.message.empty())
      EXPECT_EQ(h, "") << c.kinds << " " << c.category;
    else
      EXPECT_NE(h.find(c.message), std::string::npos)
          << c.kinds << " " << c.category << ": " << h;
  }
}

// ---- QTI -------------------------------------------------------------------

std::uint32_t Le(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t x = 0;
  for (int i = bytes - 1; i >= 0; --i) x = x << 8 | static_cast<unsigned char>(s[at + i]);
  return x;
}

// The members of a zip of stored members, through its central directory.
std::map<std::string, std::string> Unzip(const std::string& z) {
  std::map<std::string, std::string> out;
  const std::size_t end = z.rfind(std::string("PK\5\6", 4));
  EXPECT_NE(end, std::string::npos);
  if (end == std::string::npos) return out;
  std::size_t at = Le(z, end + 16, 4);
  for (std::uint32_t i = 0; i < Le(z, end + 10, 2); ++i) {
    EXPECT_EQ(Le(z, at, 4), 0x02014B50u);
    EXPECT_EQ(Le(z, at + 10, 2), 0u) << "stored";
    const std::size_t name_len = Le(z, at + 28, 2), local = Le(z, at + 42, 4);
    const std::size_t data = local + 30 + Le(z, local + 26, 2) + Le(z, local + 28, 2);
    out[z.substr(at + 46, name_len)] = z.substr(data, Le(z, at + 24, 4));
    at += 46 + name_len + Le(z, at + 30, 2) + Le(z, at + 32, 2);
  }
  return out;
}

const tinyxml2::XMLElement* Find(const tinyxml2::XMLElement* e, const char* name) {
  if (e == nullptr) return nullptr;
  if (std::string(e->Name()) == name) return e;
  for (auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
    if (const auto* f = Find(c, name)) return f;
  return nullptr;
}

// All the text under `e`, entities decoded.
std::string AllText(const tinyxml2::XMLNode* e) {
  std::string s;
  for (auto* c = e->FirstChild(); c; c = c->NextSibling())
    s += c->ToText() ? c->Value() : AllText(c);
  return s;
}

// The score that map_response gives the choices `chosen`: the mapped
// values summed (each choice once), then held within the bounds.
double MapResponse(const tinyxml2::XMLElement* mapping,
                   const std::set<std::string>& chosen) {
  double sum = 0;
  for (auto* m = mapping->FirstChildElement("mapEntry"); m;
       m = m->NextSiblingElement("mapEntry"))
    if (chosen.count(m->Attribute("mapKey"))) sum += m->DoubleAttribute("mappedValue");
  return std::min(mapping->DoubleAttribute("upperBound"),
                  std::max(mapping->DoubleAttribute("lowerBound"), sum));
}

// The item's modal feedback by identifier, its text; the answer explained
// ("ANSWER") shown by the outcome EXPLANATION, an option's by FEEDBACK.
std::map<std::string, std::string> ModalFeedback(const tinyxml2::XMLElement* item) {
  std::map<std::string, std::string> out;
  for (auto* f = item->FirstChildElement("modalFeedback"); f;
       f = f->NextSiblingElement("modalFeedback")) {
    EXPECT_STREQ(f->Attribute("outcomeIdentifier"),
                 std::string(f->Attribute("identifier")) == "ANSWER" ? "EXPLANATION"
                                                                    : "FEEDBACK");
    EXPECT_STREQ(f->Attribute("showHide"), "show");
    EXPECT_TRUE(out.emplace(f->Attribute("identifier"), AllText(f)).second)
        << "one feedback per identifier";
  }
  return out;
}

// Scored as match_correct: 1 when the response matches the correct one.
bool MatchesCorrect(const tinyxml2::XMLElement* processing) {
  const auto* m = Find(processing, "match");
  return m != nullptr && m->FirstChildElement("variable") != nullptr &&
         m->FirstChildElement("correct") != nullptr &&
         Find(processing, "mapResponse") == nullptr;
}

// Whether the processing sets FEEDBACK to the response, which shows the
// chosen options' own feedback.
bool FeedbackFromResponse(const tinyxml2::XMLElement* e) {
  if (std::string(e->Name()) == "setOutcomeValue" &&
      std::string(e->Attribute("identifier")) == "FEEDBACK") {
    const auto* v = Find(e, "variable");
    return v != nullptr && std::string(v->Attribute("identifier")) == "RESPONSE";
  }
  for (auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
    if (FeedbackFromResponse(c)) return true;
  return false;
}

// Each offered option (not yes and no, which have the answer explained)
// has its own feedback, set as FEEDBACK from the response; a wrong option
// is never told what a right one is told.
void CheckChoiceFeedback(const std::map<std::string, std::string>& feedback,
                         const std::set<std::string>& all,
                         const std::set<std::string>& right) {
  std::set<std::string> told_right;
  for (const std::string& c : all) {
    if (c == "true" || c == "false") continue;
    ASSERT_TRUE(feedback.count(c)) << c;
    EXPECT_FALSE(feedback.at(c).empty()) << c;
    if (right.count(c)) told_right.insert(feedback.at(c));
  }
  for (const std::string& c : all) {
    if (!right.count(c) && feedback.count(c)) {
      EXPECT_FALSE(told_right.count(feedback.at(c))) << c;
    }
  }
  EXPECT_EQ(feedback.size(), all.count("true") ? 1u : all.size() + 1);
}

void CheckItem(const std::string& xml, const std::map<std::uint64_t, std::string>& inputs,
               std::map<std::string, int>& kinds_seen) {
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
  const tinyxml2::XMLElement* item = doc.RootElement();
  ASSERT_STREQ(item->Name(), "assessmentItem");
  const std::string id = item->Attribute("title");
  SCOPED_TRACE(id);
  EXPECT_EQ(std::string(item->Attribute("identifier")), "lossless-" + id);
  const std::uint64_t seed = std::stoull(id.substr(0, id.find('-')));
  const std::string kind = id.substr(id.find('-') + 1);
  ++kinds_seen[kind];
  const tinyxml2::XMLElement* pre = Find(item, "pre");
  ASSERT_NE(pre, nullptr);
  EXPECT_EQ(AllText(pre), inputs.at(seed));
  Parsed p = ParseInput(inputs.at(seed));
  ReadTable(p, xml);
  ReadProof(p, xml);
  const auto* decl = item->FirstChildElement("responseDeclaration");
  ASSERT_NE(decl, nullptr);
  std::set<std::string> correct;
  for (auto* v = decl->FirstChildElement("correctResponse")->FirstChildElement("value");
       v; v = v->NextSiblingElement("value"))
    correct.insert(v->GetText());
  const auto* processing = item->FirstChildElement("responseProcessing");
  ASSERT_NE(processing, nullptr);
  const std::map<std::string, std::string> feedback = ModalFeedback(item);
  EXPECT_FALSE(feedback.count("ANSWER") == 0 || feedback.at("ANSWER").empty())
      << "the answer explained";
  const auto* choices = Find(item, "choiceInteraction");
  if (choices == nullptr) {
    ASSERT_NE(Find(item, "textEntryInteraction"), nullptr);
    EXPECT_STREQ(decl->Attribute("baseType"), "integer");
    EXPECT_EQ(correct, std::set<std::string>{std::to_string(CountAnswer(p, kind))});
    EXPECT_TRUE(MatchesCorrect(processing));
    return;
  }
  const std::string question = AllText(choices->FirstChildElement("prompt"));
  const bool multiple = std::string(decl->Attribute("cardinality")) == "multiple";
  EXPECT_EQ(choices->IntAttribute("maxChoices"), multiple ? 0 : 1);
  std::set<std::string> right, all, answers;
  for (auto* c = choices->FirstChildElement("simpleChoice"); c;
       c = c->NextSiblingElement("simpleChoice")) {
    const std::string cid = c->Attribute("identifier");
    all.insert(cid);
    if (cid == "true" || cid == "false") {
      if ((cid == "true") == TrueAnswer(p, kind, question)) right.insert(cid);
      continue;
    }
    std::string key;
    if (Judge(p, kind, question, AllText(c), key)) right.insert(cid);
    EXPECT_TRUE(answers.insert(key).second)
        << "two options are one answer: " << AllText(c);
  }
  EXPECT_EQ(correct, right) << "the correct response is exactly the right options";
  ASSERT_FALSE(right.empty());
  CheckChoiceFeedback(feedback, all, right);
  EXPECT_TRUE(FeedbackFromResponse(processing));
  if (!multiple) {
    EXPECT_EQ(right.size(), 1u);
    EXPECT_TRUE(MatchesCorrect(processing));
    return;
  }
  EXPECT_NE(Find(processing, "mapResponse"), nullptr);
  EXPECT_EQ(Find(processing, "match"), nullptr);
  const auto* mapping = decl->FirstChildElement("mapping");
  ASSERT_NE(mapping, nullptr);
  // The right options alone score the most, 1; with one distractor more,
  // less; all of them, 0 when one is wrong.
  EXPECT_EQ(MapResponse(mapping, right), 1.0);
  for (const std::string& c : all)
    if (!right.count(c)) {
      std::set<std::string> with = right;
      with.insert(c);
      EXPECT_LT(MapResponse(mapping, with), 1.0) << c;
    }
  if (all.size() > right.size()) {
    EXPECT_NEAR(MapResponse(mapping, all), 0, 1e-12);
  }
}

TEST(QtiTest, EveryItemAgreesWithTheOracle) {
  std::map<std::string, int> kinds_seen;
  for (const GenerateRun& run : Runs()) {
    SCOPED_TRACE(run.name);
    std::map<std::uint64_t, std::string> inputs;
    const gyartas_eredmeny e = Generate(run, inputs);
    const std::string zip = Export(e, run.ny, kAll, "$course$/lossless", "qti");
    EXPECT_EQ(Export(e, run.ny, kAll, "$course$/lossless", "qti"), zip);
    const std::map<std::string, std::string> members = Unzip(zip);
    ASSERT_TRUE(members.count("imsmanifest.xml") && members.count("test.xml"));
    tinyxml2::XMLDocument manifest, test;
    ASSERT_EQ(manifest.Parse(members.at("imsmanifest.xml").c_str()),
              tinyxml2::XML_SUCCESS);
    ASSERT_EQ(test.Parse(members.at("test.xml").c_str()), tinyxml2::XML_SUCCESS);
    // Every item is a resource of the manifest and a reference of the test,
    // and the test's resource depends on each.
    std::set<std::string> resources, refs, dependencies;
    const auto* res = manifest.RootElement()->FirstChildElement("resources");
    for (auto* r = res->FirstChildElement("resource"); r;
         r = r->NextSiblingElement("resource")) {
      const std::string type = r->Attribute("type");
      if (type == "imsqti_test_xmlv2p1") {
        EXPECT_STREQ(r->Attribute("href"), "test.xml");
        for (auto* d = r->FirstChildElement("dependency"); d;
             d = d->NextSiblingElement("dependency"))
          dependencies.insert(d->Attribute("identifierref"));
        continue;
      }
      EXPECT_EQ(type, "imsqti_item_xmlv2p1");
      const std::string href = r->Attribute("href");
      ASSERT_TRUE(members.count(href)) << href;
      EXPECT_STREQ(r->FirstChildElement("file")->Attribute("href"), href.c_str());
      resources.insert(r->Attribute("identifier"));
      CheckItem(members.at(href), inputs, kinds_seen);
    }
    for (auto* sec = Find(test.RootElement(), "assessmentSection"); sec;
         sec = sec->NextSiblingElement("assessmentSection"))
      for (auto* r = sec->FirstChildElement("assessmentItemRef"); r;
           r = r->NextSiblingElement("assessmentItemRef"))
        refs.insert(r->Attribute("identifier"));
    EXPECT_EQ(resources, refs);
    EXPECT_EQ(resources, dependencies);
    EXPECT_EQ(members.size(), resources.size() + 2);
  }
  EXPECT_EQ(kinds_seen.size(), kTesztkerdesFajtak);
  EXPECT_EQ(kinds_seen["lossless"], 40);
}

// ---- SCORM -----------------------------------------------------------------

// The package: a SCORM 1.2 manifest with one SCO, index.html, and the page
// carrying the run's exercises and the pass mark in its element, "</"
// within an input kept from ending the script early; a package's page is
// not taken for a second package.
TEST(ScormTest, ThePageCarriesTheExercises) {
  gyartas_eredmeny e;
  e.feladatok.push_back({44, "A,B\nB,C\n\nB->C\n", {}, {}});
  e.feladatok.push_back({45, "x</script>y,z\n\nz->x</script>y\n", {}, {}});
  const std::string page =
      "<!DOCTYPE html>\n<html><head><title>p</title></head><body>b</body></html>\n";
  kivitel_beallitas b;
  b.forma = "scorm";
  b.kuszob = "75";
  b.weblap = page;
  b.ny = kMagyar;
  ASSERT_EQ(kivitel_hiba(b), "");
  const std::string zip = kivitel(e, b);
  EXPECT_EQ(kivitel(e, b), zip);
  const std::map<std::string, std::string> members = Unzip(zip);
  ASSERT_EQ(members.size(), 2u);
  tinyxml2::XMLDocument manifest;
  ASSERT_EQ(manifest.Parse(members.at("imsmanifest.xml").c_str()), tinyxml2::XML_SUCCESS);
  const auto* root = manifest.RootElement();
  EXPECT_EQ(Text(root, "metadata/schema"), "ADL SCORM");
  EXPECT_EQ(Text(root, "metadata/schemaversion"), "1.2");
  const auto* orgs = root->FirstChildElement("organizations");
  const auto* item = orgs->FirstChildElement("organization")->FirstChildElement("item");
  EXPECT_STREQ(orgs->Attribute("default"),
               orgs->FirstChildElement("organization")->Attribute("identifier"));
  EXPECT_EQ(Text(item, "adlcp:masteryscore"), "75");
  const auto* res = root->FirstChildElement("resources")->FirstChildElement("resource");
  EXPECT_STREQ(res->Attribute("identifier"), item->Attribute("identifierref"));
  EXPECT_STREQ(res->Attribute("adlcp:scormtype"), "sco");
  EXPECT_STREQ(res->Attribute("href"), "index.html");
  const std::string& index = members.at("index.html");
  const std::string open =
      std::string("<script type=\"application/json\" id=\"") + kScormElem + "\">";
  const std::size_t a = index.find(open);
  ASSERT_NE(a, std::string::npos);
  const std::size_t b_ = index.find("</script>", a);
  EXPECT_LT(b_, index.find("</head>"))
      << "in the head, and ended only by its own </script>";
  const nlohmann::json j =
      nlohmann::json::parse(index.substr(a + open.size(), b_ - a - open.size()));
  EXPECT_EQ(j["pass"], 75);
  EXPECT_EQ(j["lang"], "hu");
  ASSERT_EQ(j["exercises"].size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(j["exercises"][i]["seed"], std::to_string(e.feladatok[i].kezdoertek));
    EXPECT_EQ(j["exercises"][i]["input"], e.feladatok[i].bemenet);
  }
  EXPECT_EQ(index.substr(0, a) + index.substr(index.find("</head>")), page)
      << "the page itself unchanged";
  EXPECT_FALSE(scorm_weblap_jo("<html><body></body></html>"));
  // A package's page carries a run already: a second would leave it two.
  EXPECT_TRUE(scorm_weblap_jo(page));
  EXPECT_FALSE(scorm_csomagban(page));
  EXPECT_TRUE(scorm_csomagban(index));
  EXPECT_FALSE(scorm_weblap_jo(index));
  std::string again;
  EXPECT_FALSE(scorm_weblap(index, e, 75, kMagyar, again));
}

}  // namespace
}  // namespace lossless
