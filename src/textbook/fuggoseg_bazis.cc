// The dependency basis by refining blocks, and the splits of the
// sub-schemas in two that it shows lossy.
#include "fuggoseg_bazis.h"

#include <algorithm>
#include <map>

namespace lossless {

namespace {

// One multivalued dependency V ->> Z as the basis sees it, by column marks.
struct szabaly {                // rule
  std::vector<oszlop_t> bal;    // V
  // Holds one mark for each of the n columns, so finomit can test membership by index.
  std::vector<char> jobb;       // Z, marked per column
};

// Over five columns, 0 -> 1,2 becomes two rules, one marking column 1 and one marking column 2. A
// functional dependency with an empty right side yields no rule.
std::vector<szabaly> szabalyok(std::size_t n, const std::vector<fuggoseg>& f) {  // rules
  std::vector<szabaly> sz;
  for (const fuggoseg& d : f) {
    const std::vector<oszlop_t> bal(d.bal.begin(), d.bal.end());
    if (d.tobberteku) {
      sz.push_back({bal, std::vector<char>(n, 0)});
      for (oszlop_t c : d.jobb) sz.back().jobb[c] = 1;
      continue;
    }
    for (oszlop_t c : d.jobb) {  // V -> Z counts as V ->> A for each A of Z
      sz.push_back({bal, std::vector<char>(n, 0)});
      sz.back().jobb[c] = 1;
    }
  }
  return sz;
}

// Cuts each block that V misses and Z cuts; returns whether one was cut.
bool finomit(bazis& b, const szabaly& sz) {  // refine
  std::vector<char> erintett(static_cast<std::size_t>(b.blokk_db), 0);  // met by V
  // Columns of X carry -1 and belong to no block, so a left side lying within X touches none and
  // leaves every block open to cutting.
  for (oszlop_t c : sz.bal)
    if (b.blokk[c] >= 0) erintett[static_cast<std::size_t>(b.blokk[c])] = 1;
  // Fixed before cutting starts, as the counts cover only these blocks. Blocks created below lie
  // wholly inside Z, so this rule could not cut them anyway.
  const int db = b.blokk_db;
  std::vector<int> bent(static_cast<std::size_t>(db), 0), kint(bent);  // in Z, outside Z
  for (std::size_t c = 0; c < b.blokk.size(); ++c)
    if (b.blokk[c] >= 0) ++(sz.jobb[c] ? bent : kint)[static_cast<std::size_t>(b.blokk[c])];
  bool valtozott = false;
  for (int k = 0; k < db; ++k) {
    const std::size_t ku = static_cast<std::size_t>(k);
    if (erintett[ku] || bent[ku] == 0 || kint[ku] == 0) continue;
    // The part inside Z moves to a new block and the rest keeps number k. Cutting block 0 =
    // {1,2,3,4} by Z = {1} leaves {2,3,4} as block 0 and makes {1} the new one.
    for (std::size_t c = 0; c < b.blokk.size(); ++c)
      if (b.blokk[c] == k && sz.jobb[c]) b.blokk[c] = b.blokk_db;
    ++b.blokk_db;
    valtozott = true;
  }
  return valtozott;
}

std::vector<char> jelol(std::size_t n, const oszlop_vektor& cs) {  // mark
  std::vector<char> m(n, 0);
  for (oszlop_t c : cs) m[c] = 1;
  return m;
}

// The columns of the sub-schemas in group `csoport` of split `maszk`.
std::vector<char> oldal(const feladat& f, unsigned long maszk, bool csoport) {  // side
  std::vector<char> s(f.oszlopok.size(), 0);
  // Bit i of the mask tells which group sub-schema i is in. A column held by sub-schemas of both
  // groups is marked on both sides.
  for (std::size_t i = 0; i < f.reszsemak.size(); ++i)
    if (((maszk >> i) & 1ul) == static_cast<unsigned long>(csoport))
      for (oszlop_t c : f.reszsemak[i].nevek) s[c] = 1;
  return s;
}

}  // namespace

int kettevagott(const bazis& b, const std::vector<char>& s1, const std::vector<char>& s2,
                const std::vector<char>& x) {
  std::vector<char> egyben(static_cast<std::size_t>(b.blokk_db), 0);  // met by s1
  // `b` must be the basis of this same `x`: only then does every column outside x have a block
  // number of 0 or more to index with.
  for (std::size_t c = 0; c < x.size(); ++c)
    if (s1[c] && !x[c]) egyben[static_cast<std::size_t>(b.blokk[c])] = 1;
  for (std::size_t c = 0; c < x.size(); ++c)
    if (s2[c] && !x[c] && egyben[static_cast<std::size_t>(b.blokk[c])]) return b.blokk[c];
  return -1;
}

bool trivialis(const fuggoseg& f, std::size_t oszlop_db) {
  const std::vector<char> bal = jelol(oszlop_db, f.bal);
  const bool benne = std::all_of(f.jobb.begin(), f.jobb.end(),
                                 [&](oszlop_t c) { return bal[c] != 0; });  // Y within X
  // Covering every column makes only a multivalued dependency trivial, so a functional one is
  // decided here.
  if (benne || !f.tobberteku) return benne;
  std::vector<char> xy = bal;
  for (oszlop_t c : f.jobb) xy[c] = 1;
  return std::all_of(xy.begin(), xy.end(), [](char c) { return c != 0; });
}

std::vector<fuggoseg> nem_trivialisak(std::vector<fuggoseg> f,
                                      std::size_t oszlop_db) {
  f.erase(std::remove_if(f.begin(), f.end(),
                         [&](const fuggoseg& d) { return d.tobberteku && trivialis(d, oszlop_db); }),
          f.end());
  return f;
}

bazis bazis_szamol(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                   const std::vector<char>& x) {
  bazis b;
  b.blokk.assign(oszlop_db, -1);
  // All columns outside X start in block 0. When X holds every column there are no blocks at all.
  for (std::size_t c = 0; c < oszlop_db; ++c)
    if (!x[c]) b.blokk[c] = 0, b.blokk_db = 1;
  const std::vector<szabaly> sz = szabalyok(oszlop_db, f);
  bool valtozott = true;
  // Passes repeat because one cut can free another rule. With X = {0} over four columns, 1 ->> 2
  // cannot cut {1,2,3}, but once 0 ->> 1 splits off column 1 it cuts {2,3}. Each cut adds a
  // non-empty block, so the loop ends.
  while (valtozott) {
    valtozott = false;
    // The call stands left of the || so that it runs for each rule even after an earlier one has
    // cut.
    for (const szabaly& s : sz) valtozott = finomit(b, s) || valtozott;
  }
  return b;
}

bool vesztes_vagas(const feladat& f, std::size_t max_reszsema, vagas& v) {
  const std::size_t n = f.reszsemak.size();
  if (n < 2 || n > max_reszsema || n > 20) return false;
  // Different splits can share the same common columns, and the basis depends on nothing else that
  // changes here.
  std::map<std::vector<char>, bazis> tar;  // store: the basis per common part
  // The last sub-schema always stays in the second group, so each split is tried once and neither
  // group is empty. Three sub-schemas give masks 1, 2 and 3.
  for (unsigned long maszk = 1; maszk < (1ul << (n - 1)); ++maszk) {
    const std::vector<char> s1 = oldal(f, maszk, true), s2 = oldal(f, maszk, false);
    std::vector<char> x(s1.size(), 0);
    for (std::size_t c = 0; c < x.size(); ++c) x[c] = s1[c] && s2[c];
    auto it = tar.find(x);
    if (it == tar.end()) it = tar.emplace(x, bazis_szamol(x.size(), f.fuggosegek, x)).first;
    const int k = kettevagott(it->second, s1, s2, x);
    if (k < 0) continue;
    v.elso.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) v.elso[i] = static_cast<char>((maszk >> i) & 1ul);
    v.kozos.clear();
    v.blokk.clear();
    for (std::size_t c = 0; c < x.size(); ++c) {
      if (x[c]) v.kozos.push_back(static_cast<oszlop_t>(c));
      if (it->second.blokk[c] == k) v.blokk.push_back(static_cast<oszlop_t>(c));
    }
    return true;
  }
  return false;
}

suru_tabla vagas_ellenpelda(const feladat& f, const vagas& v) {
  std::vector<char> s1(f.oszlopok.size(), 0);
  for (std::size_t i = 0; i < f.reszsemak.size(); ++i)
    if (v.elso[i])
      for (oszlop_t c : f.reszsemak[i].nevek) s1[c] = 1;
  suru_tabla t(2, std::vector<jel>(f.oszlopok.size(), 0));
  // Row 1 stays all "a" on the first group's columns and row 2 on the second's, as the block holds
  // no common column. For sub-schemas {0,1} and {1,2} without dependencies the block is {0,2},
  // giving rows (0,0,1) and (2,0,0).
  for (oszlop_t c : v.blokk) {
    if (s1[c])
      t[1][c] = 2;
    else
      t[0][c] = 1;
  }
  return t;
}

std::string elso_csoport_sorai(const feladat& f, const vagas& v) {
  std::string sorok;  // lines
  for (std::size_t i = 0; i < v.elso.size(); ++i)
    if (v.elso[i]) sorok += (sorok.empty() ? "" : ", ") + std::to_string(f.reszsemak[i].sor);
  return sorok;
}

}  // namespace lossless
