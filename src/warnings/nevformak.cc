// Case folding, invisible characters and 8-bit decodings of names, and the
// indexes that find a name's look-alike among a name store's names. Each
// index is made once, in time linear in the names it holds; a question costs
// time linear in the name asked about.
#include "nevformak.h"

#include <algorithm>
#include <cstdint>

#include "megjelenites.h"

namespace lossless {

namespace {

// Code points of the bytes 0xA0 to 0xFF in ISO 8859-2; Windows-1250 has the
// same from 0xC0 on.
constexpr std::uint16_t kLatin2[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160,
    0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142,
    0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD,
    0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143,
    0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A,
    0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F,
    0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Code points of the bytes 0x80 to 0xBF in Windows-1250; 0 where the byte
// has no character.
constexpr std::uint16_t kWin1250[64] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030,
    0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C,
    0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165,
    0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1,
    0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C};

// The code point of byte `b` in `k`, or 0 when it has none (C1 controls
// count as none: text does not hold them).
std::uint32_t kod(unsigned char b, kodolas k) {  // code point
  if (b < 0x80) return b;
  if (k == kIso8859_1) return b >= 0xA0 ? b : 0;
  if (k == kIso8859_2 || b >= 0xC0) return b >= 0xA0 ? kLatin2[b - 0xA0] : 0;
  return kWin1250[b - 0x80];
}

void utf8_ir(std::string& s, std::uint32_t cp) {  // write as UTF-8
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | cp >> 6);
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | cp >> 12);
    s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The length of the invisible character at name[i], or 0.
std::size_t lathatatlan_hossz(std::string_view name, std::size_t i) {  // invisible length
  const char c = name[i];
  if (c == '\t' || c == '\r' || c == '\v' || c == '\f') return 1;
  const std::string_view rest = name.substr(i);
  if (rest.substr(0, 2) == "\xC2\xA0") return 2;
  if (rest.substr(0, 3) == "\xE2\x80\xAF" || rest.substr(0, 3) == "\xE2\x80\x8B")
    return 3;
  return 0;
}

// The bytes that can start an invisible character ("kezdhet": may start).
struct kezdo_tabla {       // table of starters
  bool igen[256] = {};     // "igen": yes, per byte
  constexpr kezdo_tabla() {
    for (unsigned char b : {'\t', '\r', '\v', '\f', '\xC2', '\xE2'})
      igen[b] = true;
  }
};
constexpr kezdo_tabla kKezdhet;  // may start one

const char* const kKodolasNevek[kKodolasDb] = {"Windows-1250", "ISO 8859-2",
                                               "ISO 8859-1"};  // encoding names

}  // namespace

std::string kisbetus(std::string_view name) {
  std::string s(name);
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      s[i] = static_cast<char>(c - 'A' + 'a');
    } else if (i + 1 < s.size()) {
      const unsigned char d = static_cast<unsigned char>(s[i + 1]);
      // À..Þ but not ×; and Ő, Ű: the lower case is the next code point.
      if ((c == 0xC3 && d >= 0x80 && d <= 0x9E && d != 0x97))
        s[i + 1] = static_cast<char>(d + 0x20);
      else if (c == 0xC5 && (d == 0x90 || d == 0xB0))
        s[i + 1] = static_cast<char>(d + 1);
    }
  }
  return s;
}

bool kisbetu_van(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const unsigned char e = i > 0 ? static_cast<unsigned char>(name[i - 1]) : 0;  // before
    if ((c >= 'a' && c <= 'z') || (e == 0xC3 && c >= 0xA0 && c <= 0xBE && c != 0xB7) ||
        (e == 0xC5 && (c == 0x91 || c == 0xB1)))
      return true;
  }
  return false;
}

bool lathatatlan_van(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (kKezdhet.igen[static_cast<unsigned char>(name[i])] && lathatatlan_hossz(name, i) != 0)
      return true;
  }
  return false;
}

std::string lathatatlan_nelkul(std::string_view name) {
  std::string s;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t n = lathatatlan_hossz(name, i);
    if (n == 0) s += name[i];
    i += n == 0 ? 1 : n;
  }
  const std::size_t from = s.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return s.substr(from, s.find_last_not_of(' ') + 1 - from);
}

std::optional<std::string> dekodol(std::string_view name, kodolas k) {
  std::string s;
  s.reserve(name.size() * 2);
  for (unsigned char b : name) {
    const std::uint32_t cp = kod(b, k);
    if (cp == 0 && b != 0) return std::nullopt;
    utf8_ir(s, cp);
  }
  return s;
}

std::string kodolasai(std::string_view nyers, std::string_view utf8) {
  std::string s;
  for (int k = 0; k < kKodolasDb; ++k) {
    const std::optional<std::string> d = dekodol(nyers, static_cast<kodolas>(k));
    if (d && *d == utf8) s += (s.empty() ? "" : "/") + std::string(kKodolasNevek[k]);
  }
  return s;
}

// ---- The indexes.

namespace {


// A trie of names in flat arrays, to find names run together. Node 0 is the
// root; the edges out of node v are at places kezd[v] .. kezd[v + 1] - 1,
// in byte order, each with its byte and the node it leads to.
struct trie {                         // trie
  std::vector<std::uint32_t> kezd;    // start: per node, its first edge's place
  std::vector<signed char> bajt;      // byte: per place, the edge's byte
  std::vector<std::uint32_t> cel;     // target: per place, the node it leads to
  std::vector<char> vege;             // end: a name ends at the node
  std::vector<char> elotag_nev;       // prefix name: per node, a name ends above it
  std::vector<std::uint32_t> oszlop_csucs;  // column node: per column, its name's node
  bool kesz = false;                  // built
  bool hossz_kesz = false;            // shortest length known
  std::size_t legrovidebb = 0;        // shortest non-empty name's length
};

// Names by another form of theirs: lower case, without invisible
// characters, decoded ("forma tabla": form table).
struct forma_tabla {
  bool kesz = false;                   // made
  nevtar tar;                          // store: the forms
  std::vector<std::uint32_t> oszlop;   // column: each form's first column
};

}  // namespace

struct hasonmas_allapot {
  const nevtar* t;                     // the names looked among
  trie attr;                           // the attributes' trie
  trie mind;                           // all: every name's trie
  forma_tabla kisbetuvel;              // the attributes with a lower-case letter
  forma_tabla kisbetu_nelkul;          // the attributes without one
  forma_tabla sorban;                  // in order: the columns passed to kisbetus_elso
  forma_tabla tisztitott;  // cleaned: attributes with invisible characters, without them
  forma_tabla dekodolt;    // decoded: the 8-bit attributes read as UTF-8
  std::vector<std::size_t> honnan;     // from: osszeragadt's starts, kept for reuse
  std::vector<char> elerheto;          // reachable: osszeragadt's marks, kept too
};

void hasonmas_torlo::operator()(hasonmas_allapot* p) const { delete p; }

namespace {

// Builds `tr` over the names of columns 0..db-1.
void trie_epit(trie& tr, const nevtar& t, std::size_t db);  // build a trie

// Whether `name` could be two or more of the first `db` names of `t` run
// together, building the trie of those names the first time it could: a
// name shorter than twice the shortest one cannot, and most names are such.
// ("ragadhat": may be stuck together)
bool ragadhat(trie& tr, const nevtar& t, std::size_t db, std::string_view name) {
  if (!tr.hossz_kesz) {
    tr.hossz_kesz = true;
    tr.legrovidebb = ~std::size_t{0};
    for (std::uint32_t c = 0; c < db; ++c)
      if (!nev(t, c).empty()) tr.legrovidebb = std::min(tr.legrovidebb, nev(t, c).size());
  }
  if (tr.legrovidebb == ~std::size_t{0} || name.size() < 2 * tr.legrovidebb) return false;
  if (!tr.kesz) trie_epit(tr, t, db);
  return true;
}

// Columns 0..db-1 of `t` in kisebb_teljes order: the attributes come in
// that order already, and the names after them are sorted and merged in.
// ("rendezett nevek": sorted names)
std::vector<std::uint32_t> rendezett_nevek(const nevtar& t, std::size_t db) {
  const std::size_t attr = std::min<std::size_t>(t.attributumok, db);  // attributes
  std::vector<std::uint32_t> mind(db);                                  // all
  for (std::size_t c = 0; c < db; ++c) mind[c] = static_cast<std::uint32_t>(c);
  const auto kisebb = [&](std::uint32_t x, std::uint32_t y) {  // smaller
    return kisebb_teljes(nev(t, x), nev(t, y));
  };
  std::sort(mind.begin() + static_cast<std::ptrdiff_t>(attr), mind.end(), kisebb);
  std::inplace_merge(mind.begin(), mind.begin() + static_cast<std::ptrdiff_t>(attr),
                     mind.end(), kisebb);
  return mind;
}

// Makes the nodes of `tr` over the names `sorrend`, in that order, which
// keeps names with a common prefix together: each name makes the nodes
// past its common prefix with the name before. Gives each node's parent
// and the byte of the edge into it. ("csucsok": nodes)
void csucsok(trie& tr, const nevtar& t, const std::vector<std::uint32_t>& sorrend,
             std::vector<std::uint32_t>& szulo, std::vector<signed char>& be) {
  std::vector<std::uint32_t> ut{0};  // path: the nodes of the name before, by depth
  std::string_view elozo;            // the name before
  tr.vege.assign(1, 0);
  tr.oszlop_csucs.assign(sorrend.size(), 0);
  for (std::uint32_t c : sorrend) {
    const std::string_view name = nev(t, c);
    std::size_t l = 0;  // common prefix
    while (l < elozo.size() && l < name.size() && elozo[l] == name[l]) ++l;
    ut.resize(l + 1);
    for (std::size_t d = l; d < name.size(); ++d) {
      ut.push_back(static_cast<std::uint32_t>(tr.vege.size()));
      szulo.push_back(ut[d]);
      be.push_back(static_cast<signed char>(name[d]));
      tr.vege.push_back(0);
    }
    if (!name.empty()) tr.vege[ut[name.size()]] = 1;
    tr.oszlop_csucs[c] = ut[name.size()];
    elozo = name;
  }
}

void trie_epit(trie& tr, const nevtar& t, std::size_t db) {  // build a trie
  tr.kesz = true;
  std::vector<std::uint32_t> szulo{0};  // parent, per node
  std::vector<signed char> be{0};       // in: per node, the byte of the edge into it
  csucsok(tr, t, rendezett_nevek(t, db), szulo, be);
  const std::size_t n = szulo.size();
  tr.elotag_nev.assign(n, 0);  // a node's parent comes before it
  for (std::size_t v = 1; v < n; ++v)
    tr.elotag_nev[v] = tr.elotag_nev[szulo[v]] || (szulo[v] != 0 && tr.vege[szulo[v]]);
  tr.kezd.assign(n + 1, 0);
  for (std::size_t v = 1; v < n; ++v) ++tr.kezd[szulo[v] + 1];
  for (std::size_t v = 0; v < n; ++v) tr.kezd[v + 1] += tr.kezd[v];
  std::vector<std::uint32_t> kovetkezo(tr.kezd.begin(), tr.kezd.end() - 1);  // next place
  tr.bajt.resize(n - 1);
  tr.cel.resize(n - 1);
  for (std::size_t v = 1; v < n; ++v) {  // a node's children come in byte order
    const std::uint32_t p = kovetkezo[szulo[v]]++;
    tr.bajt[p] = be[v];
    tr.cel[p] = static_cast<std::uint32_t>(v);
  }
}

// The node that the edge out of `v` with byte `b` leads to, or 0 (the root)
// when there is none ("lep": steps).
std::uint32_t lep(const trie& tr, std::uint32_t v, char b) {
  const signed char* eleje = tr.bajt.data() + tr.kezd[v];      // first place
  const signed char* vege = tr.bajt.data() + tr.kezd[v + 1];   // past the last
  const signed char* p = std::lower_bound(eleje, vege, static_cast<signed char>(b));
  if (p == vege || *p != static_cast<signed char>(b)) return 0;
  return tr.cel[static_cast<std::size_t>(p - tr.bajt.data())];
}

// The names of `tr` that, with spaces or tabs allowed between them, make up
// `name`, two or more of them; empty when there is no such split, or when
// finding one would take more than a few steps per byte. `honnan` and
// `elerheto` are room for the work, kept between calls.
std::vector<std::string> osszeragadt(const trie& tr, std::string_view name,
                                     std::vector<std::size_t>& honnan,
                                     std::vector<char>& elerheto) {  // run together
  const std::size_t n = name.size();
  honnan.assign(n + 1, kNincs);  // where the part ending here starts
  elerheto.assign(n + 1, 0);     // reachable
  elerheto[0] = 1;
  std::size_t lepes = 0;  // steps taken; the budget is linear in the name
  for (std::size_t i = 0; i < n; ++i) {
    if (!elerheto[i]) continue;
    std::size_t k = i;
    while (k < n && (name[k] == ' ' || name[k] == '\t')) ++k;
    std::uint32_t node = 0;
    for (std::size_t j = k; j < n; ++j) {
      if (++lepes > 16 * n + 64) return {};
      node = lep(tr, node, name[j]);
      if (node == 0) break;
      const bool egesz = k == 0 && j + 1 == n;  // the whole name: not a split
      if (tr.vege[node] && !egesz && !elerheto[j + 1])
        elerheto[j + 1] = 1, honnan[j + 1] = k;
    }
  }
  if (!elerheto[n]) return {};
  std::vector<std::string> parts;
  for (std::size_t j = n; j > 0;) {
    const std::size_t k = honnan[j];
    parts.emplace_back(name.substr(k, j - k));
    j = k;
    while (j > 0 && !elerheto[j]) --j;
  }
  std::reverse(parts.begin(), parts.end());
  return parts;
}

// Fills `tabla`, once, with the attributes that have a lower-case letter
// (kisbetuvel) or that have none. ("kisbetus keszit": make lower-case forms)
void kisbetus_keszit(const nevtar& t, forma_tabla& tabla, bool kisbetuvel) {
  if (tabla.kesz) return;
  tabla.kesz = true;
  for (std::uint32_t c = 0; c < t.attributumok; ++c)
    if (kisbetu_van(nev(t, c)) == kisbetuvel &&
        nev_felvesz(tabla.tar, kisbetus(nev(t, c))) == tabla.oszlop.size())
      tabla.oszlop.push_back(c);
}

// The first column of `tabla` whose form is `forma`, or kNincs.
std::size_t forma_keres(const forma_tabla& tabla,
                        const std::string& forma) {  // find a form
  const std::int64_t f = nev_keres(tabla.tar, forma);
  return f < 0 ? kNincs : tabla.oszlop[static_cast<std::size_t>(f)];
}

std::optional<std::uint32_t> valaszt(std::size_t c) {  // choose: kNincs as nothing
  if (c == kNincs) return std::nullopt;
  return static_cast<std::uint32_t>(c);
}

// Fills `tabla`, once, with the attributes that hold an invisible character,
// by their forms without them. ("tisztitott keszit": make cleaned forms)
void tisztitott_keszit(const nevtar& t, forma_tabla& tabla) {
  if (tabla.kesz) return;
  tabla.kesz = true;
  for (std::uint32_t c = 0; c < t.attributumok; ++c)
    if (lathatatlan_van(nev(t, c)) &&
        nev_felvesz(tabla.tar, lathatatlan_nelkul(nev(t, c))) == tabla.oszlop.size())
      tabla.oszlop.push_back(c);
}

bool ascii(std::string_view name) {  // only bytes below 0x80
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Fills `tabla`, once, with the attributes that are neither ASCII nor UTF-8,
// by their forms in each encoding. ("dekodolt keszit": make decoded forms)
void dekodolt_keszit(const nevtar& t, forma_tabla& tabla) {
  if (tabla.kesz) return;
  tabla.kesz = true;
  for (std::uint32_t c = 0; c < t.attributumok; ++c) {
    const std::string attr(nev(t, c));
    if (ascii(attr) || ervenyes_utf8(attr)) continue;
    for (int k = 0; k < kKodolasDb; ++k)
      if (const auto d = dekodol(attr, static_cast<kodolas>(k)))
        if (nev_felvesz(tabla.tar, *d) == tabla.oszlop.size()) tabla.oszlop.push_back(c);
  }
}

// The attribute that the name `name`, neither ASCII nor UTF-8, reads as in
// the first encoding where it reads as one, or kNincs. ("dekodolva": decoded)
std::size_t dekodolva(const nevtar& t, std::string_view name) {
  for (int k = 0; k < kKodolasDb; ++k) {
    const std::optional<std::string> d = dekodol(name, static_cast<kodolas>(k));
    const std::int64_t c = d ? nev_keres(t, *d) : -1;
    if (c >= 0 && static_cast<std::uint64_t>(c) < t.attributumok)
      return static_cast<std::size_t>(c);
  }
  return kNincs;
}

}  // namespace

hasonmasok uj_hasonmasok(const nevtar& t) {
  hasonmasok h(new hasonmas_allapot);
  h->t = &t;
  return h;
}

std::optional<std::uint32_t> kisbetus_par(hasonmas_allapot& h, std::string_view name) {
  // One of the two has a lower-case letter, so a name without one is looked
  // for only among the attributes with one.
  const bool van = kisbetu_van(name);  // the name has a lower-case letter
  kisbetus_keszit(*h.t, h.kisbetuvel, true);
  if (van) kisbetus_keszit(*h.t, h.kisbetu_nelkul, false);
  if (nevek_szama(h.kisbetuvel.tar) == 0 &&
      (!van || nevek_szama(h.kisbetu_nelkul.tar) == 0))
    return std::nullopt;
  const std::string forma = kisbetus(name);  // form
  const std::size_t x = forma_keres(h.kisbetuvel, forma);
  return valaszt(van ? std::min(x, forma_keres(h.kisbetu_nelkul, forma)) : x);
}

std::optional<std::uint32_t> lathatatlan_par(hasonmas_allapot& h, std::string_view name) {
  tisztitott_keszit(*h.t, h.tisztitott);
  if (h.tisztitott.oszlop.empty()) return std::nullopt;  // no attribute holds one
  return valaszt(forma_keres(h.tisztitott, std::string(name)));
}

std::optional<std::uint32_t> kodolasi_par(hasonmas_allapot& h, std::string_view name) {
  if (!ascii(name) && !ervenyes_utf8(std::string(name)))
    return valaszt(dekodolva(*h.t, name));
  dekodolt_keszit(*h.t, h.dekodolt);
  if (h.dekodolt.oszlop.empty()) return std::nullopt;  // every attribute is UTF-8
  return valaszt(forma_keres(h.dekodolt, std::string(name)));
}

std::vector<std::string> osszeragadt_attributumok(hasonmas_allapot& h,
                                                  std::string_view name) {
  if (!ragadhat(h.attr, *h.t, h.t->attributumok, name)) return {};
  return osszeragadt(h.attr, name, h.honnan, h.elerheto);
}

std::vector<std::string> osszeragadt_nevek(hasonmas_allapot& h, std::uint32_t u) {
  const std::string_view name = nev(*h.t, u);
  if (!ragadhat(h.mind, *h.t, nevek_szama(*h.t), name)) return {};
  // Without a shorter name at its start, the name splits into none.
  if (!h.mind.elotag_nev[h.mind.oszlop_csucs[u]]) return {};
  return osszeragadt(h.mind, name, h.honnan, h.elerheto);
}

std::uint32_t kisbetus_elso(hasonmas_allapot& h, std::uint32_t u) {
  forma_tabla& sorban = h.sorban;
  const std::uint32_t k = nev_felvesz(sorban.tar, kisbetus(nev(*h.t, u)));
  if (k == sorban.oszlop.size()) sorban.oszlop.push_back(u);
  return sorban.oszlop[k];
}

}  // namespace lossless
