// The checks of the dependency lines. A line is looked at as a whole first
// (its arrow, its line ends), and its names only when it reads as meant;
// each name that is no attribute is examined once, in time linear in it.
#include "fugg_ellenor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "feladat.h"
#include "kozos_ellenor.h"
#include "megjelenites.h"

namespace lossless {

// The names of the dependency lines, each looked at once.
struct fugg_allapot {
  const nevtar* t;                     // the core's names
  gyujto_allapot* g;                   // where the warnings go
  hasonmas_allapot* h;                 // the look-alikes of the attributes
  std::vector<std::size_t> nev_fig;    // per core column: its name's warning, or kNincs
  std::vector<char> fuggben;           // per core column: met in a dependency
  nevtar kulon;                        // apart: names in no core column
  std::vector<std::size_t> kulon_fig;  // their warnings
};

void fugg_torlo::operator()(fugg_allapot* p) const { delete p; }

namespace {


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

// A dependency's name that is no attribute, split into the attributes it
// runs together; its warning, or kNincs when it is not such a name.
std::size_t ismeretlen_reszek(fugg_allapot& a,
                              const std::string& name) {  // unknown: parts
  if (name.find(';') != std::string::npos) {
    return figyel(
        *a.g, "separator",
        N_("{1} holds a semicolon, so it is read as one name. Separate names with "
           "commas: {2}."),
        [&] {
          return ertek_lista{idezett(name), vesszovel(name, ";")};
        });
  }
  const std::vector<std::string> parts = osszeragadt_attributumok(*a.h, name);
  if (parts.empty()) return kNincs;
  // Plain names, not a structured binding: the messages below are made in
  // lambdas, which C++17 does not let capture one.
  const std::pair<std::string, std::string> r = reszek(parts);
  const std::string& joined = r.first;
  const std::string& listed = r.second;
  if (name.find_first_of(" \t") != std::string::npos)
    return figyel(
        *a.g, "separator",
        name.find(' ') == std::string::npos
            ? N_("{1} is in no sub-schema, but it is the attributes {2} with a tab between "
                 "them. Separate names with commas: {3}.")
            : N_("{1} is in no sub-schema, but it is the attributes {2} with spaces between "
                 "them. Separate names with commas: {3}."),
        [&] {
          return ertek_lista{idezett(name), listed, joined};
        });
  return figyel(
      *a.g, "concatenated",
      N_("{1} is in no sub-schema, but it is the attributes {2} written together. "
         "Separate them with commas: {3}."),
      [&] {
        return ertek_lista{idezett(name), listed, joined};
      });
}

// A dependency's name that is no attribute: why it probably is not one.
// Returns the warning.
std::size_t ismeretlen(fugg_allapot& a, const std::string& name) {  // unknown name
  if (name.empty()) {
    return figyel(
        *a.g, "empty-name",
        N_("The empty name \"\" is read here, from a comma with nothing after it, two "
           "commas in a row, or nothing before \"->\"; it is in no sub-schema. Remove "
           "the "
           "extra comma. An empty left side is written as the right side alone, "
           "without an arrow."),
        [] { return ertek_lista{}; });
  }
  if (const std::size_t w = ismeretlen_reszek(a, name); w != kNincs) return w;
  if (lathatatlan_van(name)) {
    return figyel(
        *a.g, "invisible",
        N_("{1} holds an invisible character (a tab, a carriage return or a no-break "
           "space), so it is not the same name as {2}. Remove it."),
        [&] {
          return ertek_lista{idezett(name), idezett(lathatatlan_nelkul(name))};
        });
  } else if (const std::optional<std::uint32_t> l = lathatatlan_par(*a.h, name)) {
    return figyel(
        *a.g, "invisible",
        N_("{1} holds an invisible character (a tab, a carriage return or a "
           "no-break space), so it is not the same name as {2}. Remove it."),
        [&] {
          return ertek_lista{idezett(std::string(nev(*a.t, *l))), idezett(name)};
        });
  } else if (const std::optional<std::uint32_t> c = kodolasi_par(*a.h, name)) {
    const std::string attr(nev(*a.t, *c));
    return ervenyes_utf8(name) ? kodolas_figyel(*a.g, attr, name)
                               : kodolas_figyel(*a.g, name, attr);
  } else if (const std::optional<std::uint32_t> d = kisbetus_par(*a.h, name)) {
    return figyel(
        *a.g, "letter-case",
        N_("{1} is in no sub-schema. Names are case-sensitive: did you mean {2}?"), [&] {
          return ertek_lista{idezett(name), idezett(std::string(nev(*a.t, *d)))};
        });
  }
  return figyel(
      *a.g, "unknown-name",
      N_("{1} is in no sub-schema, so it gets a column of its own. If it is meant to "
         "be an attribute, check its spelling."),
      [&] { return ertek_lista{idezett(name)}; });
}

// A name of a dependency line: warned about once, with every line it is on.
// A name met only as a multivalued line's right side has no core column; it
// is kept apart in `kulon`, and its warning goes on once the name gets one.
void nevet_nez(fugg_allapot& a, std::string_view name,
               std::int64_t k) {  // look at a name, of core column k or -1
  if (k >= 0) a.fuggben[static_cast<std::size_t>(k)] = 1;
  if (k >= 0 && static_cast<std::uint64_t>(k) < a.t->attributumok) return;
  std::vector<std::size_t>& fig = k >= 0 ? a.nev_fig : a.kulon_fig;
  const std::size_t c = k >= 0 ? static_cast<std::size_t>(k) : nev_felvesz(a.kulon, name);
  if (fig.size() <= c)
    fig.resize(std::max(c + 1, k >= 0 ? nevek_szama(*a.t) : 0), kNincs);
  if (fig[c] == kNincs && k >= 0) {  // met before, as a multivalued right side?
    const std::int64_t j = nev_keres(a.kulon, name);
    if (j >= 0) fig[c] = a.kulon_fig[static_cast<std::size_t>(j)];
  }
  if (fig[c] != kNincs) {
    sort_ad(*a.g, fig[c], aktualis_sor(*a.g));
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

void nyil_figyel(fugg_allapot& a, const sor_hir& h,
                 std::string_view nyil) {  // warn: arrow
  figyel(*a.g, "arrow",
         N_("The arrow is written \"{1}\". Only \"->\" is read as the arrow, so the line "
            "reads as {2}. Write \"->\"."),
         [&] {
           return ertek_lista{std::string(nyil), olvasat(h)};
         });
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
bool kotojel_nez(fugg_allapot& a, const sor_hir& h) {  // look at the hyphen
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
    figyel(*a.g, "arrow",
           N_("{1} holds a hyphen. On a left side a \"-\" starts the arrow, so the line "
              "reads as {2}. Use a name without a hyphen, such as {3}, here and in the "
              "sub-schemas."),
           [&] {
             return ertek_lista{idezett(name), olvasat(h), idezett(javitott)};
           });
  } else if (p + 1 < line.size()) {
    figyel(
        *a.g, "arrow",
        N_("A lone \"-\" is read as the arrow, and the character after it, {1}, as the "
           "arrow's head, so the line reads as {2}. Write \"->\"."),
        [&] {
          return ertek_lista{idezett(std::string(1, line[p + 1])), olvasat(h)};
        });
  } else {
    figyel(*a.g, "arrow",
           N_("The line ends in \"-\", an arrow with nothing after it: it reads as {1}. "
              "Write \"->\" and the right side."),
           [&] { return ertek_lista{olvasat(h)}; });
  }
  return true;
}

// The one warning on the multivalued lines, with all their lines: lossless
// reads them otherwise. It shows how lossless reads the first.
void tobberteku_figyel(fugg_allapot& a, const sor_hir& h) {  // warn: multivalued
  fajtankent_figyel(*a.g, "mvd",
                    N_("Lines written X->>Y are multivalued dependencies, and this "
                       "explanation reads them so. lossless itself knows only functional "
                       "dependencies: it reads the first of them as {1}, so its verdict "
                       "can differ from the one here."),
                    [&] { return ertek_lista{olvasat(h)}; });
}

// The line-wide checks of a dependency line; false when the names are not
// worth looking at one by one. A multivalued line always gets its warning;
// its arrow is "->>", so any other arrow on it is part of a name, and the
// checks of its names say what is read.
bool fugg_sor_nez(fugg_allapot& a, const sor_hir& h, unsigned jel,
                  bool tobberteku) {  // look at a dependency line, of marks `jel`
  const std::string_view line = h.szoveg;
  if (tobberteku) tobberteku_figyel(a, h);
  if ((jel & kKocsiVissza) && sorvegek(*a.g, line)) return false;
  if (tobberteku) return true;
  if (ures_latszik(line, jel)) {
    figyel(*a.g, "blank-looking",
           N_("This line holds only spaces or tabs, so it does not end the dependencies: "
              "it is read as the dependency {1}. Make it empty."),
           [&] { return ertek_lista{olvasat(h)}; });
    return false;
  }
  if (const char* nyil = (jel & kNyilJel) ? talalt_nyil(line) : nullptr) {
    nyil_figyel(a, h, nyil);
    return false;
  }
  if ((jel & kKotojel) && kotojel_nez(a, h)) return false;
  if (!(jel & kKotojel))
    figyel(*a.g, "no-arrow",
           N_("There is no \"->\" on this line, so the last name is read as the right "
              "side: {1}."),
           [&] { return ertek_lista{olvasat(h)}; });
  return true;
}

// An arrow with nothing after it: "X->" (or "X->>") reads as X -> ∅, which
// says nothing; most likely the right side was forgotten.
void ures_jobb_nez(fugg_allapot& a, const sor_hir& h, bool tobberteku) {  // empty right side
  if (h.szoveg.find("->") == std::string_view::npos) return;
  const std::size_t db = h.nevek.size() - h.bal_db;  // right-side names
  const bool ures = db == 0 || (tobberteku && db == 1 && kacsa_nelkul(h.nevek[h.bal_db]).empty());
  if (!ures) return;
  figyel(*a.g, "empty-right-side",
         N_("Nothing follows the arrow, so the line reads as {1}, a dependency that says "
            "nothing. Write the right side after the arrow."),
         [&] {
           return ertek_lista{oldal(h.nevek.data(), h.bal_db) +
                              (tobberteku ? " ->> " : " -> ") + oldal(nullptr, 0)};
         });
}

}  // namespace

fugg_ellenor uj_fugg_ellenor(const nevtar& t, gyujto_allapot& g, hasonmas_allapot& h) {
  fugg_ellenor a(new fugg_allapot);
  a->t = &t;
  a->g = &g;
  a->h = &h;
  return a;
}

void fugg_sor(fugg_allapot& a, const sor_hir& h, bool tobberteku) {
  if (!fugg_sor_nez(a, h, sor_jelei(h.szoveg), tobberteku)) return;
  ures_jobb_nez(a, h, tobberteku);
  if (a.fuggben.size() < nevek_szama(*a.t)) a.fuggben.resize(nevek_szama(*a.t), 0);
  for (std::size_t i = 0; i < h.nevek.size(); ++i) {
    if (tobberteku && i == h.bal_db) {  // ">Y": the name is Y, whatever its column
      const std::string_view name = kacsa_nelkul(h.nevek[i]);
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

bool fuggben_van(const fugg_allapot& a, std::int64_t c) {
  return c >= 0 && static_cast<std::size_t>(c) < a.fuggben.size() &&
         a.fuggben[static_cast<std::size_t>(c)];
}

}  // namespace lossless
