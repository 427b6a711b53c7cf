// The implication test: the chase on a two-row tableau, or the closure of
// the left side when everything is functional.
#include "kovetkezmeny.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "lezaras.h"
#include "listak.h"
#include "tanusitvany.h"

namespace lossless {

namespace {

// The goal's columns: each name's column among `oszlopok`, a new column
// for each name not there yet (listed in `uj`), numbered on in the order
// the goal names them. Only the goal's own names are hashed: the schema
// may hold a great many.
void oszlopra(const std::vector<std::string>& oszlopok, const fuggtype& ft, fuggoseg& cel,
              std::vector<std::string>& uj) {  // onto columns; new
  constexpr oszlop_t kNincs = static_cast<oszlop_t>(-1);  // none yet
  std::unordered_map<std::string_view, oszlop_t> hol;      // where: goal name -> column
  for (const std::string& name : ft.lhs) hol.emplace(name, kNincs);
  for (const std::string& name : ft.rhs) hol.emplace(name, kNincs);
  for (oszlop_t c = 0; c < oszlopok.size() && !hol.empty(); ++c) {
    const auto it = hol.find(oszlopok[c]);
    if (it != hol.end() && it->second == kNincs) it->second = c;
  }
  auto oszlopa = [&](const std::string& name) {  // its column
    oszlop_t& c = hol.at(name);
    if (c == kNincs) c = static_cast<oszlop_t>(oszlopok.size() + uj.size()), uj.push_back(name);
    return c;
  };
  for (const std::string& name : ft.lhs) cel.bal.push_back(oszlopa(name));
  for (const std::string& name : ft.rhs) cel.jobb.push_back(oszlopa(name));
}

fuggoseg cel_olvas(const std::string& dep, const std::vector<std::string>& oszlopok,
                   std::vector<std::string>& uj) {  // read the goal
  fuggtype ft = bont_fugg(dep);
  fuggoseg cel;
  cel.tobberteku = tobberteku_sor(dep);
  if (cel.tobberteku) tobberteku_olvasat(ft);
  oszlopra(oszlopok, ft, cel, uj);
  return cel;
}

suru_tabla ket_sor(const fuggoseg& cel, std::size_t oszlop_db) {  // two rows
  suru_tabla t(2, std::vector<jel>(oszlop_db, 0));
  std::fill(t[1].begin(), t[1].end(), 2);
  for (oszlop_t c : cel.bal) t[1][c] = 0;
  return t;
}

// The two rows of a multivalued goal X ->> Y: row 1 "a" on XY, row 2 "a"
// on X and outside XY, each its own "b" elsewhere.
suru_tabla ket_sor_tobb(const fuggoseg& cel, std::size_t oszlop_db) {  // two rows, multivalued
  std::vector<char> x(oszlop_db, 0), y(oszlop_db, 0);
  for (oszlop_t c : cel.bal) x[c] = 1;
  for (oszlop_t c : cel.jobb) y[c] = 1;
  suru_tabla t(2, std::vector<jel>(oszlop_db, 0));
  for (std::size_t c = 0; c < oszlop_db; ++c) {
    if (x[c]) continue;
    (y[c] ? t[1][c] : t[0][c]) = y[c] ? 2 : 1;
  }
  return t;
}

// The chase of the goal under every dependency of `f`, with the limits
// `k`: the only test when a multivalued dependency takes part. A
// multivalued goal's chase stops at the row all "a".
void kovetessel(const feladat& f, kovetkezmeny& e, const korlatok& k) {  // by the chase
  const std::size_t n = e.oszlop_db;
  const bool tobb = e.cel.tobberteku;  // multivalued goal
  e.kezdo = tobb ? ket_sor_tobb(e.cel, n) : ket_sor(e.cel, n);
  // The exercise's dependencies over the wider columns: the same numbers.
  kovetes k2 = kovet(e.kezdo, ismetles_nelkul(f.fuggosegek), tobb ? n : 0, true, k);
  e.lepesek = std::move(k2.lepesek);
  e.meghatarozott = k2.befejezett;
  if (!e.meghatarozott) return;
  if (tobb && k2.tanu != 0) tanu_ellenoriz(k2.t, k2.tanu, n);
  e.cel_sor = tobb ? k2.tanu : 0;
  // With no column at all, X ->> Y is trivial.
  e.teljesul = tobb ? k2.tanu != 0 || n == 0 : teljesul(k2.t, e.cel);
  if (!e.teljesul) {
    kovetkezmeny_ellenpelda_ellenoriz(k2.t, f.fuggosegek, e.cel);
    e.ellenpelda = std::move(k2.t);
  }
}

// X+ for the goal's left side X under the functional dependencies of `f`,
// over the goal's columns.
halmaz bal_lezartja(const feladat& f, const kovetkezmeny& e) {  // closure of the left side
  listak bal, jobb;  // left and right sides, as sets
  for (const fuggoseg& d : f.fuggosegek) hozzaad_halmazkent(bal, d.bal), hozzaad_halmazkent(jobb, d.jobb);
  lezaro l = uj_lezaro(e.oszlop_db, bal, jobb);
  return lezart(l, halmazza(e.cel.bal));
}

// The dependencies whose left side lies in `x`. On the two rows of the
// implication's tableau, row 2 holds "a" only inside X+ at every step, so
// the rows never agree on a left side reaching outside it: leaving those
// dependencies out changes no step, only what the shown chase costs.
std::vector<fuggoseg> x_belul(const std::vector<fuggoseg>& fuggosegek,
                              const halmaz& x) {  // within x
  std::vector<fuggoseg> v;
  for (const fuggoseg& d : fuggosegek)
    if (std::all_of(d.bal.begin(), d.bal.end(), [&](oszlop_t c) { return eleme(x, c); }))
      v.push_back(d);
  return v;
}

// A functional goal under functional dependencies: X+ decides. The chase
// on two rows ends with row 2 holding "a" exactly on X+, so the relation
// of row 1 all "a" and row 2 "a" on X+ is the counterexample when Y is not
// inside; the chase is shown when it finishes within kLathatoMunka and
// must end there too.
void lezarassal(const feladat& f, kovetkezmeny& e, const korlatok& k) {  // by the closure
  const halmaz x = bal_lezartja(f, e);
  for (oszlop_t c : e.cel.jobb)
    if (!eleme(x, c) && std::find(e.hianyzo.begin(), e.hianyzo.end(), c) == e.hianyzo.end())
      e.hianyzo.push_back(c);
  e.teljesul = e.hianyzo.empty();
  fuggoseg lezart_bal;  // the closure as a left side: the final two rows
  lezart_bal.bal.assign(x.data(), x.data() + x.size());
  suru_tabla vege = ket_sor(lezart_bal, e.oszlop_db);  // end
  const korlatok lathato{k.sorok, std::min(k.munka, kLathatoMunka)};
  const suru_tabla kezdo = ket_sor(e.cel, e.oszlop_db);
  kovetes k2 = kovet(kezdo, ismetles_nelkul(x_belul(f.fuggosegek, x)), 0, true, lathato);
  e.csonkitva = !k2.befejezett;
  if (!e.csonkitva) {
    ellenoriz(k2.t == vege, "the implication's chase disagrees with the closure");
    e.kezdo = kezdo;
    e.lepesek = std::move(k2.lepesek);
  }
  if (e.teljesul) return;
  kovetkezmeny_ellenpelda_ellenoriz(vege, f.fuggosegek, e.cel);
  if (!e.csonkitva) e.ellenpelda = std::move(vege);
}

// The test of the goal read onto its columns, unless it is not tested.
void tesztel(const feladat& f, kovetkezmeny& e, const korlatok& k) {  // test
  e.ures_jobb = e.cel.jobb.empty();
  if (!tesztelve(e)) return;
  if (f.van_tobberteku || e.cel.tobberteku)
    kovetessel(f, e, k);
  else
    lezarassal(f, e, k);
}

}  // namespace

kovetkezmeny kovetkezik(const feladat& f, const std::string& dep, const korlatok& k) {
  kovetkezmeny e;
  e.cel = cel_olvas(dep, f.oszlopok, e.ismeretlen);
  e.oszlop_db = f.oszlopok.size() + e.ismeretlen.size();
  tesztel(f, e, k);
  return e;
}

kovetkezmeny kovetkezik(const feladat& f, fuggoseg cel, const korlatok& k) {
  kovetkezmeny e;
  e.cel = std::move(cel);
  e.oszlop_db = f.oszlopok.size();
  tesztel(f, e, k);
  return e;
}

}  // namespace lossless
