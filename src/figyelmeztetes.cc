// The warnings, found line by line as the core's readers report each line.
// Every check costs time linear in the line, and a name is examined once
// however often it appears.
#include "figyelmeztetes.h"

#include <algorithm>
#include <unordered_map>

#include "feladat.h"
#include "megjelenites.h"

namespace lossless {

namespace {

constexpr std::size_t kNincs = ~std::size_t{0};  // none

// A trie of the attribute names, to find names run together.
struct trie {                                            // trie
  std::unordered_map<std::uint64_t, std::uint32_t> el;  // edges: node << 8 | byte -> node
  std::vector<char> vege{0};                            // end: a name ends at the node
};

}  // namespace

struct figyelo_allapot {
  const nevtar* t;
  olvaso_figyelo hook;
  int sor = 0;                        // lines read
  int elso_fugg = 0;                  // the first dependency line
  int masodik_vege = 0;               // the line that ended the dependencies, or 0
  std::vector<bool> tobb;             // per dependency line: multivalued
  std::vector<figyelmeztetes> lista;  // list
  std::vector<std::size_t> nev_fig;   // per core column: its name's warning, or kNincs
  nevtar kulon;                       // apart: names in no core column
  std::vector<std::size_t> kulon_fig;  // their warnings
  bool trie_kesz = false;             // trie built
  trie attr;                          // the attributes' trie
  bool kisbetus_kesz = false;         // lower-case forms made
  nevtar kisbetus;                    // the attributes' ASCII lower-case forms
  std::vector<std::uint32_t> kisbetus_oszlop;  // each form's first column
};

void figyelo_torlo::operator()(figyelo_allapot* p) const { delete p; }

namespace {

void figyel(figyelo_allapot& a, const char* fajta, const char* minta,
            std::vector<std::string> ertekek) {  // warn
  a.lista.push_back({a.sor, {a.sor}, fajta, minta, std::move(ertekek)});
}

bool ures_latszik(std::string_view line) {  // looks blank
  return !line.empty() && line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

const char* const kNyilak[] = {"\xE2\x86\x92", "\xE2\x87\x92", "\xE2\x9F\xB6",
                               "\xE2\x9F\xB9", "=>"};  // arrows: → ⇒ ⟶ ⟹ =>

const char* talalt_nyil(std::string_view line) {  // arrow found
  for (const char* a : kNyilak)
    if (line.find(a) != std::string_view::npos) return a;
  return nullptr;
}

std::string oldal(const std::string_view* nevek, std::size_t n) {  // one side
  if (n == 0) return "(nothing)";
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += (i ? ", " : "") + idezett(std::string(nevek[i]));
  return s;
}

std::string olvasat(const sor_hir& h) {  // how a dependency line reads
  return oldal(h.nevek.data(), h.bal_db) + " -> " +
         oldal(h.nevek.data() + h.bal_db, h.nevek.size() - h.bal_db);
}

bool attributum(const figyelo_allapot& a, std::string_view x) {  // an attribute
  const std::int64_t k = nev_keres(*a.t, x);
  return !x.empty() && k >= 0 && static_cast<std::uint64_t>(k) < a.t->attributumok;
}

void elso_szakasz(figyelo_allapot& a, const sor_hir& h) {  // section 1
  const std::string_view line = h.szoveg;
  if (a.sor == 1 && line.substr(0, 3) == "\xEF\xBB\xBF" && !h.nevek.empty()) {
    const std::string first(h.nevek.front());
    figyel(a, "bom",
           "the file starts with a UTF-8 byte-order mark (bytes EF BB BF); it becomes "
           "part of the first name, {1}, which is then a different name from {2}. Save "
           "the file without the byte-order mark.",
           {idezett(first), idezett(first.substr(std::min<std::size_t>(3, first.size())))});
  }
  if (ures_latszik(line)) {
    figyel(a, "blank-looking",
           "this line holds only white space (spaces, tabs or carriage returns), so it "
           "is not the empty line that ends the sub-schemas: it is read as a sub-schema "
           "of the name {1}. If it was meant to end them, make it empty.",
           {idezett(std::string(h.nevek.empty() ? std::string_view() : h.nevek[0]))});
  } else if (line.find("->") != std::string_view::npos) {
    figyel(a, "missing-separator",
           "this sub-schema line holds \"->\": no empty line came before it, so it is "
           "read as a sub-schema, not as a dependency. Put an empty line after the last "
           "sub-schema.",
           {});
  }
}

void trie_epit(figyelo_allapot& a) {  // builds the attributes' trie
  a.trie_kesz = true;
  for (std::uint32_t c = 0; c < a.t->attributumok; ++c) {
    std::uint32_t n = 0;
    for (unsigned char b : nev(*a.t, c)) {
      const auto [it, uj] = a.attr.el.emplace(std::uint64_t{n} << 8 | b,
                                              static_cast<std::uint32_t>(a.attr.vege.size()));
      if (uj) a.attr.vege.push_back(0);
      n = it->second;
    }
    if (n != 0) a.attr.vege[n] = 1;
  }
}

// The attribute names that, with spaces or tabs allowed between them, make
// up `name`, two or more of them; empty when there is no such split, or when
// finding one would take more than a few steps per byte.
std::vector<std::string> osszeragadt(figyelo_allapot& a,
                                     std::string_view name) {  // run together
  if (!a.trie_kesz) trie_epit(a);
  const std::size_t n = name.size();
  std::vector<std::size_t> honnan(n + 1, kNincs);  // where the part ending here starts
  std::vector<char> elerheto(n + 1, 0);            // reachable
  elerheto[0] = 1;
  std::size_t lepes = 0;  // steps taken; the budget is linear in the name
  for (std::size_t i = 0; i < n; ++i) {
    if (!elerheto[i]) continue;
    std::size_t k = i;
    while (k < n && (name[k] == ' ' || name[k] == '\t')) ++k;
    std::uint32_t node = 0;
    for (std::size_t j = k; j < n; ++j) {
      if (++lepes > 16 * n + 64) return {};
      const auto it = a.attr.el.find(std::uint64_t{node} << 8 |
                                     static_cast<unsigned char>(name[j]));
      if (it == a.attr.el.end()) break;
      node = it->second;
      if (a.attr.vege[node] && !elerheto[j + 1]) elerheto[j + 1] = 1, honnan[j + 1] = k;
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
  if (parts.size() < 2) return {};
  std::reverse(parts.begin(), parts.end());
  return parts;
}

std::string ascii_kisbetu(std::string_view s) {  // ASCII lower case
  std::string l(s);
  for (char& c : l)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return l;
}

// The attribute that `name` differs from only in the case of ASCII letters,
// or kNincs.
std::size_t kisbetus_parja(figyelo_allapot& a, std::string_view name) {  // case twin
  if (!a.kisbetus_kesz) {
    a.kisbetus_kesz = true;
    for (std::uint32_t c = 0; c < a.t->attributumok; ++c)
      if (nev_felvesz(a.kisbetus, ascii_kisbetu(nev(*a.t, c))) == a.kisbetus_oszlop.size())
        a.kisbetus_oszlop.push_back(c);
  }
  const std::int64_t f = nev_keres(a.kisbetus, ascii_kisbetu(name));
  return f < 0 ? kNincs : a.kisbetus_oszlop[static_cast<std::size_t>(f)];
}

void ismeretlen(figyelo_allapot& a, const std::string& name) {  // unknown name
  const std::vector<std::string> parts = osszeragadt(a, name);
  if (!parts.empty()) {
    std::string joined, listed;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      joined += (i ? "," : "") + lathato(parts[i]);
      listed += (i ? ", " : "") + idezett(parts[i]);
    }
    figyel(a, "concatenated",
           "{1} is not in any sub-schema, but it is the attributes {2} run together; it "
           "is read as one name with a column of its own. Separate them with commas: {3}.",
           {idezett(name), listed, joined});
    return;
  }
  const std::string shown = name.empty() ? std::string("the empty name") : idezett(name);
  const std::size_t from = name.find_first_not_of(" \t\r\v\f");
  const std::string core =
      from == std::string::npos
          ? std::string()
          : name.substr(from, name.find_last_not_of(" \t\r\v\f") + 1 - from);
  if (attributum(a, core)) {
    figyel(a, "unknown-name",
           "{1} is not in any sub-schema; it is read as a name of its own, with a column "
           "after the attributes where every row starts with its own \"b\". Without the "
           "tabs or carriage returns around it, it would be the attribute {2}.",
           {shown, idezett(core)});
  } else if (const std::size_t c = kisbetus_parja(a, name); c != kNincs) {
    figyel(a, "unknown-name",
           "{1} is not in any sub-schema; it is read as a name of its own, with a column "
           "after the attributes where every row starts with its own \"b\". Names are "
           "case-sensitive: did you mean {2}?",
           {shown, idezett(std::string(nev(*a.t, static_cast<std::uint32_t>(c))))});
  } else {
    figyel(a, "unknown-name",
           "{1} is not in any sub-schema; it is read as a name of its own, with a column "
           "after the attributes where every row starts with its own \"b\". If it was "
           "meant to be an attribute, check its spelling.",
           {shown});
  }
}

// A name of a dependency line: warned about once, with every line it is on.
// A name met only as a multivalued line's right side has no core column; it
// is kept apart in `kulon`, and its warning goes on once the name gets one.
void nevet_nez(figyelo_allapot& a, std::string_view name) {  // look at a name
  const std::int64_t k = nev_keres(*a.t, name);
  if (k >= 0 && static_cast<std::uint64_t>(k) < a.t->attributumok) return;
  std::vector<std::size_t>& fig = k >= 0 ? a.nev_fig : a.kulon_fig;
  const std::size_t c =
      k >= 0 ? static_cast<std::size_t>(k) : nev_felvesz(a.kulon, name);
  if (fig.size() <= c) fig.resize(c + 1, kNincs);
  if (fig[c] == kNincs && k >= 0) {  // met before, as a multivalued right side?
    const std::int64_t j = nev_keres(a.kulon, name);
    if (j >= 0) fig[c] = a.kulon_fig[static_cast<std::size_t>(j)];
  }
  if (fig[c] != kNincs) {
    std::vector<int>& sorok = a.lista[fig[c]].sorok;
    if (sorok.back() != a.sor) sorok.push_back(a.sor);
    return;
  }
  fig[c] = a.lista.size();
  ismeretlen(a, std::string(name));
}

// The line-wide checks of a dependency line; false when the names are not
// worth looking at one by one.
bool fugg_sor_nez(figyelo_allapot& a, const sor_hir& h) {  // look at a dependency line
  const std::string_view line = h.szoveg;
  if (ures_latszik(line)) {
    figyel(a, "blank-looking",
           "this line holds only white space (spaces, tabs or carriage returns), so it "
           "is not the empty line that ends the dependencies: it is read as the "
           "dependency {1}. If it was meant to end them, make it empty.",
           {olvasat(h)});
    return false;
  }
  if (const char* nyil = talalt_nyil(line)) {
    figyel(a, "arrow",
           "the arrow is written \"{1}\", but only \"->\" is read as the arrow: the line "
           "is read as {2}. Write \"->\".",
           {nyil, olvasat(h)});
    return false;
  }
  if (line.find('-') == std::string_view::npos) {
    figyel(a, "no-arrow",
           "there is no \"->\" on this line, so it is read by the comma rule (the last "
           "name is the right side): {1}.",
           {olvasat(h)});
  } else if (a.tobb.back()) {
    figyel(a, "mvd",
           "this line is a multivalued dependency (\"->>\"). lossless itself knows only "
           "functional dependencies and reads the line as {1}, so its verdict on this "
           "file can differ from the one here.",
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
  a.tobb.push_back(tobberteku_sor(h.szoveg));
  if (!fugg_sor_nez(a, h)) return;
  for (std::size_t i = 0; i < h.nevek.size(); ++i) {
    std::string_view name = h.nevek[i];
    if (a.tobb.back() && i == h.bal_db) {  // ">Y": the name is Y
      name.remove_prefix(1);
      while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
      if (name.empty()) continue;
    }
    nevet_nez(a, name);
  }
}

void hir(void* kornyezet, const sor_hir& h) {  // a line's report
  figyelo_allapot& a = *static_cast<figyelo_allapot*>(kornyezet);
  ++a.sor;
  if (h.szakasz == 1) {
    if (!h.szoveg.empty()) elso_szakasz(a, h);
  } else {
    masodik_szakasz(a, h);
  }
}

void olvasatlan_figyel(figyelo_allapot& a, int db, int elso, int utolso) {  // warn: unread
  const bool nincs_fugg = a.tobb.empty();  // no dependency was read
  const std::string n = std::to_string(db), vege = std::to_string(utolso),
                    ures = std::to_string(a.masodik_vege);
  a.sor = elso;
  if (db == 1 && nincs_fugg)
    figyel(a, "unread",
           "this line is after the empty line that ends the dependencies, and never "
           "read. Two empty lines in a row ended the dependencies before any was read; "
           "use a single empty line between the sections.",
           {});
  else if (db == 1)
    figyel(a, "unread",
           "this line is after the empty line that ends the dependencies, and never "
           "read. If it is a dependency, remove the empty line on line {1}.",
           {ures});
  else if (nincs_fugg)
    figyel(a, "unread",
           "{1} non-empty lines, from here to line {2}, are after the empty line that "
           "ends the dependencies, and never read. Two empty lines in a row ended the "
           "dependencies before any was read; use a single empty line between the "
           "sections.",
           {n, vege});
  else
    figyel(a, "unread",
           "{1} non-empty lines, from here to line {2}, are after the empty line that "
           "ends the dependencies, and never read. If they are dependencies, remove the "
           "empty line on line {3}.",
           {n, vege, ures});
}

}  // namespace

std::string uzenet(const figyelmeztetes& f, nyelv ny) {
  return formaz(ny, f.minta, f.ertekek);
}

figyelo uj_figyelo(const nevtar& nevek) {
  figyelo f(new figyelo_allapot);
  f->t = &nevek;
  f->hook = {&hir, f.get()};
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

int elso_fugg_sor(const figyelo& f) { return f->elso_fugg; }

const std::vector<bool>& tobberteku(const figyelo& f) { return f->tobb; }

std::vector<figyelmeztetes> figyelmeztetesek(figyelo& f) {
  std::stable_sort(f->lista.begin(), f->lista.end(),
                   [](const figyelmeztetes& x, const figyelmeztetes& y) {
                     return x.sor < y.sor;
                   });
  return std::move(f->lista);
}

}  // namespace lossless
