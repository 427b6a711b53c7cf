// The schema analyses as lossless-explain shows them: the JSON fields on the
// textbook schemas, against the brute-force oracle on random inputs, and
// under the limits.
#include "elemzes.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "explain.h"
#include "explain_output.h"
#include "nyers_ero.h"

namespace lossless {
namespace {

using nlohmann::json;

json json_of(const std::string& text) {  // the JSON of an input
  std::ostringstream out;
  json_forma(magyaraz(text), out);
  return json::parse(out.str());
}

std::string text_of(const std::string& text) {  // the text form of an input
  std::ostringstream out;
  szoveg_forma(magyaraz(text), out);
  return out.str();
}

// The text form on one line: each run of spaces and line breaks one space.
std::string egy_sorban(const std::string& text) {  // on one line
  std::string t;
  for (char c : text)
    if (c != ' ' && c != '\n')
      t += c;
    else if (!t.empty() && t.back() != ' ')
      t += ' ';
  return t;
}

json ff_json(std::vector<std::string> lhs, std::vector<std::string> rhs) {
  return {{"lhs", lhs}, {"rhs", rhs}};
}

// The textbook schemas, one sub-schema each: its form and the violation.
TEST(Elemzes, TextbookNormalForms) {
  struct eset {  // case
    const char* text;
    const char* form;
    json violation;  // lhs, rhs, kind, breaks; null at the top
    json keys;
    const char* reason;  // empty in BCNF
  } esetek[] = {
      {"A,B\n\nA->B\n", "BCNF", nullptr, json::parse(R"([["A"]])"), ""},
      // Street, city, zip: 3NF, not BCNF.
      {"S,C,Z\n\nS,C->Z\nZ->C\n",
       "3NF",
       {{"lhs", {"Z"}}, {"rhs", {"C"}}, {"kind", "fd"}, {"breaks", "BCNF"}},
       json::parse(R"([["S","C"],["S","Z"]])"),
       "Z is not a superkey"},
      // A transitive dependency: 2NF.
      {"A,B,C\n\nA->B\nB->C\n",
       "2NF",
       {{"lhs", {"B"}}, {"rhs", {"C"}}, {"kind", "fd"}, {"breaks", "3NF"}},
       json::parse(R"([["A"]])"),
       "B is not a superkey, and C is not part of any key"},
      // A partial one: 1NF.
      {"A,B,C,D\n\nA,B->C\nB->D\n",
       "1NF",
       {{"lhs", {"B"}}, {"rhs", {"D"}}, {"kind", "fd"}, {"breaks", "2NF"}},
       json::parse(R"([["A","B"]])"),
       "B is a proper part of a key, and D is not part of any key"},
      // Course ->> Teacher: BCNF, not 4NF.
      {"Course,Teacher,Book\n\nCourse->>Teacher\n",
       "BCNF",
       {{"lhs", {"Course"}}, {"rhs", {"Teacher"}}, {"kind", "mvd"}, {"breaks", "4NF"}},
       json::parse(R"([["Course","Teacher","Book"]])"),
       "Course is not a superkey"},
      // A ->> B follows from the key A: 4NF.
      {"A,B,C\n\nA->B,C\nA->>B\n", "4NF", nullptr, json::parse(R"([["A"]])"), ""},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.text);
    const json j = json_of(e.text);
    const json& s = j["schemas"][0];
    EXPECT_EQ(s["normal_form"], e.form);
    EXPECT_EQ(s["keys"], e.keys);
    EXPECT_EQ(j["keys"], e.keys);
    if (e.violation.is_null()) {
      EXPECT_TRUE(s["violation"].is_null());
      continue;
    }
    json v = s["violation"];
    EXPECT_EQ(v["reason"], e.reason);
    v.erase("reason");
    EXPECT_EQ(v, e.violation);
  }
}

TEST(Elemzes, CoverDecompositionsAndShortcut) {
  const json j = json_of("S,C,Z\n\nS,C->Z\nZ->C\n");
  EXPECT_EQ(j["minimal_cover"],
            json({ff_json({"S", "C"}, {"Z"}), ff_json({"Z"}, {"C"})}));
  EXPECT_EQ(j["synthesis"]["third_normal_form"], json::parse(R"([["S","C","Z"]])"));
  EXPECT_EQ(j["synthesis"]["bcnf"], json::parse(R"([["C","Z"],["S","Z"]])"));
  EXPECT_EQ(j["synthesis"]["bcnf_not_preserved"], json({ff_json({"S", "C"}, {"Z"})}));
  EXPECT_TRUE(j["shortcut"].is_null());
  EXPECT_EQ(j["analysis_limits"], json::array());
  EXPECT_TRUE(j["analysis_note"].is_null());

  const json k = json_of("A,B\nB,C\n\nB->C\n");
  EXPECT_EQ(k["shortcut"], json::parse(R"({"common":["B"],"first_only":["A"],
      "second_only":["C"],"common_determines_first_only":false,
      "common_determines_second_only":true,"common_multidetermines_first_only":true,
      "common_multidetermines_second_only":true,"lossless":true})"));
  // A name met only in dependencies carries the implication A -> B.
  const json x = json_of("A,B\n\nA->X\nX->B\n");
  EXPECT_EQ(x["schemas"][0]["projected"], json({ff_json({"A"}, {"B"})}));
  EXPECT_EQ(x["keys"], json::parse(R"([["A"]])"));
  EXPECT_EQ(x["minimal_cover"], json({ff_json({"A"}, {"X"}), ff_json({"X"}, {"B"})}));
  // With a multivalued dependency the forms concern the functional ones, and
  // say so.
  const json m = json_of("A,B,C\n\nA->>B\nA->C\n");
  EXPECT_TRUE(m["analysis_note"].is_string());
  EXPECT_EQ(m["schemas"][0]["projected"], json({ff_json({"A"}, {"C"})}));
}

// The request's example: Course, Teacher / Course, Book with Course ->>
// Teacher. Lossless by the chase and by the shortcut, each sub-schema in
// 4NF, and the whole schema split into them.
TEST(Elemzes, FourthNormalForm) {
  const json j = json_of("Course,Teacher\nCourse,Book\n\nCourse->>Teacher\n");
  EXPECT_EQ(j["lossless"], true);
  EXPECT_EQ(j["shortcut"]["lossless"], true);
  EXPECT_EQ(j["shortcut"]["common_determines_first_only"], false);
  EXPECT_EQ(j["shortcut"]["common_multidetermines_first_only"], true);
  for (const json& s : j["schemas"]) EXPECT_EQ(s["normal_form"], "4NF");
  EXPECT_EQ(j["synthesis"]["bcnf"], json::parse(R"([["Course","Teacher","Book"]])"));
  EXPECT_EQ(j["synthesis"]["fourth_normal_form"],
            json::parse(R"([["Course","Teacher"],["Course","Book"]])"));
  const std::string t =
      egy_sorban(text_of("Course,Teacher\nCourse,Book\n\nCourse->>Teacher\n"));
  for (const char* s : {"{Course} ->> {Teacher} holds, so the decomposition is lossless",
                        "each part in 4NF: {Course, Teacher}; {Course, Book}."})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  EXPECT_EQ(t.find("not lossless"), std::string::npos) << t;
  // Split on Teacher, which multidetermines nothing: lossy, by both.
  const json k = json_of("Course,Teacher\nTeacher,Book\n\nCourse->>Teacher\n");
  EXPECT_EQ(k["lossless"], false);
  EXPECT_EQ(k["shortcut"]["lossless"], false);
  // Without multivalued dependencies the 4NF decomposition is the BCNF one,
  // and the text says once that the two forms coincide.
  const json b = json_of("S,C,Z\n\nS,C->Z\nZ->C\n");
  EXPECT_EQ(b["synthesis"]["fourth_normal_form"], b["synthesis"]["bcnf"]);
  const std::string u = text_of("S,C,Z\n\nS,C->Z\nZ->C\n");
  const std::string egyszer = "4NF and BCNF coincide";  // once
  ASSERT_NE(u.find(egyszer), std::string::npos) << u;
  EXPECT_EQ(u.find(egyszer, u.find(egyszer) + 1), std::string::npos) << u;
}

TEST(Elemzes, TextSection) {
  const std::string t = text_of("S,C,Z\n\nS,C->Z\nZ->C\n");
  for (const char* s :
       {"Keys and normal forms:", "Candidate keys of the schema: {S, C}; {S, Z}.",
        "Z -> C breaks BCNF: Z is not a superkey.", "Z -> C breaks BCNF",
        "The closure {Z}+ = {C, Z} lacks S",
        "BCNF decomposition"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  for (std::size_t i = 0, j; i < t.size(); i = j + 1) {
    j = t.find('\n', i);
    if (j == std::string::npos) j = t.size();
    EXPECT_LE(j - i, 79u) << t.substr(i, j - i);
  }
  // R's own form and violation, as the JSON gives them, with the closure
  // over R: A -> B is partial on the key {A, D}.
  const char* r = "A,B\nB,C,D\n\nA->B\nB->C\n";
  const std::string v = text_of(r);
  const json j = json_of(r);
  ASSERT_EQ(j["normal_form"], "1NF");
  for (const char* s : {"The schema's normal form: 1NF.",
                        "A -> B breaks 2NF: A is a proper part of a key",
                        "The closure {A}+ = {A, B, C} lacks D of the schema."})
    EXPECT_NE(v.find(s), std::string::npos) << s << "\n" << v;
}

// Past the key limit the keys are null and the limit says why; past the
// shared budget the sub-schemas that did not fit have null fields.
TEST(Elemzes, LimitsGiveNullFields) {
  std::string t;  // eleven pairs A(i) <-> B(i): 2048 keys
  for (int i = 0; i < 11; ++i)
    t += (i ? "," : "") + std::string("A") + std::to_string(i) + ",B" + std::to_string(i);
  t += "\n\n";
  for (int i = 0; i < 11; ++i)
    t += "A" + std::to_string(i) + "->B" + std::to_string(i) + "\nB" + std::to_string(i) +
         "->A" + std::to_string(i) + "\n";
  const json j = json_of(t);
  EXPECT_TRUE(j["keys"].is_null());
  // A0 -> B0 breaks BCNF; the form below it needs every key.
  for (const char* f : {"keys", "normal_form", "violation"})
    EXPECT_TRUE(j["schemas"][0][f].is_null()) << f;
  EXPECT_FALSE(j["analysis_limits"].empty());
  // With room enough, the key limit is what stops it.
  const elemzes e = elemzes_keszit(magyaraz(t), 400'000'000, nullptr);
  ASSERT_EQ(e.semak.size(), 1u);
  EXPECT_EQ(e.semak[0].vetulet.lista.size(), 22u);
  EXPECT_EQ(e.semak[0].kulcsok.allapot.ok, indok::kulcsok);
  EXPECT_EQ(e.egesz.kulcsok.allapot.ok, indok::kulcsok);

  std::string star;  // sub-schemas {K, V(i)}, and K -> V(i) for eight of them
  for (int i = 0; i < 20000; ++i) star += "K,V" + std::to_string(i) + "\n";
  star += "\n";
  for (int i = 0; i < 8; ++i) star += "K->V" + std::to_string(i * 2500) + "\n";
  const json s = json_of(star);
  EXPECT_EQ(s["schemas"][0]["normal_form"], "BCNF");
  const json& last = s["schemas"].back();
  for (const char* f : {"keys", "projected", "normal_form", "violation"})
    EXPECT_TRUE(last[f].is_null()) << f;
  bool keret = false;  // the shared budget is named
  for (const json& m : s["analysis_limits"])
    keret = keret || m.get<std::string>().find("in all") != std::string::npos;
  EXPECT_TRUE(keret) << s["analysis_limits"];
}

// Engines over the whole of F start only when their share of the budget pays
// for building them: with 30 000 dependencies the whole schema's keys and the
// minimal cover are cut at once, while the small sub-schema is analysed; with
// room enough both are found.
TEST(Elemzes, WholeSchemaEnginesWaitForTheirBuildCost) {
  std::string t = "A0,B0\n\n";
  for (int i = 0; i < 30000; ++i)
    t += "A" + std::to_string(i) + "->B" + std::to_string(i) + "\n";
  const magyarazat m = magyaraz(t);
  const elemzes e = elemzes_keszit(m, elemzes_keret(m), nullptr);
  EXPECT_EQ(e.minimalis.allapot.ok, indok::keret);
  EXPECT_EQ(e.egesz.kulcsok.allapot.ok, indok::keret);
  ASSERT_EQ(e.semak.size(), 1u);
  EXPECT_TRUE(e.semak[0].forma.allapot.meghatarozott);

  const elemzes bo = elemzes_keszit(m, 400'000'000, nullptr);  // ample
  ASSERT_TRUE(bo.minimalis.allapot.meghatarozott);
  EXPECT_EQ(bo.minimalis.lista.size(), 30000u);
  EXPECT_TRUE(bo.egesz.kulcsok.allapot.meghatarozott);
}

// ---- Random inputs against the oracle --------------------------------------

// With `tobb` a dependency is multivalued now and then.
std::string veletlen_szoveg(std::mt19937& rng, bool tobb = false) {  // random text
  const int n = 1 + static_cast<int>(rng() % 6);  // attributes A..
  auto nev = [&]() {  // a name: an attribute, or now and then X
    if (rng() % 8 == 0) return std::string("X");
    return std::string(1, static_cast<char>('A' + rng() % n));
  };
  std::string t;
  const int sorok = 1 + static_cast<int>(rng() % 4);
  std::vector<bool> volt(n, false);  // seen
  for (int r = 0; r < sorok; ++r) {
    std::string sor;
    for (int c = 0; c < n; ++c)
      if (rng() % 2 || (r == sorok - 1 && !volt[c])) {
        sor += (sor.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + c));
        volt[c] = true;
      }
    if (sor.empty()) sor = "A", volt[0] = true;
    t += sor + "\n";
  }
  t += "\n";
  const int db = static_cast<int>(rng() % 7);
  for (int d = 0; d < db; ++d) {
    const int bal = static_cast<int>(rng() % 4);  // 0: a line without "-"
    std::string sor;
    for (int i = 0; i < bal; ++i) sor += (i ? "," : "") + nev();
    if (bal == 0) {
      t += nev() + "\n";
      continue;
    }
    sor += (tobb && rng() % 2 ? "->>" : "->") + nev();
    if (rng() % 2) sor += "," + nev();
    t += sor + "\n";
  }
  return t;
}

// The oracle's view of the JSON: names to columns.
struct olvaso {                                 // reader
  std::map<std::string, std::uint32_t> oszlop;  // column of each name
  halmaz h(const json& nevek) const {           // a list of names as a set
    std::vector<std::uint32_t> v;
    for (const json& x : nevek) v.push_back(oszlop.at(x.get<std::string>()));
    return halmazza(v);
  }
  std::vector<ff> g(const json& lista) const {  // [{lhs, rhs}]
    std::vector<ff> v;
    for (const json& f : lista) v.push_back({h(f["lhs"]), h(f["rhs"])});
    return v;
  }
  std::vector<halmaz> semak(const json& lista) const {  // [[names]]
    std::vector<halmaz> v;
    for (const json& s : lista) v.push_back(h(s));
    return v;
  }
};

int forma_szam(const json& f) {  // a form's number, as nyers_forma gives it
  const std::string s = f.get<std::string>();
  return s == "BCNF" ? 4 : s == "3NF" ? 3 : s == "2NF" ? 2 : 1;
}

// "normal_form" and "violation" of schema `r`, the whole one or a sub-schema.
void forma_ellenoriz(const olvaso& o, const std::vector<ff>& deps, const halmaz& r,
                     const json& s) {
  EXPECT_EQ(forma_szam(s["normal_form"]), nyers_forma(deps, r));
  EXPECT_EQ(s["violation"].is_null(), nyers_forma(deps, r) == 4);
  if (s["violation"].is_null()) return;
  const halmaz x = o.h(s["violation"]["lhs"]), a = o.h(s["violation"]["rhs"]);
  EXPECT_TRUE(resze(x, r) && resze(a, r));
  EXPECT_TRUE(nyers_lezarasban(deps, x, a));
  EXPECT_EQ(forma_szam(s["violation"]["breaks"]), forma_szam(s["normal_form"]) + 1);
}

void sema_ellenoriz(const olvaso& o, const std::vector<ff>& deps, const json& s) {
  const halmaz r = o.h(s["names"]);
  const std::vector<ff> g = o.g(s["projected"]);
  EXPECT_TRUE(nyers_minimalis(g));
  EXPECT_TRUE(nyers_fedi_a_vetuletet(deps, r, g));
  EXPECT_EQ(o.semak(s["keys"]), nyers_kulcsok(deps, r));
  forma_ellenoriz(o, deps, r, s);
}

void felbontas_ellenoriz(const olvaso& o, const std::vector<ff>& deps, const json& j,
                         const halmaz& r, const std::vector<ff>& g) {
  const std::vector<halmaz> harmadik = o.semak(j["synthesis"]["third_normal_form"]);
  EXPECT_TRUE(nyers_vesztesegmentes(o.oszlop.size(), deps, harmadik));
  for (const halmaz& s : harmadik) EXPECT_GE(nyers_forma(deps, s), 3);
  for (const ff& f : g) EXPECT_TRUE(nyers_megorzott(deps, harmadik, f));
  const std::vector<halmaz> bcnf = o.semak(j["synthesis"]["bcnf"]);
  EXPECT_TRUE(nyers_vesztesegmentes(o.oszlop.size(), deps, bcnf));
  halmaz unio_r;  // the union of the parts
  for (const halmaz& s : bcnf) {
    EXPECT_EQ(nyers_forma(deps, s), 4);
    unio_r = unio(unio_r, s);
  }
  EXPECT_EQ(unio_r, r);
  // Those named are lost, and none is named only when nothing is.
  const std::vector<ff> elveszett = o.g(j["synthesis"]["bcnf_not_preserved"]);  // lost
  for (const ff& f : elveszett) EXPECT_FALSE(nyers_megorzott(deps, bcnf, f));
  bool mind = true;  // all of R's dependencies preserved
  for (const ff& f : g) mind = mind && nyers_megorzott(deps, bcnf, f);
  EXPECT_EQ(elveszett.empty(), mind);
}

// The BCNF decomposition names the lines it loses as they are written, not
// the cover's halves of them; through a name outside R only the cover can.
TEST(Elemzes, BcnfNamesTheLinesItLoses) {
  struct eset {
    const char* input;
    std::vector<std::string> lost;
  } esetek[] = {
      {"X,Y,C,D\n\nX,Y->C,D\nC->X\n", {"X,Y->C,D"}},
      {"X,Y,C,D\n\nX,Y->C,D\nC->X\nD->Y\n", {"X,Y->C,D"}},
      {"A,B,C\n\nA,B->C\nC->B\n", {"A,B->C"}},
      {"A,B,C\n\nA->B\nB->C\n", {}},
  };
  for (const eset& e : esetek) {
    const json j = json_of(e.input);
    std::vector<std::string> lost;
    for (const json& d : j["synthesis"]["bcnf_not_preserved"]) {
      std::string s;
      for (const json& n : d["lhs"]) s += (s.empty() ? "" : ",") + n.get<std::string>();
      s += "->";
      std::string r;
      for (const json& n : d["rhs"]) r += (r.empty() ? "" : ",") + n.get<std::string>();
      lost.push_back(s + r);
    }
    EXPECT_EQ(lost, e.lost) << e.input;
  }
}

TEST(Elemzes, RandomInputsAgreeWithTheOracle) {
  std::mt19937 rng(16);
  for (int i = 0; i < 400; ++i) {
    const std::string text = veletlen_szoveg(rng);
    SCOPED_TRACE(text);
    const json j = json_of(text);
    olvaso o;
    for (std::size_t c = 0; c < j["columns"].size(); ++c)
      o.oszlop[j["columns"][c].get<std::string>()] = static_cast<std::uint32_t>(c);
    std::vector<ff> deps;
    for (const json& d : j["dependencies"])
      deps.push_back({o.h(d["lhs"]), o.h(d["rhs"])});
    halmaz r;
    for (std::uint32_t c = 0; c < j["attribute_count"].get<std::uint32_t>(); ++c)
      r.push_back(c);
    ASSERT_EQ(j["analysis_limits"], json::array());
    EXPECT_EQ(o.semak(j["keys"]), nyers_kulcsok(deps, r));
    forma_ellenoriz(o, deps, r, j);  // the whole schema's form
    const std::vector<ff> fedes = o.g(j["minimal_cover"]);
    EXPECT_TRUE(nyers_minimalis(fedes));
    EXPECT_TRUE(nyers_ekvivalens(fedes, deps));
    for (const json& s : j["schemas"]) sema_ellenoriz(o, deps, s);
    std::vector<ff> g;  // the dependencies that hold in R, split
    for (const halmaz& x : nyers_reszek(r))
      for (std::uint32_t a : kulonbseg(metszet(nyers_lezart(deps, x), r), x))
        g.push_back({x, {a}});
    felbontas_ellenoriz(o, deps, j, r, g);
    if (j["schemas"].size() == 2) {
      EXPECT_EQ(j["shortcut"]["lossless"], j["lossless"]);
    }
  }
}

// With multivalued dependencies: each sub-schema's 4NF answer, its
// violation, the 4NF decomposition and the shortcut against the oracle's
// naive chase.
TEST(Elemzes, MultivaluedInputsAgreeWithTheOracle) {
  std::mt19937 rng(26);
  int negyedik = 0, sertes = 0, ket = 0;  // 4NF answers, mvd violations, shortcuts
  for (int i = 0; i < 800; ++i) {
    const std::string text = veletlen_szoveg(rng, true);
    SCOPED_TRACE(text);
    const json j = json_of(text);
    olvaso o;
    for (std::size_t c = 0; c < j["columns"].size(); ++c)
      o.oszlop[j["columns"][c].get<std::string>()] = static_cast<std::uint32_t>(c);
    const std::size_t n = o.oszlop.size();
    std::vector<nyers_fugg> deps;
    std::vector<ff> fds;  // the functional ones
    for (const json& d : j["dependencies"]) {
      deps.push_back({o.h(d["lhs"]), o.h(d["rhs"]), d["kind"] == "mvd"});
      if (d["kind"] != "mvd") fds.push_back({deps.back().bal, deps.back().jobb});
    }
    const bool tobb = j["analysis_note"].is_string();  // has a multivalued one
    const std::vector<halmaz> semak = o.semak([&] {
      json v = json::array();
      for (const json& s : j["schemas"]) v.push_back(s["names"]);
      return v;
    }());
    ASSERT_TRUE(j["determined"].get<bool>());
    EXPECT_EQ(j["lossless"], nyers_tobb_vesztesegmentes(n, deps, semak));
    if (semak.size() == 2) {
      ++ket;
      EXPECT_EQ(j["shortcut"]["lossless"], j["lossless"]);
    }
    for (const json& s : j["schemas"]) {
      const halmaz r = o.h(s["names"]);
      ASSERT_FALSE(s["normal_form"].is_null());
      // Without a multivalued dependency BCNF is 4NF. A schema below BCNF by
      // the functional dependencies stays there, even where the multivalued
      // ones imply what lifts it (the forms up to BCNF concern the
      // functional ones alone).
      const bool negy = s["normal_form"] == (tobb ? "4NF" : "BCNF");  // in 4NF
      negyedik += negy;
      EXPECT_EQ(negy, nyers_negyedik(n, deps, r) && nyers_forma(fds, r) == 4);
      if (tobb && s["normal_form"] == "BCNF") {
        EXPECT_EQ(s["violation"]["kind"], "mvd");
      }
      if (s["violation"].is_null() || s["violation"]["kind"] != "mvd") continue;
      ++sertes;
      const halmaz x = o.h(s["violation"]["lhs"]), y = o.h(s["violation"]["rhs"]);
      EXPECT_EQ(s["violation"]["breaks"], "4NF");
      EXPECT_TRUE(nyers_tobb_kovetkezik(n, deps, r, x, y));
      EXPECT_FALSE(nyers_szuperkulcs(n, deps, r, x));
    }
    const std::vector<halmaz> d = o.semak(j["synthesis"]["fourth_normal_form"]);
    halmaz unio_r;  // the union of the parts
    for (const halmaz& s : d) {
      EXPECT_TRUE(nyers_negyedik(n, deps, s));
      unio_r = unio(unio_r, s);
    }
    EXPECT_EQ(unio_r.size(), j["attribute_count"].get<std::size_t>());
    EXPECT_TRUE(nyers_tobb_vesztesegmentes(n, deps, d));
  }
  EXPECT_GT(negyedik, 100);
  EXPECT_GT(sertes, 60);
  EXPECT_GT(ket, 100);
}

}  // namespace
}  // namespace lossless
