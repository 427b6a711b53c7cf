// The implication test: the chase on a two-row tableau.
#include "kovetkezmeny.h"

#include <algorithm>
#include <unordered_map>

#include "tanusitvany.h"

namespace lossless {

namespace {

// The columns of `names` among `oszlopok`, a new column for each name not
// there yet. ("oszlopra": onto columns)
std::vector<oszlop_t> oszlopra(std::vector<std::string>& oszlopok,
                               std::unordered_map<std::string, oszlop_t>& hol,
                               const std::vector<std::string>& names) {
  std::vector<oszlop_t> v;
  for (const std::string& name : names) {
    const auto [it, uj] = hol.emplace(name, static_cast<oszlop_t>(oszlopok.size()));
    if (uj) oszlopok.push_back(name);
    v.push_back(it->second);
  }
  return v;
}

fuggoseg cel_olvas(const std::string& dep, std::vector<std::string>& oszlopok) {  // read the goal
  fuggtype ft = bont_fugg(dep);
  fuggoseg cel;
  cel.tobberteku = tobberteku_sor(dep);
  if (cel.tobberteku) tobberteku_olvasat(ft);
  std::unordered_map<std::string, oszlop_t> hol;  // where: name -> column
  for (oszlop_t c = 0; c < oszlopok.size(); ++c) hol.emplace(oszlopok[c], c);
  cel.bal = oszlopra(oszlopok, hol, ft.lhs);
  cel.jobb = oszlopra(oszlopok, hol, ft.rhs);
  return cel;
}

suru_tabla ket_sor(const fuggoseg& cel, std::size_t oszlop_db) {  // two rows
  suru_tabla t(2, std::vector<jel>(oszlop_db, 0));
  std::fill(t[1].begin(), t[1].end(), 2);
  for (oszlop_t c : cel.bal) t[1][c] = 0;
  return t;
}

}  // namespace

kovetkezmeny kovetkezik(const feladat& f, const std::string& dep, const korlatok& k) {
  kovetkezmeny e;
  e.oszlopok = f.oszlopok;
  e.cel = cel_olvas(dep, e.oszlopok);
  e.kezdo = ket_sor(e.cel, e.oszlopok.size());
  // The exercise's dependencies over the wider columns: the same numbers.
  kovetes k2 = kovet(e.kezdo, f.fuggosegek, 0, true, k);
  e.lepesek = std::move(k2.lepesek);
  e.meghatarozott = k2.befejezett;
  if (!e.meghatarozott) return e;
  e.teljesul = teljesul(k2.t, e.cel);
  if (!e.teljesul) {
    kovetkezmeny_ellenpelda_ellenoriz(k2.t, f.fuggosegek, e.cel);
    e.ellenpelda = std::move(k2.t);
  }
  return e;
}

}  // namespace lossless
