// The table reader: records and fields by RFC 4180, each value numbered
// within its column through a hash of its bytes.
#include "peldany.h"

#include <cassert>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace lossless {

namespace {

// Numbers a column's values as they come: an open-addressing table of value
// numbers, the bytes kept in the column's dictionary. ("szamozo": numberer)
struct szamozo {
  std::vector<std::string>* szotar = nullptr;  // dictionary
  std::vector<ertek_t> hely;                   // place -> number + 1, 0 when empty
  std::vector<std::size_t> hasito;             // place -> the hash of its value
};

constexpr std::size_t kElsoMeret = 64;  // first size

std::size_t szamozo_hely(const szamozo& s, std::size_t h, std::string_view v) {
  const std::size_t maszk = s.hely.size() - 1;
  std::size_t i = h & maszk;
  while (s.hely[i] != 0 && (s.hasito[i] != h || (*s.szotar)[s.hely[i] - 1] != v))
    i = (i + 1) & maszk;
  return i;
}

void szamozo_novel(szamozo& s) {  // grow
  std::vector<ertek_t> regi = std::move(s.hely);
  std::vector<std::size_t> regi_h = std::move(s.hasito);
  const std::size_t meret = regi.empty() ? kElsoMeret : 2 * regi.size();
  s.hely.assign(meret, 0);
  s.hasito.assign(meret, 0);
  for (std::size_t i = 0; i < regi.size(); ++i) {
    if (regi[i] == 0) continue;
    std::size_t j = regi_h[i] & (meret - 1);
    while (s.hely[j] != 0) j = (j + 1) & (meret - 1);
    s.hely[j] = regi[i];
    s.hasito[j] = regi_h[i];
  }
}

ertek_t szamoz(szamozo& s, std::string_view v) {  // number a value
  if (2 * (s.szotar->size() + 1) > s.hely.size()) szamozo_novel(s);
  const std::size_t h = std::hash<std::string_view>()(v);
  const std::size_t i = szamozo_hely(s, h, v);
  if (s.hely[i] == 0) {
    s.szotar->emplace_back(v);
    s.hely[i] = static_cast<ertek_t>(s.szotar->size());
    s.hasito[i] = h;
  }
  return s.hely[i] - 1;
}

std::string_view vagott(std::string_view s) {  // trimmed of spaces
  std::size_t from = 0, to = s.size();
  while (from < to && s[from] == ' ') ++from;
  while (to > from && s[to - 1] == ' ') --to;
  return s.substr(from, to - from);
}

// The scanner over the whole text. ("olvaso": reader)
struct olvaso {
  std::string_view t;   // text
  std::size_t i = 0;    // position
  int sor = 1;          // line of position i
  char elv = ',';       // separator
};

bool sor_vege(const olvaso& o) {  // at a line end
  return o.t[o.i] == '\n' || (o.t[o.i] == '\r' && o.i + 1 < o.t.size() && o.t[o.i + 1] == '\n');
}
void sort_lep(olvaso& o) {  // steps over a line end
  o.i += o.t[o.i] == '\r' ? 2 : 1;
  ++o.sor;
}

// A quoted field from the opening quote at o.i into `mezo`; false when the
// file ends first.
bool idezett(olvaso& o, std::string& mezo) {  // quoted
  ++o.i;
  for (;;) {
    const std::size_t q = o.t.find('"', o.i);
    if (q == std::string_view::npos) return false;
    for (std::size_t k = o.i; k < q; ++k) o.sor += o.t[k] == '\n';
    mezo.append(o.t.substr(o.i, q - o.i));
    o.i = q + 1;
    if (o.i < o.t.size() && o.t[o.i] == '"') {
      mezo.push_back('"');
      ++o.i;
      continue;
    }
    return true;
  }
}

// The fields of one record: an unquoted field is a view of the text, a
// quoted one (its doubled quotes made one) is kept in `idezettek`; the
// views are made once the record is read, so that they do not move.
struct mezok {                         // fields
  std::vector<std::string_view> nezet;  // view: each field's bytes
  std::vector<std::string> idezettek;   // quoted: the fields that were
  std::vector<std::size_t> hol;         // where: per field, its place in idezettek, or kNem
  std::size_t db = 0;                   // count
};
constexpr std::size_t kNem = ~std::size_t{0};  // not quoted

// One record into `m`. The error, if any, is set in `e`.
bool rekord(olvaso& o, mezok& m, tabla_olvasas& e) {
  m.db = 0;
  std::size_t idezett_db = 0;  // quoted fields so far
  for (;;) {
    if (m.db == m.nezet.size()) m.nezet.emplace_back(), m.hol.push_back(kNem);
    const std::size_t f = m.db++;
    m.hol[f] = kNem;
    std::size_t k = o.i;
    while (k < o.t.size() && o.t[k] == ' ') ++k;
    if (k < o.t.size() && o.t[k] == '"') {
      if (idezett_db == m.idezettek.size()) m.idezettek.emplace_back();
      std::string& mezo = m.idezettek[idezett_db];
      mezo.clear();
      m.hol[f] = idezett_db++;
      o.i = k;
      const int kezdo = o.sor;
      if (!idezett(o, mezo)) {
        e.hiba = tabla_hiba::nyitott_idezet, e.sor = kezdo;
        return false;
      }
      while (o.i < o.t.size() && o.t[o.i] == ' ') ++o.i;
      if (o.i < o.t.size() && o.t[o.i] != o.elv && !sor_vege(o)) {
        e.hiba = tabla_hiba::idezet_utan, e.sor = o.sor;
        return false;
      }
    } else {
      std::size_t v = o.i;
      while (v < o.t.size() && o.t[v] != o.elv && o.t[v] != '\n' &&
             !(o.t[v] == '\r' && v + 1 < o.t.size() && o.t[v + 1] == '\n'))
        ++v;
      m.nezet[f] = vagott(o.t.substr(o.i, v - o.i));
      o.i = v;
    }
    const bool tovabb = o.i < o.t.size() && o.t[o.i] == o.elv;  // another field follows
    if (tovabb) {
      ++o.i;
      continue;
    }
    if (o.i < o.t.size()) sort_lep(o);
    for (std::size_t g = 0; g < m.db; ++g)
      if (m.hol[g] != kNem) m.nezet[g] = m.idezettek[m.hol[g]];
    return true;
  }
}

}  // namespace

tabla_olvasas peldany_olvas(std::string_view szoveg, char elvalaszto) {
  tabla_olvasas e;
  olvaso o{szoveg, 0, 1, elvalaszto};
  if (o.t.substr(0, 3) == "\xEF\xBB\xBF") o.i = 3;
  if (o.i >= o.t.size()) {
    e.hiba = tabla_hiba::ures, e.sor = 1;
    return e;
  }
  mezok m;
  if (!rekord(o, m, e)) return e;
  peldany& p = e.tabla;
  const std::size_t db = m.db;
  for (std::size_t c = 0; c < db; ++c) p.oszlopok.emplace_back(m.nezet[c]);
  std::unordered_set<std::string_view> latott;  // seen
  for (const std::string& nev : p.oszlopok)
    if (!latott.insert(nev).second) {
      e.hiba = tabla_hiba::ketszer, e.sor = 1, e.nev = nev;
      e.tabla = peldany();
      return e;
    }
  p.ertekek.resize(db);
  p.szotar.resize(db);
  std::vector<szamozo> szamozok(db);
  for (std::size_t c = 0; c < db; ++c) szamozok[c].szotar = &p.szotar[c];
  const std::size_t oszlopok = db;
  while (o.t.find_first_not_of("\r\n", o.i) != std::string_view::npos) {
    const int elso = o.sor;
    if (!rekord(o, m, e)) break;
    if (m.db != oszlopok) {
      e.hiba = tabla_hiba::mezok_szama, e.sor = elso, e.mezok = m.db, e.elvart = oszlopok;
      break;
    }
    p.sorok.push_back(elso);
    for (std::size_t c = 0; c < oszlopok; ++c) p.ertekek[c].push_back(szamoz(szamozok[c], m.nezet[c]));
  }
  if (e.hiba != tabla_hiba::nincs) e.tabla = peldany();
  return e;
}

std::string tabla_hiba_szoveg(nyelv ny, const tabla_olvasas& o) {
  const std::string sor = std::to_string(o.sor);
  switch (o.hiba) {
    case tabla_hiba::nincs: return {};
    case tabla_hiba::ures: return ford(ny, N_("the table is empty: it has no header line"));
    case tabla_hiba::mezok_szama:
      return formaz(ny, N_("line {1} of the table has {2} fields, but the header has {3}"),
                    {sor, std::to_string(o.mezok), std::to_string(o.elvart)});
    case tabla_hiba::nyitott_idezet:
      return formaz(ny, N_("the quoted field that starts on line {1} of the table is not closed"), {sor});
    case tabla_hiba::idezet_utan:
      return formaz(ny, N_("line {1} of the table has text after a closing quote"), {sor});
    case tabla_hiba::ketszer:
      return formaz(ny, N_("the table's header names \"{1}\" twice"), {o.nev});
  }
  return {};
}

std::string oszlopokhoz(peldany& p, const std::vector<std::string>& nevek, nyelv ny) {
  std::vector<std::size_t> honnan(nevek.size());  // from: the table column of each input column
  const std::unordered_set<std::string_view> bemenetben(nevek.begin(), nevek.end());  // in the input
  for (const std::string& h : p.oszlopok)
    if (bemenetben.count(h) == 0)
      return formaz(ny, N_("the table's column \"{1}\" is not a column of the input"), {h});
  std::unordered_map<std::string_view, std::size_t> tablaban;  // in the table: name -> column
  for (std::size_t k = 0; k < p.oszlopok.size(); ++k) tablaban.emplace(p.oszlopok[k], k);
  for (std::size_t c = 0; c < nevek.size(); ++c) {
    const auto it = tablaban.find(nevek[c]);
    if (it == tablaban.end())
      return formaz(ny, N_("the table has no column \"{1}\", a column of the input"), {nevek[c]});
    honnan[c] = it->second;
  }
  peldany q;
  q.oszlopok = nevek;
  q.sorok = std::move(p.sorok);
  for (std::size_t c = 0; c < nevek.size(); ++c) {
    q.ertekek.push_back(std::move(p.ertekek[honnan[c]]));
    q.szotar.push_back(std::move(p.szotar[honnan[c]]));
  }
  p = std::move(q);
  return {};
}

peldany sorokbol(const std::vector<std::string>& oszlopok,
                 const std::vector<std::vector<std::string>>& sorok) {
  peldany p;
  p.oszlopok = oszlopok;
  p.ertekek.resize(oszlopok.size());
  p.szotar.resize(oszlopok.size());
  std::vector<szamozo> szamozok(oszlopok.size());
  for (std::size_t c = 0; c < oszlopok.size(); ++c) szamozok[c].szotar = &p.szotar[c];
  for (std::size_t r = 0; r < sorok.size(); ++r) {
    assert(sorok[r].size() == oszlopok.size());
    p.sorok.push_back(static_cast<int>(r) + 2);
    for (std::size_t c = 0; c < oszlopok.size(); ++c)
      p.ertekek[c].push_back(szamoz(szamozok[c], sorok[r][c]));
  }
  return p;
}

}  // namespace lossless
