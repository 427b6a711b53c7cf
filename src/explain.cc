// The explanation engine: reads the input as lossless does, finds likely
// slips, replays the chase on a dense tableau step by step, checks its
// witness or counterexample, and tests dependency preservation.
#include "explain.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <unordered_map>

#include "chase.h"
#include "input.h"

namespace lossless {

namespace {

// A stream buffer that takes every byte and keeps none.
struct nyelo : std::streambuf {  // sink
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The core's verdict on the same text.
bool mag_itelet(const std::string& text) {  // core verdict
  std::istringstream input(text);
  nyelo sink;
  std::ostream output(&sink);
  return vizsgal(input, output);
}

bool ures_latszik(const std::string& line) {  // looks blank
  return !line.empty() && line.find_first_not_of(" \t\r\v\f") == std::string::npos;
}

const char* const kNyilak[] = {"\xE2\x86\x92", "\xE2\x87\x92", "\xE2\x9F\xB6",
                               "\xE2\x9F\xB9", "=>"};  // arrows: → ⇒ ⟶ ⟹ =>

const char* talalt_nyil(const std::string& line) {  // arrow found
  for (const char* a : kNyilak)
    if (line.find(a) != std::string::npos) return a;
  return nullptr;
}

std::string idezett(const std::string& name) {  // quoted
  return "\"" + lathato(name) + "\"";
}

std::string oldal(const std::vector<std::string>& names) {  // one side of a dependency
  if (names.empty()) return "(nothing)";
  std::string s;
  for (std::size_t i = 0; i < names.size(); ++i) s += (i ? ", " : "") + idezett(names[i]);
  return s;
}

std::string olvasat(const fuggtype& f) {  // how a dependency line reads
  return oldal(f.lhs) + " -> " + oldal(f.rhs);
}

// The attribute names that, with spaces or tabs allowed between them, make
// up `name`, two or more of them; empty when there is no such split.
template <typename Attributum>
std::vector<std::string> osszeragadt(const std::string& name,  // run together
                                     Attributum attributum, std::size_t legrovidebb,
                                     std::size_t leghosszabb) {
  // attributum(x): whether x is a non-empty attribute name ("attributum":
  // attribute); legrovidebb, leghosszabb: the shortest and longest such name.
  const std::size_t n = name.size();
  if (leghosszabb == 0 || n < 2 * legrovidebb || n > 256) return {};
  // honnan[i]: where the last part ending at i starts, or npos.
  const std::size_t npos = std::string::npos;
  std::vector<std::size_t> honnan(n + 1, npos);
  std::vector<bool> elerheto(n + 1, false);  // reachable
  elerheto[0] = true;
  for (std::size_t i = 0; i < n; ++i) {
    if (!elerheto[i]) continue;
    std::size_t k = i;
    while (k < n && (name[k] == ' ' || name[k] == '\t')) ++k;
    for (std::size_t j = k + legrovidebb; j <= n && j - k <= leghosszabb; ++j) {
      if (elerheto[j] || !attributum(std::string_view(name).substr(k, j - k))) continue;
      elerheto[j] = true;
      honnan[j] = k;
    }
  }
  if (!elerheto[n]) return {};
  std::vector<std::string> parts;
  for (std::size_t j = n; j > 0;) {
    const std::size_t k = honnan[j];
    parts.push_back(name.substr(k, j - k));
    // Step back over the spaces before this part to the previous end.
    j = k;
    while (j > 0 && !elerheto[j]) --j;
  }
  if (parts.size() < 2) return {};
  std::reverse(parts.begin(), parts.end());
  return parts;
}

void figyel(magyarazat& m, int sor, const char* fajta, std::string uzenet) {  // warn
  m.figyelmeztetesek.push_back({sor, fajta, std::move(uzenet)});
}

// ---- the chase on the dense tableau -------------------------------------

struct kulcs_hash {  // key hash
  std::size_t operator()(const std::vector<jel>& k) const {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (jel j : k) h = (h ^ static_cast<std::uint32_t>(j)) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ h >> 32);
  }
};

tablazat kezdo_tablazat(const magyarazat& m) {  // initial table
  const std::size_t c_db = m.oszlopok.size();
  tablazat t(m.reszsemak.size());
  for (std::size_t r = 0; r < t.size(); ++r) {
    t[r].assign(c_db, static_cast<jel>(r + 1));
    for (std::size_t c : m.reszsemak[r].nevek) t[r][c] = 0;
  }
  return t;
}

bool csupa_a(const std::vector<jel>& row, std::size_t a_db) {  // all "a"
  for (std::size_t c = 0; c < a_db; ++c)
    if (row[c] != 0) return false;
  return true;
}

// Chases `t` to its fixed point, or until a row is all "a" in the attribute
// columns, recording every renaming. Returns the witness row (1-based) or 0.
int kovet(tablazat& t, const magyarazat& m, std::vector<lepes>& lepesek) {  // chase
  const std::size_t a_db = m.attributumok;
  const std::size_t r_db = t.size();
  if (a_db == 0) return 0;
  std::vector<std::size_t> a_szam(r_db, 0);  // "a" cells per row among the attributes
  for (std::size_t r = 0; r < r_db; ++r) {
    for (std::size_t c = 0; c < a_db; ++c) a_szam[r] += t[r][c] == 0;
    if (a_szam[r] == a_db) return static_cast<int>(r + 1);
  }
  bool valtozott = true;  // changed
  std::vector<jel> kulcs;
  while (valtozott) {
    valtozott = false;
    for (const fuggoseg& f : m.fuggosegek) {
      // The first row seen with each left-side key. A stored key can go out
      // of date when a renaming hits its row, but then it holds a symbol that
      // no cell holds any more, so it matches nothing; the next pass sees
      // the row again.
      std::unordered_map<std::vector<jel>, std::size_t, kulcs_hash> elso;
      for (std::size_t s = 0; s < r_db; ++s) {
        kulcs.clear();
        for (std::size_t c : f.bal) kulcs.push_back(t[s][c]);
        auto [it, uj] = elso.emplace(kulcs, s);
        if (uj) continue;
        const std::size_t r = it->second;
        for (std::size_t c : f.jobb) {
          const jel u = t[r][c], v = t[s][c];
          if (u == v) continue;
          const jel hova = (u == 0 || v != 0) ? u : v;
          const jel honnan = hova == u ? v : u;
          int tanu = 0;
          for (std::size_t q = 0; q < r_db; ++q) {
            if (t[q][c] != honnan) continue;
            t[q][c] = hova;
            if (hova == 0 && c < a_db && ++a_szam[q] == a_db && tanu == 0)
              tanu = static_cast<int>(q + 1);
          }
          lepesek.push_back(
              {f.sor, static_cast<int>(r + 1), static_cast<int>(s + 1), c, honnan, hova});
          valtozott = true;
          if (tanu != 0) {
            // Rows become all "a" one at a time in row order within a step;
            // report the first of them.
            for (std::size_t q = 0; q < r_db; ++q)
              if (a_szam[q] == a_db) return static_cast<int>(q + 1);
          }
        }
      }
    }
  }
  return 0;
}

void ellenoriz(bool ok, const char* what) {  // check
  if (!ok)
    throw std::logic_error(std::string("lossless-explain: failed self-check: ") + what);
}

// Whether `t` satisfies the dependency: rows that agree on its left side
// agree on its right side.
bool teljesul(const tablazat& t, const fuggoseg& f) {  // holds
  std::unordered_map<std::vector<jel>, std::size_t, kulcs_hash> elso;
  std::vector<jel> kulcs;
  for (std::size_t s = 0; s < t.size(); ++s) {
    kulcs.clear();
    for (std::size_t c : f.bal) kulcs.push_back(t[s][c]);
    auto [it, uj] = elso.emplace(kulcs, s);
    if (uj) continue;
    for (std::size_t c : f.jobb)
      if (t[it->second][c] != t[s][c]) return false;
  }
  return true;
}

// The counterexample's two claims: it satisfies every dependency, and the
// join of its projections onto the sub-schemas holds the all-"a" row (each
// projection does) while it does not itself.
void ellenpelda_ellenoriz(const tablazat& t,
                          const magyarazat& m) {  // check counterexample
  for (const fuggoseg& f : m.fuggosegek)
    ellenoriz(teljesul(t, f), "the counterexample violates a dependency");
  for (const reszsema& rs : m.reszsemak) {
    bool van = false;
    for (const std::vector<jel>& row : t) {
      van = std::all_of(rs.nevek.begin(), rs.nevek.end(),
                        [&](std::size_t c) { return row[c] == 0; });
      if (van) break;
    }
    ellenoriz(van, "a projection lacks the all-\"a\" row");
  }
  for (const std::vector<jel>& row : t)
    ellenoriz(!csupa_a(row, m.attributumok),
              "the counterexample holds the all-\"a\" row");
}

// ---- dependency preservation --------------------------------------------

// Lists of lists, stored flat.
struct listak {                     // lists
  std::vector<std::size_t> kezd;    // starts, one more than lists
  std::vector<std::uint32_t> elem;  // elements
  const std::uint32_t* begin(std::size_t i) const { return elem.data() + kezd[i]; }
  const std::uint32_t* end(std::size_t i) const { return elem.data() + kezd[i + 1]; }
  std::size_t size(std::size_t i) const { return kezd[i + 1] - kezd[i]; }
};

// Appends the distinct elements of v as one more list.
void hozzaad(listak& l, const std::vector<std::size_t>& v) {  // append
  if (l.kezd.empty()) l.kezd.push_back(0);
  const std::size_t from = l.elem.size();
  l.elem.insert(l.elem.end(), v.begin(), v.end());
  std::sort(l.elem.begin() + static_cast<std::ptrdiff_t>(from), l.elem.end());
  l.elem.erase(
      std::unique(l.elem.begin() + static_cast<std::ptrdiff_t>(from), l.elem.end()),
      l.elem.end());
  l.kezd.push_back(l.elem.size());
}

// The inverse of `l` over n keys: for each key, the lists that hold it, in
// order.
listak fordit(const listak& l, std::size_t n) {  // invert
  listak f;
  f.kezd.assign(n + 1, 0);
  for (std::uint32_t x : l.elem) ++f.kezd[x + 1];
  for (std::size_t k = 0; k < n; ++k) f.kezd[k + 1] += f.kezd[k];
  f.elem.resize(l.elem.size());
  std::vector<std::size_t> hely(f.kezd.begin(), f.kezd.end() - 1);  // next free slot
  const std::size_t listak_db = l.kezd.empty() ? 0 : l.kezd.size() - 1;
  for (std::size_t i = 0; i < listak_db; ++i)
    for (const std::uint32_t* p = l.begin(i); p != l.end(i); ++p)
      f.elem[hely[*p]++] = static_cast<std::uint32_t>(i);
  return f;
}

// The test for each dependency X -> Y: Z := X, then Z := Z ∪ (closure(Z ∩ R)
// ∩ R) over the sub-schemas R until Z stops growing; preserved when Y ⊆ Z.
// A dependency inside one sub-schema is preserved at once. Only the
// sub-schemas that gained a name of Z are looked at again, and each closure
// touches only the dependencies its names reach (counters reset lazily), so
// the cost follows what the closures find rather than the input's size.
struct megorzes {                       // preservation
  std::size_t n;                        // columns
  listak bal, jobb;                     // per dependency: distinct left side, right side
  listak hasznalo;                      // per column: dependencies with it on the left
  listak semak;                         // per sub-schema: distinct columns
  listak tartalmazo;                    // per column: sub-schemas holding it
  std::vector<std::uint32_t> ures_bal;  // dependencies with an empty left side

  // Closure state, valid where the stamp is current.
  std::uint32_t lezaras = 0;                   // closure stamp
  std::vector<std::uint32_t> f_pecset, hatra;  // per dependency: stamp, names missing
  std::vector<std::uint32_t> c_pecset;         // per column: in the closure
  std::vector<std::uint32_t> verem;            // stack
  // Z and the queue of sub-schemas, valid where the stamp is current.
  std::uint32_t proba = 0;  // test stamp
  std::vector<std::uint32_t> z_pecset, y_pecset, sorban;

  explicit megorzes(const magyarazat& m) : n(m.oszlopok.size()) {
    const std::size_t d_db = m.fuggosegek.size();
    for (const fuggoseg& f : m.fuggosegek) {
      hozzaad(bal, f.bal);
      hozzaad(jobb, f.jobb);
    }
    for (const reszsema& r : m.reszsemak) hozzaad(semak, r.nevek);
    for (listak* l : {&bal, &jobb, &semak})
      if (l->kezd.empty()) l->kezd.push_back(0);
    for (std::size_t d = 0; d < d_db; ++d)
      if (bal.size(d) == 0) ures_bal.push_back(static_cast<std::uint32_t>(d));
    hasznalo = fordit(bal, n);
    tartalmazo = fordit(semak, n);
    f_pecset.assign(d_db, 0);
    hatra.assign(d_db, 0);
    c_pecset.assign(n, 0);
    z_pecset.assign(n, 0);
    y_pecset.assign(n, 0);
    sorban.assign(m.reszsemak.size(), 0);
  }

  void lezar_betesz(std::uint32_t c) {  // closure: add
    if (c_pecset[c] == lezaras) return;
    c_pecset[c] = lezaras;
    verem.push_back(c);
  }

  void kivalt(std::uint32_t d) {  // fire a dependency
    for (const std::uint32_t* p = jobb.begin(d); p != jobb.end(d); ++p) lezar_betesz(*p);
  }

  // The closure of Z ∩ R under all dependencies, left in c_pecset.
  void lezar(std::size_t r) {  // close
    ++lezaras;
    verem.clear();
    for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
      if (z_pecset[*p] == proba) lezar_betesz(*p);
    for (std::uint32_t d : ures_bal) kivalt(d);
    while (!verem.empty()) {
      const std::uint32_t c = verem.back();
      verem.pop_back();
      for (const std::uint32_t* p = hasznalo.begin(c); p != hasznalo.end(c); ++p) {
        const std::uint32_t d = *p;
        if (f_pecset[d] != lezaras) {
          f_pecset[d] = lezaras;
          hatra[d] = static_cast<std::uint32_t>(bal.size(d));
        }
        if (--hatra[d] == 0) kivalt(d);
      }
    }
  }

  // Whether X ∪ Y lies inside one sub-schema.
  bool egy_semaban(std::size_t d) {  // inside one sub-schema
    std::uint32_t ritka = 0;         // the column in fewest sub-schemas
    std::size_t legkevesebb = static_cast<std::size_t>(-1);
    bool van = false;
    for (const listak* l : {&bal, &jobb})
      for (const std::uint32_t* p = l->begin(d); p != l->end(d); ++p)
        if (tartalmazo.size(*p) < legkevesebb) {
          legkevesebb = tartalmazo.size(*p);
          ritka = *p;
          van = true;
        }
    if (!van) return true;
    for (const std::uint32_t* q = tartalmazo.begin(ritka); q != tartalmazo.end(ritka);
         ++q) {
      const std::uint32_t* sb = semak.begin(*q);
      const std::uint32_t* se = semak.end(*q);
      auto benne = [&](std::uint32_t c) { return std::binary_search(sb, se, c); };
      if (std::all_of(bal.begin(d), bal.end(d), benne) &&
          std::all_of(jobb.begin(d), jobb.end(d), benne))
        return true;
    }
    return false;
  }

  bool megorzott(std::size_t d) {  // preserved
    if (egy_semaban(d)) return true;
    ++proba;
    std::size_t hianyzik = 0;  // names of Y not yet in Z
    for (const std::uint32_t* p = bal.begin(d); p != bal.end(d); ++p)
      z_pecset[*p] = proba;
    for (const std::uint32_t* p = jobb.begin(d); p != jobb.end(d); ++p) {
      if (z_pecset[*p] == proba) continue;
      if (tartalmazo.size(*p) == 0) return false;  // no sub-schema can bring it into Z
      y_pecset[*p] = proba;
      ++hianyzik;
    }
    if (hianyzik == 0) return true;
    std::vector<std::uint32_t> sor;           // queue of sub-schemas
    auto sorba_tesz = [&](std::uint32_t c) {  // enqueue the sub-schemas holding c
      for (const std::uint32_t* q = tartalmazo.begin(c); q != tartalmazo.end(c); ++q)
        if (sorban[*q] != proba) {
          sorban[*q] = proba;
          sor.push_back(*q);
        }
    };
    for (const std::uint32_t* p = bal.begin(d); p != bal.end(d); ++p) sorba_tesz(*p);
    // With dependencies of empty left side, closure(∅) is not empty and
    // every sub-schema contributes, even one that shares nothing with Z.
    if (!ures_bal.empty())
      for (std::uint32_t q = 0; q < sorban.size(); ++q)
        if (sorban[q] != proba) {
          sorban[q] = proba;
          sor.push_back(q);
        }
    while (!sor.empty()) {
      const std::uint32_t r = sor.back();
      sor.pop_back();
      lezar(r);
      // Names added here bring r back into the queue only through other
      // sub-schemas' additions: its own closure does not grow from them.
      sorban[r] = proba;
      for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p) {
        const std::uint32_t c = *p;
        if (c_pecset[c] != lezaras || z_pecset[c] == proba) continue;
        z_pecset[c] = proba;
        if (y_pecset[c] == proba && --hianyzik == 0) return true;
        sorba_tesz(c);
      }
      sorban[r] = 0;
    }
    return false;
  }
};

std::string ascii_kisbetu(std::string s) {  // ASCII lower case
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A name's first eight bytes, each with its top bit flipped, packed so that
// unsigned order of keys follows the signed bytes; shorter names are padded
// with zeros. Different keys order names as kisebb_teljes does.
std::uint64_t elotag(const std::string& name) {  // prefix key
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i)
    key =
        key << 8 | (i < name.size() ? (static_cast<unsigned char>(name[i]) ^ 0x80u) : 0u);
  return key;
}

}  // namespace

magyarazat magyaraz(const std::string& input_text) {
  magyarazat m;
  std::istringstream input(input_text);
  std::string line;
  int n = 0;  // lines read

  // Section 1. Names are numbered as first seen, in the core's name map;
  // once the section is read they are sorted, and the columns follow that
  // order. Names first seen in section 2 keep their numbers as columns.
  nevtar tar;  // names to their numbers
  std::vector<std::string> nevek;
  while (input.good()) {
    sor_olvas(input, line);
    ++n;
    if (line.empty()) break;
    reszsema rs;
    rs.sor = n;
    std::vector<std::string> names = bont_sema(line);
    rs.nevek.reserve(names.size());
    for (std::string& name : names) {
      const std::uint32_t k = nev_felvesz(tar, name);
      if (k == nevek.size()) nevek.push_back(std::move(name));
      rs.nevek.push_back(k);
    }
    if (n == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
      const std::string& first = nevek[rs.nevek.front()];
      figyel(m, 1, "bom",
             "the file starts with a UTF-8 byte-order mark (bytes EF BB BF); it becomes "
             "part "
             "of the first name, " +
                 idezett(first) + ", which is then a different name from " +
                 idezett(first.substr(3)) +
                 ". Save the file without the byte-order mark.");
    }
    if (ures_latszik(line)) {
      figyel(
          m, n, "blank-looking",
          "this line holds only white space (spaces, tabs or carriage returns), so it is "
          "not the empty line that ends the sub-schemas: it is read as a sub-schema of "
          "the name " +
              idezett(cutws(line)) + ". If it was meant to end them, make it empty.");
    } else if (line.find("->") != std::string::npos) {
      figyel(m, n, "missing-separator",
             "this sub-schema line holds \"->\": no empty line came before it, so it is "
             "read "
             "as a sub-schema, not as a dependency. Put an empty line after the last "
             "sub-schema.");
    }
    m.reszsemak.push_back(std::move(rs));
  }
  std::vector<std::size_t> uj_hely(nevek.size());  // number -> column ("uj hely": new place)
  {
    struct kulcsos {  // keyed
      std::uint64_t kulcs;
      std::size_t i;
    };
    std::vector<kulcsos> rend(nevek.size());  // sorted position to number
    for (std::size_t i = 0; i < rend.size(); ++i) rend[i] = {elotag(nevek[i]), i};
    std::sort(rend.begin(), rend.end(), [&](const kulcsos& x, const kulcsos& y) {
      return x.kulcs != y.kulcs ? x.kulcs < y.kulcs
                                : kisebb_teljes(nevek[x.i], nevek[y.i]);
    });
    m.oszlopok.reserve(nevek.size());
    for (std::size_t k = 0; k < rend.size(); ++k) {
      uj_hely[rend[k].i] = k;
      m.oszlopok.push_back(std::move(nevek[rend[k].i]));
    }
    for (reszsema& rs : m.reszsemak)
      for (std::size_t& c : rs.nevek) c = uj_hely[c];
  }
  m.attributumok = m.oszlopok.size();

  // Whether x names an attribute other than the empty name.
  const auto attributum = [&](std::string_view x) {
    const std::int64_t k = nev_keres(tar, x);
    return !x.empty() && k >= 0 && static_cast<std::size_t>(k) < m.attributumok;
  };
  bool hosszak_kesz = false;  // "hosszak": lengths
  std::size_t legrovidebb = static_cast<std::size_t>(-1),
              leghosszabb = 0;  // attribute lengths
  // Attributes by their ASCII lower-case form, made at the first unknown
  // name: the forms in a name map of their own, and each form's first
  // column ("kisbetus": lower-case).
  nevtar kisbetus;
  std::vector<std::size_t> kisbetus_oszlop;

  // Section 2: the dependencies, their names and their warnings.
  int masodik_vege = 0;  // the line that ends section 2, or 0
  while (input.good()) {
    sor_olvas(input, line);
    ++n;
    if (line.empty()) {
      masodik_vege = n;
      break;
    }
    fuggtype f = bont_fugg(line);
    fuggoseg d;
    d.sor = n;
    bool nevet_figyel = true;  // look at the names too
    if (ures_latszik(line)) {
      figyel(
          m, n, "blank-looking",
          "this line holds only white space (spaces, tabs or carriage returns), so it is "
          "not the empty line that ends the dependencies: it is read as the dependency " +
              olvasat(f) + ". If it was meant to end them, make it empty.");
      nevet_figyel = false;
    } else if (const char* nyil = talalt_nyil(line)) {
      figyel(m, n, "arrow",
             "the arrow is written \"" + std::string(nyil) +
                 "\", but only \"->\" is read as the arrow: the line is read as " +
                 olvasat(f) + ". Write \"->\".");
      nevet_figyel = false;
    } else if (line.find('-') == std::string::npos) {
      figyel(m, n, "no-arrow",
             "there is no \"->\" on this line, so it is read by the comma rule (the last "
             "name "
             "is the right side): " +
                 olvasat(f) + ".");
    }
    std::vector<std::string> figyelt;  // names already warned about on this line
    for (int side = 0; side < 2; ++side) {
      for (std::string& name : side == 0 ? f.lhs : f.rhs) {
        const std::int64_t szam = nev_keres(tar, name);  // the name's number
        const bool ismert = szam >= 0 && static_cast<std::size_t>(szam) < m.attributumok;
        std::size_t k;
        if (szam < 0) {
          k = nev_felvesz(tar, name);  // the next number, which is the next column
          m.oszlopok.push_back(name);
        } else {
          k = ismert ? uj_hely[static_cast<std::size_t>(szam)] : static_cast<std::size_t>(szam);
        }
        (side == 0 ? d.bal : d.jobb).push_back(k);
        if (ismert || !nevet_figyel ||
            std::find(figyelt.begin(), figyelt.end(), name) != figyelt.end())
          continue;
        figyelt.push_back(name);
        if (!hosszak_kesz) {
          for (std::size_t c = 0; c < m.attributumok; ++c) {
            if (m.oszlopok[c].empty()) continue;
            legrovidebb = std::min(legrovidebb, m.oszlopok[c].size());
            leghosszabb = std::max(leghosszabb, m.oszlopok[c].size());
          }
          hosszak_kesz = true;
        }
        const std::vector<std::string> parts =
            osszeragadt(name, attributum, legrovidebb, leghosszabb);
        if (!parts.empty()) {
          std::string joined;
          for (std::size_t i = 0; i < parts.size(); ++i)
            joined += (i ? "," : "") + lathato(parts[i]);
          figyel(m, n, "concatenated",
                 idezett(name) + " is not in any sub-schema, but it is the attributes " +
                     oldal(parts) +
                     " run together; it is read as one name with a column "
                     "of its own. Separate them with commas: " +
                     joined + ".");
        } else {
          // A name that is an attribute with white space around it.
          const std::size_t eleje = name.find_first_not_of(" \t\r\v\f");
          const std::string mag =
              eleje == std::string::npos
                  ? std::string()
                  : name.substr(eleje, name.find_last_not_of(" \t\r\v\f") + 1 - eleje);
          std::string tipp;  // hint
          if (attributum(mag)) {
            tipp =
                " Without the tabs or carriage returns around it, it would be the "
                "attribute " +
                idezett(mag) + ".";
          } else {
            // An attribute that differs only in the case of ASCII letters.
            if (kisbetus_oszlop.empty()) {
              for (std::size_t c = 0; c < m.attributumok; ++c) {
                if (nev_felvesz(kisbetus, ascii_kisbetu(m.oszlopok[c])) ==
                    kisbetus_oszlop.size()) {
                  kisbetus_oszlop.push_back(c);
                }
              }
            }
            const std::int64_t forma = nev_keres(kisbetus, ascii_kisbetu(name));
            tipp = forma >= 0
                       ? " Names are case-sensitive: did you mean " +
                             idezett(m.oszlopok[kisbetus_oszlop[static_cast<std::size_t>(forma)]]) + "?"
                       : " If it was meant to be an attribute, check its spelling.";
          }
          figyel(m, n, "unknown-name",
                 (name.empty() ? std::string("the empty name") : idezett(name)) +
                     " is not in any sub-schema; it is read as a name of its own, with a "
                     "column after the attributes where every row starts with its own "
                     "\"b\"." +
                     tipp);
        }
      }
    }
    m.fuggosegek.push_back(std::move(d));
  }

  // Lines after section 2 are never read by lossless.
  int olvasatlan_db = 0, olvasatlan_elso = 0,
      olvasatlan_utolso = 0;  // unread: count, first, last
  while (input.good()) {
    sor_olvas(input, line);
    ++n;
    if (line.empty()) continue;
    if (olvasatlan_db++ == 0) olvasatlan_elso = n;
    olvasatlan_utolso = n;
  }
  if (olvasatlan_db > 0) {
    std::string hol = olvasatlan_db == 1
                          ? "this line is"
                          : std::to_string(olvasatlan_db) +
                                " non-empty lines, from here to line " +
                                std::to_string(olvasatlan_utolso) + ", are";
    std::string ok =
        m.fuggosegek.empty()
            ? " Two empty lines in a row ended the dependencies before any was "
              "read; use a single empty line between the sections."
            : " If they are dependencies, remove the empty line on line " +
                  std::to_string(masodik_vege) + ".";
    figyel(
        m, olvasatlan_elso, "unread",
        hol + " after the empty line that ends the dependencies, and never read." + ok);
  }
  // The warnings are in line order already: they came as the lines were read.
  m.vesztesegmentes = mag_itelet(input_text);

  m.csonkitva = m.reszsemak.size() > kMaxSorok || m.oszlopok.size() > kMaxOszlopok ||
                m.fuggosegek.size() > kMaxFuggosegek;
  if (!m.csonkitva) {
    m.kezdo = kezdo_tablazat(m);
    tablazat t = m.kezdo;
    m.tanu = kovet(t, m, m.lepesek);
    ellenoriz((m.tanu != 0) == m.vesztesegmentes,
              "the chase disagrees with lossless's verdict");
    if (m.tanu != 0) {
      ellenoriz(csupa_a(t[static_cast<std::size_t>(m.tanu - 1)], m.attributumok),
                "the witness row is not all \"a\"");
    } else {
      ellenpelda_ellenoriz(t, m);
      m.van_ellenpelda = true;
      m.ellenpelda = std::move(t);
    }
  }

  megorzes p(m);
  for (std::size_t d = 0; d < m.fuggosegek.size(); ++d)
    if (!p.megorzott(d)) m.nem_megorzott.push_back(m.fuggosegek[d].sor);
  m.megorzi = m.nem_megorzott.empty();
  return m;
}

magyarazat magyaraz(std::istream& input) {
  std::string text((std::istreambuf_iterator<char>(input)),
                   std::istreambuf_iterator<char>());
  return magyaraz(text);
}

}  // namespace lossless
