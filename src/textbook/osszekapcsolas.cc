// The projections of a counterexample and their natural join, row by row.
#include "osszekapcsolas.h"

#include <algorithm>

#include "tanusitvany.h"

namespace lossless {

namespace {

constexpr jel kUres = -1;  // empty: a cell no projection has filled yet

// The distinct rows of `t` over the columns `cs`, in order of appearance.
suru_tabla vetit(const suru_tabla& t, const oszlop_vektor& cs) {  // project
  suru_tabla v;
  for (const std::vector<jel>& row : t) {
    std::vector<jel> p;
    for (oszlop_t c : cs) p.push_back(row[c]);
    if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(std::move(p));
  }
  return v;
}

// The partial rows `r` joined with projection `v` over `cs`; false when
// the result would pass kMaxOsszekapcsolt rows.
bool hozzakapcsol(suru_tabla& r, const suru_tabla& v, const oszlop_vektor& cs) {  // join on
  suru_tabla uj;
  for (const std::vector<jel>& p : r)
    for (const std::vector<jel>& q : v) {
      std::vector<jel> x = p;
      bool illik = true;  // fits: agrees where both have a symbol
      for (std::size_t i = 0; i < cs.size() && illik; ++i) {
        illik = x[cs[i]] == kUres || x[cs[i]] == q[i];
        x[cs[i]] = q[i];
      }
      if (!illik) continue;
      if (uj.size() == kMaxOsszekapcsolt) return false;
      uj.push_back(std::move(x));
    }
  r = std::move(uj);
  return true;
}

}  // namespace

osszekapcsolas osszekapcsol(const feladat& f, const suru_tabla& t) {
  osszekapcsolas o;
  for (const reszsema& r : f.reszsemak) {
    oszlop_vektor cs;
    for (oszlop_t c : r.nevek)
      if (std::find(cs.begin(), cs.end(), c) == cs.end()) cs.push_back(c);
    o.vetuletek.push_back(vetit(t, cs));
    o.oszlopok.push_back(std::move(cs));
  }
  suru_tabla sorok{std::vector<jel>(f.attributumok, kUres)};
  for (std::size_t i = 0; i < o.vetuletek.size(); ++i)
    if (!hozzakapcsol(sorok, o.vetuletek[i], o.oszlopok[i])) return o;
  o.teljes = true;
  o.sorok = std::move(sorok);
  const std::vector<jel> csupa_a(f.attributumok, 0);
  const auto hol = std::find(o.sorok.begin(), o.sorok.end(), csupa_a);
  ellenoriz(hol != o.sorok.end(), "the join of the projections lacks the all-\"a\" row");
  o.csupa_a = static_cast<std::size_t>(hol - o.sorok.begin()) + 1;
  for (const std::vector<jel>& row : t)
    ellenoriz(!std::equal(csupa_a.begin(), csupa_a.end(), row.begin()),
              "the counterexample holds the all-\"a\" row");
  return o;
}

}  // namespace lossless
