// The warnings, found line by line as the core's readers report each line,
// and, for the names of the sub-schemas, once more when the file is read.
// Every check costs time linear in the line, and a name is examined once
// however often it appears.
#include "figyelmeztetes.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <unordered_map>

#include "feladat.h"
#include "megjelenites.h"
#include "nevformak.h"

namespace lossless {

namespace {

constexpr std::size_t kNincs = ~std::size_t{0};  // none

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

// The lower-case forms of some attributes ("kisbetus tabla": lower-case
// table).
struct kisbetus_tabla {
  bool kesz = false;                   // made
  nevtar tar;                          // store: the forms
  std::vector<std::uint32_t> oszlop;   // column: each form's first column
};

// What a sub-schema name's column of section 1 is known for, as bits
// ("sema jel": schema mark).
constexpr unsigned char kLatott = 1;   // seen on a line whose names are looked at
constexpr unsigned char kFigyelt = 2;  // warned about while reading
// What the bytes of a name hold, as further bits of the same mark.
constexpr unsigned char kPontosvesszo = 4;  // a semicolon
constexpr unsigned char kSzokoz = 8;        // a space or a tab
constexpr unsigned char kNemAscii = 16;     // a byte from 0x80 up
constexpr unsigned char kKisbetu = 32;      // an ASCII lower-case letter
constexpr unsigned char kLathatatlan = 64;  // a byte that can start an invisible character

}  // namespace

struct figyelo_allapot {
  const nevtar* t;
  olvaso_figyelo hook;
  int sor = 0;                        // lines read
  int elso_fugg = 0;                  // the first dependency line
  int masodik_vege = 0;               // the line that ended the dependencies, or 0
  bool ures_kezdet = false;           // empty start: the first line was empty
  bool kesz = false;                  // finished: befejez has run
  std::vector<bool> tobb;             // per dependency line: multivalued
  std::vector<figyelmeztetes> lista;  // list
  nevtar csoport;                      // groups: each kind with its key
  std::vector<std::size_t> csoport_fig;  // per group, its warning
  std::string kulcs;                   // key: room to write a group's key, kept for reuse
  // The names of the dependencies.
  std::vector<std::size_t> nev_fig;    // per core column: its name's warning, or kNincs
  std::vector<char> fuggben;           // per core column: met in a dependency
  nevtar kulon;                        // apart: names in no core column
  std::vector<std::size_t> kulon_fig;  // their warnings
  trie attr;                           // the attributes' trie
  kisbetus_tabla kisbetuvel;           // the attributes with a lower-case letter
  kisbetus_tabla kisbetu_nelkul;       // the attributes without one
  bool tisztitott_kesz = false;                // cleaned forms made
  nevtar tisztitott;  // attributes with invisible characters, without them
  std::vector<std::uint32_t> tisztitott_oszlop;  // each form's column
  bool dekodolt_kesz = false;                    // decoded forms made
  nevtar dekodolt;                               // the 8-bit attributes read as UTF-8
  std::vector<std::uint32_t> dekodolt_oszlop;    // each form's column
  // The names of the sub-schemas, by the columns they have while section 1
  // is read; `sema_uj` maps those to the columns after it.
  std::vector<unsigned char> sema_jel;  // per column: kLatott, kFigyelt
  std::vector<std::pair<std::uint32_t, int>> sema_sorrend;  // order: column, first line
  std::vector<int> sema_sorszam;  // line numbers: per sub-schema row, 0 if not looked at
  std::unordered_map<std::uint32_t, std::vector<std::size_t>> sema_fig;  // their warnings
  std::vector<std::uint32_t> sema_uj;  // new: per column, its column after section 1
  std::vector<char> sema_uj_latott;    // seen, new: per column after section 1
  trie mind;                           // all: every core name's trie
  std::vector<std::size_t> honnan;     // from: osszeragadt's starts, kept for reuse
  std::vector<char> elerheto;          // reachable: osszeragadt's marks, kept too
};

void figyelo_torlo::operator()(figyelo_allapot* p) const { delete p; }

namespace {

// A warning of kind `fajta` about `kulcs` (a name, an arrow, or nothing for
// a slip of the whole line) on the current line; when there is one already,
// the line is added to it. Returns its index.
std::size_t figyel(figyelo_allapot& a, const char* fajta, std::string_view kulcs,
                   forditando minta, std::vector<std::string> ertekek) {  // warn
  a.kulcs = fajta;
  a.kulcs += '\0';
  a.kulcs.append(kulcs);
  const std::uint32_t g = nev_felvesz(a.csoport, a.kulcs);  // its group
  if (g == a.csoport_fig.size()) {
    a.csoport_fig.push_back(a.lista.size());
    a.lista.push_back({a.sor, {a.sor}, fajta, minta, std::move(ertekek)});
  } else {
    std::vector<int>& sorok = a.lista[a.csoport_fig[g]].sorok;
    if (sorok.back() != a.sor) sorok.push_back(a.sor);
  }
  return a.csoport_fig[g];
}

void sort_ad(figyelmeztetes& f, int sor) {  // adds a line
  if (f.sorok.empty() || f.sorok.back() != sor) f.sorok.push_back(sor);
}

// The key of a warning about one line as a whole: its message says how
// that line reads, so such warnings are not grouped.
std::string sor_kulcs(const figyelo_allapot& a) {  // line key
  return "line " + std::to_string(a.sor);
}

// What the bytes of a line hold, as bits, so that a clean line is looked at
// in one pass ("jel": mark).
constexpr unsigned kKocsiVissza = 1;  // a carriage return
constexpr unsigned kNemUres = 2;      // a byte that is not a space, tab, CR, VT or FF
constexpr unsigned kKotojel = 4;      // a "-"
constexpr unsigned kZarojel = 8;      // a bracket: ( ) { }
constexpr unsigned kNyilJel = 16;     // a byte that starts a wrong arrow: "=" or 0xE2

constexpr unsigned bajt_jele(unsigned char b) {  // a byte's mark
  if (b == '\r') return kKocsiVissza;
  if (b == ' ' || b == '\t' || b == '\v' || b == '\f') return 0;
  if (b == '-') return kNemUres | kKotojel;
  if (b == '(' || b == ')' || b == '{' || b == '}') return kNemUres | kZarojel;
  if (b == '=' || b == 0xE2) return kNemUres | kNyilJel;
  return kNemUres;
}

constexpr unsigned nev_bajt_jele(unsigned char b) {  // a name byte's mark
  unsigned j = b >= 0x80 ? kNemAscii : 0;
  if (b == ';') j |= kPontosvesszo;
  if (b == ' ' || b == '\t') j |= kSzokoz;
  if (b >= 'a' && b <= 'z') j |= kKisbetu;
  if (b == '\t' || b == '\r' || b == '\v' || b == '\f' || b == 0xC2 || b == 0xE2)
    j |= kLathatatlan;
  return j;
}

template <unsigned (*kJele)(unsigned char)>  // a byte's mark
struct jel_tabla {                            // mark table
  unsigned char jel[256] = {};                // per byte, its mark
  constexpr jel_tabla() {
    for (unsigned b = 0; b < 256; ++b)
      jel[b] = static_cast<unsigned char>(kJele(static_cast<unsigned char>(b)));
  }
};
constexpr jel_tabla<bajt_jele> kJelek;         // marks of a line's bytes
constexpr jel_tabla<nev_bajt_jele> kNevJelek;  // marks of a name's bytes

unsigned char nev_jelei(std::string_view name) {  // a name's marks
  unsigned char j = 0;
  for (char c : name) j |= kNevJelek.jel[static_cast<unsigned char>(c)];
  return j;
}

unsigned sor_jelei(std::string_view line) {  // a line's marks
  const auto jel = [&](std::size_t i) {  // the mark of line[i]
    return kJelek.jel[static_cast<unsigned char>(line[i])];
  };
  unsigned j = 0, k = 0;  // two runs, so that the loads overlap
  std::size_t i = 0;
  for (; i + 4 <= line.size(); i += 4) j |= jel(i) | jel(i + 1), k |= jel(i + 2) | jel(i + 3);
  for (; i < line.size(); ++i) j |= jel(i);
  return j | k;
}

// Whether the line, with marks `jel`, looks blank: not empty, and nothing
// but spaces, tabs, CR, VT and FF.
bool ures_latszik(std::string_view line, unsigned jel) {  // looks blank
  return !line.empty() && (jel & kNemUres) == 0;
}

std::string oldal(const std::string_view* nevek, std::size_t n) {  // one side
  if (n == 0) return "\xE2\x88\x85";                               // ∅
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += (i ? ", " : "") + idezett(std::string(nevek[i]));
  return s;
}

std::string olvasat(const sor_hir& h) {  // how a dependency line reads
  return oldal(h.nevek.data(), h.bal_db) + " -> " +
         oldal(h.nevek.data() + h.bal_db, h.nevek.size() - h.bal_db);
}

// `s` with each run of the bytes in `elvalaszto` made one comma, and spaces
// around the pieces removed: the names as they were probably meant.
std::string vesszovel(std::string_view s, std::string_view elvalaszto) {  // with commas
  std::string r;
  bool vesszo = false;  // a comma is due before the next byte
  for (char c : s) {
    if (elvalaszto.find(c) != std::string_view::npos) {
      vesszo = !r.empty();
    } else if (c != ' ' || !vesszo) {
      if (vesszo) {
        while (!r.empty() && r.back() == ' ') r.pop_back();
        r += ',';
      }
      vesszo = false;
      r += c;
    }
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return lathato(r);
}

// A carriage return with more of the line after it: the file's lines end
// in CR alone, so the reader took many lines for one.
bool sorvegek(figyelo_allapot& a, std::string_view line) {  // line ends
  const std::size_t cr = line.find('\r');
  if (cr == std::string_view::npos || cr + 1 == line.size()) return false;
  figyel(
      a, "line-ends", "",
      N_("This line holds carriage returns (CR) with no line feed after them, the line "
         "ends of old Macs, so the whole file reads as one line. Save the file with LF "
         "or CR LF line ends."),
      {});
  return true;
}

// Sub-schema notation: brackets around the names, or a schema's name before
// them. Suggests the names alone.
void sema_jeloles(figyelo_allapot& a, std::string_view line) {  // schema notation
  if (line.find_first_of("(){}") == std::string_view::npos) return;
  std::string_view belul = line;  // inside the brackets
  const std::size_t nyit = belul.find_first_of("({");
  if (nyit != std::string_view::npos) belul.remove_prefix(nyit + 1);
  const std::size_t zar = belul.find_last_of(")}");
  if (zar != std::string_view::npos) belul = belul.substr(0, zar);
  figyel(a, "schema-notation", sor_kulcs(a),
         N_("Brackets are not read as notation here: they become part of the names. "
            "Write only the names, separated by commas: {1}."),
         {vesszovel(belul, ",(){}")});
}

// Checks of a sub-schema name met for the first time.
void sema_nev_nez(figyelo_allapot& a, std::string_view name, unsigned char jel,
                  std::vector<std::size_t>& fig) {  // look at a schema name, of marks jel
  if (name.empty()) {
    fig.push_back(
        figyel(a, "empty-name", name,
               N_("A comma with nothing after it, or two commas in a row, adds "
                  "the empty name \"\" to the sub-schema as an attribute. Remove "
                  "the extra comma."),
               {}));
  } else if ((jel & kLathatatlan) && lathatatlan_van(name)) {
    fig.push_back(
        figyel(a, "invisible", name,
               N_("{1} holds an invisible character (a tab, a carriage return or "
                  "a no-break space), so it is not the same name as {2}. Remove "
                  "it."),
               {idezett(std::string(name)), idezett(lathatatlan_nelkul(name))}));
  }
  if (jel & kPontosvesszo)
    fig.push_back(figyel(a, "separator", name,
                         N_("{1} holds a semicolon, so it is read as one name. Separate "
                            "names with commas: {2}."),
                         {idezett(std::string(name)), vesszovel(name, ";")}));
}

// A sub-schema name of the current line, with column `c` of section 1:
// looked at the first time, its warnings get the line after that.
void sema_nev(figyelo_allapot& a, std::string_view name, std::uint32_t c) {  // a schema name
  const unsigned char jel = a.sema_jel[c];
  if (jel & kFigyelt) {
    for (std::size_t w : a.sema_fig.find(c)->second) sort_ad(a.lista[w], a.sor);
  } else if (!(jel & kLatott)) {
    const unsigned char nev_jel = nev_jelei(name);  // the name's marks
    a.sema_jel[c] = kLatott | nev_jel;
    a.sema_sorrend.push_back({c, a.sor});
    std::vector<std::size_t> fig;
    sema_nev_nez(a, name, nev_jel, fig);
    if (fig.empty()) return;
    a.sema_jel[c] |= kFigyelt;
    a.sema_fig.emplace(c, std::move(fig));
  }
}

// The line-wide checks of a sub-schema line; false when its names are not
// worth looking at.
bool sema_sor_nez(figyelo_allapot& a, const sor_hir& h) {  // look at a schema line
  const std::string_view line = h.szoveg;
  if (a.sor == 1 && line.substr(0, 3) == "\xEF\xBB\xBF" && !h.nevek.empty()) {
    const std::string first(h.nevek.front());
    figyel(
        a, "bom", "",
        N_("The file starts with a byte-order mark (the bytes EF BB BF), which becomes "
           "part of the first name: {1} instead of {2}. Save the file as UTF-8 without "
           "a byte-order mark."),
        {idezett(first), idezett(first.substr(std::min<std::size_t>(3, first.size())))});
  }
  const unsigned jel = sor_jelei(line);
  if ((jel & kKocsiVissza) && sorvegek(a, line)) return false;
  if (ures_latszik(line, jel)) {
    figyel(a, "blank-looking", sor_kulcs(a),
           N_("This line holds only spaces or tabs, so it does not end the sub-schemas: "
              "it is read as a sub-schema with the name {1}. Make it empty."),
           {idezett(std::string(h.nevek.empty() ? std::string_view() : h.nevek[0]))});
    return false;
  }
  if ((jel & kKotojel) && line.find("->") != std::string_view::npos) {
    figyel(a, "missing-separator", "",
           N_("This line holds \"->\" but is read as a sub-schema, because no empty line "
              "came before it. Put an empty line after the last sub-schema."),
           {});
    return false;
  }
  if (jel & kZarojel) sema_jeloles(a, line);
  return true;
}

void elso_szakasz(figyelo_allapot& a, const sor_hir& h) {  // section 1
  if (h.szoveg.empty()) {
    a.ures_kezdet = a.sor == 1;
    return;
  }
  const bool nez = sema_sor_nez(a, h);  // look at its names
  a.sema_sorszam.push_back(nez ? a.sor : 0);
  if (!nez) return;
  if (a.sema_jel.size() < nevek_szama(*a.t)) a.sema_jel.resize(nevek_szama(*a.t), 0);
  for (std::size_t i = 0; i < h.nevek.size(); ++i) sema_nev(a, h.nevek[i], h.oszlopok[i]);
}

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
  return p != vege && *p == static_cast<signed char>(b) ? tr.cel[static_cast<std::size_t>(p - tr.bajt.data())] : 0;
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

// The parts' display forms: joined with commas, and each quoted.
std::pair<std::string, std::string> reszek(
    const std::vector<std::string>& parts) {  // parts
  std::string joined, listed;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    joined += (i ? "," : "") + lathato(parts[i]);
    listed += (i ? ", " : "") + idezett(parts[i]);
  }
  return {joined, listed};
}

// Fills `tabla`, once, with the attributes that have a lower-case letter
// (kisbetuvel) or that have none. ("kisbetus keszit": make lower-case forms)
void kisbetus_keszit(const nevtar& t, kisbetus_tabla& tabla, bool kisbetuvel) {
  if (tabla.kesz) return;
  tabla.kesz = true;
  for (std::uint32_t c = 0; c < t.attributumok; ++c)
    if (kisbetu_van(nev(t, c)) == kisbetuvel &&
        nev_felvesz(tabla.tar, kisbetus(nev(t, c))) == tabla.oszlop.size())
      tabla.oszlop.push_back(c);
}

// The first column of `tabla` whose form is `forma`, or kNincs.
std::size_t kisbetus_keres(const kisbetus_tabla& tabla,
                           const std::string& forma) {  // find a lower-case form
  const std::int64_t f = nev_keres(tabla.tar, forma);
  return f < 0 ? kNincs : tabla.oszlop[static_cast<std::size_t>(f)];
}

// The attribute that `name`, no attribute itself, differs from only in
// letter case, or kNincs. One of the two has a lower-case letter, so a
// name without one is looked for only among the attributes with one.
std::size_t kisbetus_parja(figyelo_allapot& a, std::string_view name) {  // case twin
  const bool van = kisbetu_van(name);  // the name has a lower-case letter
  kisbetus_keszit(*a.t, a.kisbetuvel, true);
  if (van) kisbetus_keszit(*a.t, a.kisbetu_nelkul, false);
  if (nevek_szama(a.kisbetuvel.tar) == 0 && (!van || nevek_szama(a.kisbetu_nelkul.tar) == 0))
    return kNincs;
  const std::string forma = kisbetus(name);  // form
  const std::size_t x = kisbetus_keres(a.kisbetuvel, forma);
  return van ? std::min(x, kisbetus_keres(a.kisbetu_nelkul, forma)) : x;
}

// The attribute that is `name` with invisible characters added, or kNincs.
std::size_t lathatatlan_parja(figyelo_allapot& a,
                              std::string_view name) {  // invisible twin
  if (!a.tisztitott_kesz) {
    a.tisztitott_kesz = true;
    for (std::uint32_t c = 0; c < a.t->attributumok; ++c)
      if (lathatatlan_van(nev(*a.t, c)) &&
          nev_felvesz(a.tisztitott, lathatatlan_nelkul(nev(*a.t, c))) ==
              a.tisztitott_oszlop.size())
        a.tisztitott_oszlop.push_back(c);
  }
  if (a.tisztitott_oszlop.empty()) return kNincs;  // no attribute holds one
  const std::int64_t f = nev_keres(a.tisztitott, name);
  return f < 0 ? kNincs : a.tisztitott_oszlop[static_cast<std::size_t>(f)];
}

bool ascii(std::string_view name) {  // only bytes below 0x80
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The attribute that `name` is in another encoding, or kNincs: the name is
// not UTF-8 and reads as the attribute in an 8-bit encoding, or the other
// way round.
std::size_t kodolasi_parja(figyelo_allapot& a, std::string_view name) {  // encoding twin
  if (!ascii(name) && !ervenyes_utf8(std::string(name))) {
    for (int k = 0; k < kKodolasDb; ++k) {
      const std::optional<std::string> d = dekodol(name, static_cast<kodolas>(k));
      const std::int64_t c = d ? nev_keres(*a.t, *d) : -1;
      if (c >= 0 && static_cast<std::uint64_t>(c) < a.t->attributumok)
        return static_cast<std::size_t>(c);
    }
    return kNincs;
  }
  if (!a.dekodolt_kesz) {
    a.dekodolt_kesz = true;
    for (std::uint32_t c = 0; c < a.t->attributumok; ++c) {
      const std::string attr(nev(*a.t, c));
      if (ascii(attr) || ervenyes_utf8(attr)) continue;
      for (int k = 0; k < kKodolasDb; ++k)
        if (const auto d = dekodol(attr, static_cast<kodolas>(k)))
          if (nev_felvesz(a.dekodolt, *d) == a.dekodolt_oszlop.size())
            a.dekodolt_oszlop.push_back(c);
    }
  }
  if (a.dekodolt_oszlop.empty()) return kNincs;  // every attribute is UTF-8
  const std::int64_t f = nev_keres(a.dekodolt, name);
  return f < 0 ? kNincs : a.dekodolt_oszlop[static_cast<std::size_t>(f)];
}

// The warning about names that look alike in two encodings, `nyers` the one
// that is not UTF-8.
std::size_t kodolas_figyel(figyelo_allapot& a, std::string_view kulcs,
                           const std::string& nyers,
                           const std::string& utf8) {  // warn: encoding
  return figyel(a, "encoding", kulcs,
                N_("{1} and {2} look alike but are different names: {1} looks like {3} "
                   "text, {2} like UTF-8. Save the whole file in one encoding, UTF-8."),
                {idezett(nyers), idezett(utf8), kodolasai(nyers, utf8)});
}

// A dependency's name that is no attribute, split into the attributes it
// runs together; its warning, or kNincs when it is not such a name.
std::size_t ismeretlen_reszek(figyelo_allapot& a,
                              const std::string& name) {  // unknown: parts
  if (name.find(';') != std::string::npos) {
    return figyel(
        a, "separator", name,
        N_("{1} holds a semicolon, so it is read as one name. Separate names with "
           "commas: {2}."),
        {idezett(name), vesszovel(name, ";")});
  }
  const std::vector<std::string> parts = ragadhat(a.attr, *a.t, a.t->attributumok, name)
                                             ? osszeragadt(a.attr, name, a.honnan, a.elerheto)
                                             : std::vector<std::string>();
  if (parts.empty()) return kNincs;
  const auto [joined, listed] = reszek(parts);
  if (name.find_first_of(" \t") != std::string::npos)
    return figyel(
        a, "separator", name,
        N_("{1} is in no sub-schema, but it is the attributes {2} with spaces between "
           "them. Separate names with commas: {3}."),
        {idezett(name), listed, joined});
  return figyel(
      a, "concatenated", name,
      N_("{1} is in no sub-schema, but it is the attributes {2} written together. "
         "Separate them with commas: {3}."),
      {idezett(name), listed, joined});
}

// A dependency's name that is no attribute: why it probably is not one.
// Returns the warning.
std::size_t ismeretlen(figyelo_allapot& a, const std::string& name) {  // unknown name
  if (name.empty()) {
    return figyel(
        a, "empty-name", name,
        N_("The empty name \"\" is read here, from a comma with nothing after it, two "
           "commas in a row, or nothing before \"->\"; it is in no sub-schema. Remove "
           "the "
           "extra comma. An empty left side is written as the right side alone, "
           "without an arrow."),
        {});
  }
  if (const std::size_t w = ismeretlen_reszek(a, name); w != kNincs) return w;
  if (lathatatlan_van(name)) {
    return figyel(
        a, "invisible", name,
        N_("{1} holds an invisible character (a tab, a carriage return or a no-break "
           "space), so it is not the same name as {2}. Remove it."),
        {idezett(name), idezett(lathatatlan_nelkul(name))});
  } else if (const std::size_t l = lathatatlan_parja(a, name); l != kNincs) {
    return figyel(
        a, "invisible", name,
        N_("{1} holds an invisible character (a tab, a carriage return or a "
           "no-break space), so it is not the same name as {2}. Remove it."),
        {idezett(std::string(nev(*a.t, static_cast<std::uint32_t>(l)))), idezett(name)});
  } else if (const std::size_t c = kodolasi_parja(a, name); c != kNincs) {
    const std::string attr(nev(*a.t, static_cast<std::uint32_t>(c)));
    return ervenyes_utf8(name) ? kodolas_figyel(a, name, attr, name)
                               : kodolas_figyel(a, name, name, attr);
  } else if (const std::size_t d = kisbetus_parja(a, name); d != kNincs) {
    return figyel(
        a, "letter-case", name,
        N_("{1} is in no sub-schema. Names are case-sensitive: did you mean {2}?"),
        {idezett(name), idezett(std::string(nev(*a.t, static_cast<std::uint32_t>(d))))});
  }
  return figyel(
      a, "unknown-name", name,
      N_("{1} is in no sub-schema, so it gets a column of its own. If it is meant to "
         "be an attribute, check its spelling."),
      {idezett(name)});
}

// A name of a dependency line: warned about once, with every line it is on.
// A name met only as a multivalued line's right side has no core column; it
// is kept apart in `kulon`, and its warning goes on once the name gets one.
void nevet_nez(figyelo_allapot& a, std::string_view name,
               std::int64_t k) {  // look at a name, of core column k or -1
  if (k >= 0) a.fuggben[static_cast<std::size_t>(k)] = 1;
  if (k >= 0 && static_cast<std::uint64_t>(k) < a.t->attributumok) return;
  std::vector<std::size_t>& fig = k >= 0 ? a.nev_fig : a.kulon_fig;
  const std::size_t c = k >= 0 ? static_cast<std::size_t>(k) : nev_felvesz(a.kulon, name);
  if (fig.size() <= c) fig.resize(c + 1, kNincs);
  if (fig[c] == kNincs && k >= 0) {  // met before, as a multivalued right side?
    const std::int64_t j = nev_keres(a.kulon, name);
    if (j >= 0) fig[c] = a.kulon_fig[static_cast<std::size_t>(j)];
  }
  if (fig[c] != kNincs) {
    sort_ad(a.lista[fig[c]], a.sor);
    return;
  }
  fig[c] = ismeretlen(a, std::string(name));
}

const char* const kNyilak[] = {"\xE2\x86\x92",  "\xE2\x87\x92",
                               "\xE2\x9F\xB6",  "\xE2\x9F\xB9",
                               "\xE2\x80\x93>", "\xE2\x80\x94>",
                               "\xE2\x88\x92>", "=>"};  // arrows: → ⇒ ⟶ ⟹ –> —> −> =>

const char* talalt_nyil(std::string_view line) {  // arrow found
  for (const char* a : kNyilak)
    if (line.find(a) != std::string_view::npos) return a;
  return nullptr;
}

void nyil_figyel(figyelo_allapot& a, const sor_hir& h,
                 std::string_view nyil) {  // warn: arrow
  figyel(a, "arrow", sor_kulcs(a),
         N_("The arrow is written \"{1}\". Only \"->\" is read as the arrow, so the line "
            "reads as {2}. Write \"->\"."),
         {std::string(nyil), olvasat(h)});
}

// The name around the hyphen at line[p], on a left side: from the comma
// before it to the comma or "->" after it.
std::string kotojeles_nev(std::string_view line, std::size_t p) {  // hyphenated name
  const std::size_t vesszo = line.rfind(',', p);
  const std::size_t eleje = vesszo == std::string_view::npos ? 0 : vesszo + 1;
  const std::size_t vege = std::min(line.find(',', p), line.find("->", p + 1));
  std::string_view n = line.substr(eleje, vege - eleje);
  while (!n.empty() && n.front() == ' ') n.remove_prefix(1);
  while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
  return std::string(n);
}

// A "-" not followed by ">": a spaced arrow, a hyphen inside a left-side
// name, or a hyphen meant as the arrow. False when there is none.
bool kotojel_nez(figyelo_allapot& a, const sor_hir& h) {  // look at the hyphen
  const std::string_view line = h.szoveg;
  const std::size_t p = line.find('-');
  if (p == std::string_view::npos || (p + 1 < line.size() && line[p + 1] == '>'))
    return false;
  const std::size_t utana = line.find_first_not_of(' ', p + 1);  // after it
  if (utana != std::string_view::npos && line[utana] == '>') {
    nyil_figyel(a, h, line.substr(p, utana + 1 - p));
  } else if (line.find("->", p + 1) != std::string_view::npos) {
    const std::string name = kotojeles_nev(line, p);
    std::string javitott = name;  // corrected
    std::replace(javitott.begin(), javitott.end(), '-', '_');
    figyel(a, "arrow", sor_kulcs(a),
           N_("{1} holds a hyphen. On a left side a \"-\" starts the arrow, so the line "
              "reads as {2}. Use a name without a hyphen, such as {3}, here and in the "
              "sub-schemas."),
           {idezett(name), olvasat(h), idezett(javitott)});
  } else if (p + 1 < line.size()) {
    figyel(
        a, "arrow", sor_kulcs(a),
        N_("A lone \"-\" is read as the arrow, and the character after it, {1}, as the "
           "arrow's head, so the line reads as {2}. Write \"->\"."),
        {idezett(std::string(1, line[p + 1])), olvasat(h)});
  } else {
    figyel(a, "arrow", sor_kulcs(a),
           N_("The line ends in \"-\", an arrow with nothing after it: it reads as {1}. "
              "Write \"->\" and the right side."),
           {olvasat(h)});
  }
  return true;
}

// The line-wide checks of a dependency line; false when the names are not
// worth looking at one by one.
bool fugg_sor_nez(figyelo_allapot& a, const sor_hir& h,
                  unsigned jel) {  // look at a dependency line, of marks `jel`
  const std::string_view line = h.szoveg;
  if ((jel & kKocsiVissza) && sorvegek(a, line)) return false;
  if (ures_latszik(line, jel)) {
    figyel(a, "blank-looking", sor_kulcs(a),
           N_("This line holds only spaces or tabs, so it does not end the dependencies: "
              "it is read as the dependency {1}. Make it empty."),
           {olvasat(h)});
    return false;
  }
  if (const char* nyil = (jel & kNyilJel) ? talalt_nyil(line) : nullptr) {
    nyil_figyel(a, h, nyil);
    return false;
  }
  if ((jel & kKotojel) && kotojel_nez(a, h)) return false;
  if (!(jel & kKotojel)) {
    figyel(a, "no-arrow", sor_kulcs(a),
           N_("There is no \"->\" on this line, so the last name is read as the right "
              "side: {1}."),
           {olvasat(h)});
  } else if (a.tobb.back()) {
    figyel(
        a, "mvd", sor_kulcs(a),
        N_("This is a multivalued dependency (\"->>\"). lossless knows only functional "
           "dependencies and reads it as {1}, so its verdict can differ from the one "
           "here."),
        {olvasat(h)});
  }
  return true;
}

void masodik_szakasz(figyelo_allapot& a, const sor_hir& h) {  // section 2
  if (h.szoveg.empty()) {
    a.masodik_vege = a.sor;
    return;
  }
  if (a.elso_fugg == 0) a.elso_fugg = a.sor;
  const unsigned jel = sor_jelei(h.szoveg);
  a.tobb.push_back((jel & kKotojel) && tobberteku_sor(h.szoveg));
  if (!fugg_sor_nez(a, h, jel)) return;
  if (a.fuggben.size() < nevek_szama(*a.t)) a.fuggben.resize(nevek_szama(*a.t), 0);
  for (std::size_t i = 0; i < h.nevek.size(); ++i) {
    if (a.tobb.back() && i == h.bal_db) {  // ">Y": the name is Y, whatever its column
      std::string_view name = h.nevek[i];
      name.remove_prefix(1);
      while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
      if (!name.empty()) nevet_nez(a, name, nev_keres(*a.t, name));
      continue;
    }
    const std::uint32_t c = h.oszlopok[i];
    if (c < a.t->attributumok)  // an attribute: only its mark is due
      a.fuggben[c] = 1;
    else
      nevet_nez(a, h.nevek[i], c);
  }
}

void hir(void* kornyezet, const sor_hir& h) {  // a line's report
  figyelo_allapot& a = *static_cast<figyelo_allapot*>(kornyezet);
  ++a.sor;
  if (h.szakasz == 1)
    elso_szakasz(a, h);
  else
    masodik_szakasz(a, h);
}

void olvasatlan_figyel(figyelo_allapot& a, int db, int elso,
                       int utolso) {  // warn: unread
  const std::string vege = std::to_string(utolso), ures = std::to_string(a.masodik_vege);
  a.sor = elso;
  if (a.ures_kezdet)
    figyel(a, "unread", "",
           db == 1
               ? N_("This line is never read. The file starts with an empty line, so the "
                    "sub-schemas ended at once: the lines meant as sub-schemas were read "
                    "as dependencies, and the empty line after them ended the "
                    "dependencies. Remove the empty line at the start.")
               : N_("The {1} non-empty lines from here to line {2} are never read. The "
                    "file starts with an empty line, so the sub-schemas ended at "
                    "once: the lines meant as sub-schemas were read as dependencies, and "
                    "the empty line after them ended the dependencies. Remove the empty "
                    "line at the start."),
           {std::to_string(db), vege});
  else if (a.tobb.empty())
    figyel(a, "unread", "",
           db == 1
               ? N_("This line is never read: two empty lines in a row ended the "
                    "dependencies before any was read. Use a single empty line between "
                    "the sections.")
               : N_("The {1} non-empty lines from here to line {2} are never read: two "
                    "empty lines in a row ended the dependencies before any "
                    "was read. Use a single empty line between the sections."),
           {std::to_string(db), vege});
  else
    figyel(a, "unread", "",
           db == 1
               ? N_("This line is never read: the empty line on line {3} ended the "
                    "dependencies. If it is a dependency, remove that empty line.")
               : N_("The {1} non-empty lines from here to line {2} are never read: the "
                    "empty line on line {3} ended the dependencies. If they "
                    "are dependencies, remove that empty line."),
           {std::to_string(db), vege, ures});
}

// Whether core column `c` is met in a dependency.
bool fuggben_van(const figyelo_allapot& a, std::int64_t c) {  // in a dependency
  return c >= 0 && static_cast<std::size_t>(c) < a.fuggben.size() &&
         a.fuggben[static_cast<std::size_t>(c)];
}

// The sub-schema name `name`, in no dependency itself, split by spaces into
// names of which one at least is in a dependency: warns if so.
void sema_szokozos(figyelo_allapot& a,
                   std::string_view name) {  // schema name with spaces
  bool fuggben = false;                      // a part is in a dependency
  for (std::size_t i = 0; i < name.size() && !fuggben;) {
    const std::size_t j = std::min(name.find_first_of(" \t", i), name.size());
    fuggben = j > i && fuggben_van(a, nev_keres(*a.t, name.substr(i, j - i)));
    i = j + 1;
  }
  if (!fuggben) return;
  figyel(a, "separator", name,
         N_("{1} holds spaces, so it is read as one name, while the dependencies use the "
            "names on either side. Separate names with commas: {2}."),
         {idezett(std::string(name)), vesszovel(name, " \t")});
}

// The sub-schema name `name`, in no dependency itself, made of names run
// together of which one at least is in a dependency: warns if so.
void sema_reszek(figyelo_allapot& a, std::string_view name,
                 std::uint32_t u) {  // schema name of column u: parts
  if (!ragadhat(a.mind, *a.t, nevek_szama(*a.t), name)) return;
  // Without a shorter name at its start, the name splits into none.
  if (!a.mind.elotag_nev[a.mind.oszlop_csucs[u]]) return;
  const std::vector<std::string> parts = osszeragadt(a.mind, name, a.honnan, a.elerheto);
  bool fuggben = false;  // a part is in a dependency
  for (const std::string& p : parts)
    fuggben = fuggben || fuggben_van(a, nev_keres(*a.t, p));
  if (!fuggben) return;
  const auto [joined, listed] = reszek(parts);
  figyel(a, "concatenated", name,
         N_("{1} is read as one name, but it is the names {2} written together, and the "
            "dependencies use them. Separate them with commas: {3}."),
         {idezett(std::string(name)), listed, joined});
}

// The column after section 1 of column `c` of section 1 ("uj oszlop": new
// column).
std::uint32_t uj_oszlop(const figyelo_allapot& a, std::uint32_t c) {
  return c < a.sema_uj.size() ? a.sema_uj[c] : c;
}

// Whether `name` is a sub-schema name whose line was looked at
// ("sema nev van": is a schema name).
bool sema_nev_van(figyelo_allapot& a, std::string_view name) {
  if (a.sema_uj_latott.size() < nevek_szama(*a.t)) {
    a.sema_uj_latott.assign(nevek_szama(*a.t), 0);
    for (const auto& [c, sor] : a.sema_sorrend) a.sema_uj_latott[uj_oszlop(a, c)] = 1;
  }
  const std::int64_t k = nev_keres(*a.t, name);
  return k >= 0 && a.sema_uj_latott[static_cast<std::size_t>(k)];
}

// The sub-schema name `name` of core column `u`, either used whole, or
// split by spaces, or run together.
void sema_nev_reszei(figyelo_allapot& a, std::string_view name, std::uint32_t u,
                     unsigned char jel) {  // a schema name's parts, its marks jel
  if (fuggben_van(a, u) || (jel & kPontosvesszo)) {
    // used whole, or warned about already
  } else if (jel & kSzokoz) {
    sema_szokozos(a, name);
  } else {
    sema_reszek(a, name, u);
  }
}

// The letter-case check of the sub-schema name `name` of core column `u`,
// against the forms of the names before it in `elso` ("first").
void kisbetus_vegso(figyelo_allapot& a, std::string_view name, std::uint32_t u,
                    kisbetus_tabla& elso) {  // letter case, finally
  const std::uint32_t k = nev_felvesz(elso.tar, kisbetus(name));
  if (k == elso.oszlop.size()) elso.oszlop.push_back(u);
  if (elso.oszlop[k] != u)
    figyel(a, "letter-case", name,
           N_("{1} and {2} differ only in letter case. Names are case-sensitive, so they "
              "are "
              "two different attributes."),
           {idezett(std::string(name)), idezett(std::string(nev(*a.t, elso.oszlop[k])))});
}

// The finishing checks of the sub-schema name of column `c` of section 1,
// made as if on its first line; `elso` is null when no two names differ
// only in letter case.
void sema_nev_vegso(figyelo_allapot& a, std::uint32_t c,
                    kisbetus_tabla* elso) {  // schema name, finally
  const std::uint32_t u = uj_oszlop(a, c);
  const std::string_view name = nev(*a.t, u);
  const unsigned char jel = a.sema_jel[c];  // the name's marks
  sema_nev_reszei(a, name, u, jel);
  if (elso != nullptr) kisbetus_vegso(a, name, u, *elso);
  if (!(jel & kNemAscii) || ervenyes_utf8(std::string(name))) return;
  for (int e = 0; e < kKodolasDb; ++e) {
    const std::optional<std::string> d = dekodol(name, static_cast<kodolas>(e));
    if (d && sema_nev_van(a, *d)) {
      kodolas_figyel(a, name, std::string(name), *d);
      return;
    }
  }
}

// Whether a sub-schema name has a lower-case letter; when none has, no two
// differ only in letter case. ("kisbetus sema": lower-case schema name)
bool kisbetus_sema(const figyelo_allapot& a) {
  for (const auto& [c, sor] : a.sema_sorrend) {
    const unsigned char jel = a.sema_jel[c];  // the name's marks
    if ((jel & kKisbetu) || ((jel & kNemAscii) && kisbetu_van(nev(*a.t, uj_oszlop(a, c)))))
      return true;
  }
  return false;
}

// The finishing checks over the sub-schemas' names; each warning then gets
// every line its name is on, found in the core's rows `s`.
void semak_vegso(figyelo_allapot& a, const semak& s) {  // the schemas, finally
  kisbetus_tabla elso;  // first: the lower-case forms met, each with its first name
  kisbetus_tabla* const kisbetu = kisbetus_sema(a) ? &elso : nullptr;  // letter case
  // Per column of section 1 (as the core numbers it after reading), the new
  // warnings about its name: a range of `lista`, filled only once there is one.
  std::vector<std::pair<std::size_t, std::size_t>> uj;  // new warnings
  for (const auto& [c, sor] : a.sema_sorrend) {
    const std::size_t elotte = a.lista.size();  // warnings before
    a.sor = sor;
    sema_nev_vegso(a, c, kisbetu);
    if (a.lista.size() == elotte) continue;
    // Columns are numbered anew when the section ends (sema_uj covers them
    // all), and a line not looked at may have added some after sema_jel grew.
    if (uj.empty()) uj.assign(std::max(a.sema_jel.size(), a.sema_uj.size()), {0, 0});
    uj[uj_oszlop(a, c)] = {elotte, a.lista.size()};
  }
  if (uj.empty()) return;
  assert(sorok_szama(s) == a.sema_sorszam.size());
  bejar(s, [&](std::size_t r, std::uint32_t c) {
    const int sor = r < a.sema_sorszam.size() ? a.sema_sorszam[r] : 0;
    if (sor == 0 || c >= uj.size()) return;
    for (std::size_t w = uj[c].first; w < uj[c].second; ++w) sort_ad(a.lista[w], sor);
  });
}

// Told by the reader how the columns of section 1 are numbered after it.
void atszamoz(void* kornyezet, const std::uint32_t* uj, std::size_t db) {  // renumber
  static_cast<figyelo_allapot*>(kornyezet)->sema_uj.assign(uj, uj + db);
}

}  // namespace

std::string uzenet(const figyelmeztetes& f, nyelv ny) {
  return formaz(ny, f.minta, f.ertekek);
}

figyelo uj_figyelo(const nevtar& nevek) {
  figyelo f(new figyelo_allapot);
  f->t = &nevek;
  f->hook = {&hir, f.get(), &atszamoz};
  return f;
}

const olvaso_figyelo* horog(figyelo& f) { return &f->hook; }

void olvasatlan(figyelo& f, std::istream& input) {
  int db = 0, elso = 0, utolso = 0, n = f->sor;  // count, first, last, lines
  std::string line;
  while (input.good()) {
    sor_olvas(input, line);
    ++n;
    if (line.empty()) continue;
    if (db++ == 0) elso = n;
    utolso = n;
  }
  if (db > 0) olvasatlan_figyel(*f, db, elso, utolso);
}

void befejez(figyelo& f, const semak& s) {
  assert(!f->kesz);
  f->kesz = true;
  semak_vegso(*f, s);
}

int elso_fugg_sor(const figyelo& f) { return f->elso_fugg; }

const std::vector<bool>& tobberteku(const figyelo& f) { return f->tobb; }

std::vector<figyelmeztetes> figyelmeztetesek(figyelo& f) {
  assert(f->kesz);
  std::vector<std::pair<int, std::size_t>> sorrend;  // order: first line, index
  sorrend.reserve(f->lista.size());
  for (std::size_t i = 0; i < f->lista.size(); ++i) sorrend.push_back({f->lista[i].sor, i});
  std::sort(sorrend.begin(), sorrend.end());  // the index keeps equal lines in order
  std::vector<figyelmeztetes> rendezett;      // sorted
  rendezett.reserve(sorrend.size());
  for (const auto& [sor, i] : sorrend) rendezett.push_back(std::move(f->lista[i]));
  f->lista.clear();
  return rendezett;
}

}  // namespace lossless
