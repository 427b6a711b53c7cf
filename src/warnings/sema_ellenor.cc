// The checks of the sub-schema lines. A line is looked at as a whole first,
// and its names only when it reads as sub-schemas; each name is examined
// once, its bytes marked in one pass, and the checks that need the whole
// file look only at the names whose marks call for them.
#include "sema_ellenor.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kozos_ellenor.h"
#include "megjelenites.h"

namespace lossless {

namespace {

// What a sub-schema name's column of section 1 is known for, as bits
// ("sema jel": schema mark).
constexpr unsigned char kLatott = 1;   // seen on a line whose names are looked at
constexpr unsigned char kFigyelt = 2;  // warned about while reading
// What the bytes of a name hold, as further bits of the same mark.
constexpr unsigned char kPontosvesszo = 4;  // a semicolon
constexpr unsigned char kSzokoz = 8;        // a space or a tab
constexpr unsigned char kNemAscii = 16;     // a byte from 0x80 up
constexpr unsigned char kKisbetu = 32;      // an ASCII lower-case letter
constexpr unsigned char kLathatatlan =
    64;  // a byte that can start an invisible character

constexpr unsigned nev_bajt_jele(unsigned char b) {  // a name byte's mark
  unsigned j = b >= 0x80 ? kNemAscii : 0;
  if (b == ';') j |= kPontosvesszo;
  if (b == ' ' || b == '\t') j |= kSzokoz;
  if (b >= 'a' && b <= 'z') j |= kKisbetu;
  if (b == '\t' || b == '\r' || b == '\v' || b == '\f' || b == 0xC2 || b == 0xE2)
    j |= kLathatatlan;
  return j;
}

constexpr jel_tabla<nev_bajt_jele> kNevJelek;  // marks of a name's bytes

unsigned char nev_jelei(std::string_view name) {  // a name's marks
  unsigned char j = 0;
  for (char c : name) j |= kNevJelek.jel[static_cast<unsigned char>(c)];
  return j;
}

}  // namespace

// The names of the sub-schemas, by the columns they have while section 1 is
// read; `sema_uj` maps those to the columns after it.
struct sema_allapot {
  const nevtar* t;                      // the core's names
  gyujto_allapot* g;                    // where the warnings go
  hasonmas_allapot* h;                  // the look-alikes of the names
  const fugg_allapot* fugg;             // the dependencies' checks
  std::vector<unsigned char> sema_jel;  // per column: kLatott, kFigyelt, the byte marks
  std::vector<std::pair<std::uint32_t, int>> sema_sorrend;  // order: column, first line
  std::vector<int> sema_sorszam;  // line numbers: per sub-schema row, 0 if not looked at
  std::unordered_map<std::uint32_t, std::vector<std::size_t>> sema_fig;  // their warnings
  std::vector<std::uint32_t> sema_uj;  // new: per column, its column after section 1
  std::vector<char> sema_uj_latott;    // seen, new: per column after section 1
  std::vector<std::size_t> vegso_fig;  // the warnings of the finishing checks of a name
};

void sema_torlo::operator()(sema_allapot* p) const { delete p; }

namespace {

// Sub-schema notation: brackets around the names, or a schema's name before
// them. Suggests the names alone.
void sema_jeloles(sema_allapot& a, std::string_view line) {  // schema notation
  if (line.find_first_of("(){}") == std::string_view::npos) return;
  std::string_view belul = line;  // inside the brackets
  const std::size_t nyit = belul.find_first_of("({");
  if (nyit != std::string_view::npos) belul.remove_prefix(nyit + 1);
  const std::size_t zar = belul.find_last_of(")}");
  if (zar != std::string_view::npos) belul = belul.substr(0, zar);
  figyel(*a.g, "schema-notation",
         N_("Brackets are not read as notation here: they become part of the names. "
            "Write only the names, separated by commas: {1}."),
         [&] { return ertek_lista{vesszovel(belul, ",(){}")}; });
}

// Checks of a sub-schema name met for the first time.
void sema_nev_nez(sema_allapot& a, std::string_view name, unsigned char jel,
                  std::vector<std::size_t>& fig) {  // look at a schema name, of marks jel
  if (name.empty()) {
    fig.push_back(
        figyel(*a.g, "empty-name",
               N_("A comma with nothing after it, or two commas in a row, adds "
                  "the empty name \"\" to the sub-schema as an attribute. Remove "
                  "the extra comma."),
               [] { return ertek_lista{}; }));
  } else if ((jel & kLathatatlan) && lathatatlan_van(name)) {
    fig.push_back(
        figyel(*a.g, "invisible",
               N_("{1} holds an invisible character (a tab, a carriage return or "
                  "a no-break space), so it is not the same name as {2}. Remove "
                  "it."),
               [&] {
                 return ertek_lista{idezett(std::string(name)),
                                    idezett(lathatatlan_nelkul(name))};
               }));
  }
  if (jel & kPontosvesszo)
    fig.push_back(
        figyel(*a.g, "separator",
               N_("{1} holds a semicolon, so it is read as one name. Separate "
                  "names with commas: {2}."),
               [&] {
                 return ertek_lista{idezett(std::string(name)), vesszovel(name, ";")};
               }));
}

// A sub-schema name of the current line, with column `c` of section 1:
// looked at the first time, its warnings get the line after that.
void sema_nev(sema_allapot& a, std::string_view name, std::uint32_t c) {  // a schema name
  const unsigned char jel = a.sema_jel[c];
  if (jel & kFigyelt) {
    for (std::size_t w : a.sema_fig.find(c)->second) sort_ad(*a.g, w, aktualis_sor(*a.g));
  } else if (!(jel & kLatott)) {
    const unsigned char nev_jel = nev_jelei(name);  // the name's marks
    a.sema_jel[c] = kLatott | nev_jel;
    a.sema_sorrend.push_back({c, aktualis_sor(*a.g)});
    std::vector<std::size_t> fig;
    sema_nev_nez(a, name, nev_jel, fig);
    if (fig.empty()) return;
    a.sema_jel[c] |= kFigyelt;
    a.sema_fig.emplace(c, std::move(fig));
  }
}

// The line-wide checks of sub-schema line `sor`; false when its names are
// not worth looking at.
bool sema_sor_nez(sema_allapot& a, const sor_hir& h, int sor) {  // look at a schema line
  const std::string_view line = h.szoveg;
  if (sor == 1 && line.substr(0, 3) == "\xEF\xBB\xBF" && !h.nevek.empty()) {
    const std::string first(h.nevek.front());
    fajtankent_figyel(
        *a.g, "bom",
        N_("The file starts with a byte-order mark (the bytes EF BB BF), which becomes "
           "part of the first name: {1} instead of {2}. Save the file as UTF-8 without "
           "a byte-order mark."),
        [&] {
          return ertek_lista{
              idezett(first),
              idezett(first.substr(std::min<std::size_t>(3, first.size())))};
        });
  }
  const unsigned jel = sor_jelei(line);
  if ((jel & kKocsiVissza) && sorvegek(*a.g, line)) return false;
  if (ures_latszik(line, jel)) {
    figyel(*a.g, "blank-looking",
           N_("This line holds only spaces or tabs, so it does not end the sub-schemas: "
              "it is read as a sub-schema with the name {1}. Make it empty."),
           [&] {
             return ertek_lista{
                 idezett(std::string(h.nevek.empty() ? std::string_view() : h.nevek[0]))};
           });
    return false;
  }
  if ((jel & kKotojel) && line.find("->") != std::string_view::npos) {
    fajtankent_figyel(
        *a.g, "missing-separator",
        N_("This line holds \"->\" but is read as a sub-schema, because no empty line "
           "came before it. Put an empty line after the last sub-schema."),
        [] { return ertek_lista{}; });
    return false;
  }
  if (jel & kZarojel) sema_jeloles(a, line);
  return true;
}

// The sub-schema name `name`, in no dependency itself, split by spaces into
// names of which one at least is in a dependency: warns if so.
void sema_szokozos(sema_allapot& a,
                   std::string_view name) {  // schema name with spaces
  bool fuggben = false;                      // a part is in a dependency
  for (std::size_t i = 0; i < name.size() && !fuggben;) {
    const std::size_t j = std::min(name.find_first_of(" \t", i), name.size());
    fuggben = j > i && fuggben_van(*a.fugg, nev_keres(*a.t, name.substr(i, j - i)));
    i = j + 1;
  }
  if (!fuggben) return;
  const bool tab = name.find(' ') == std::string_view::npos;  // only tabs between
  a.vegso_fig.push_back(figyel(
      *a.g, "separator",
      tab ? N_("{1} holds a tab, so it is read as one name, while the dependencies use the "
               "names on either side. Separate names with commas: {2}.")
          : N_("{1} holds spaces, so it is read as one name, while the dependencies use the "
               "names on either side. Separate names with commas: {2}."),
      [&] {
        return ertek_lista{idezett(std::string(name)), vesszovel(name, " \t")};
      }));
}

// The sub-schema name `name`, in no dependency itself, made of names run
// together of which one at least is in a dependency: warns if so.
// The sub-schema name `name`, in no dependency itself and no run of known
// names, made of capitals: textbook attributes of one letter written
// together, when the dependencies use one of those letters at least (the
// others may be named nowhere else). Warns if so.
void sema_betunkent(sema_allapot& a, std::string_view name) {  // schema name, letter by letter
  if (name.size() < 2 || name.size() > 26) return;
  std::vector<std::string> parts;
  std::string hasznalt;  // used: the letters the dependencies use
  for (char c : name) {
    if (c < 'A' || c > 'Z') return;
    parts.emplace_back(1, c);
    if (fuggben_van(*a.fugg, nev_keres(*a.t, parts.back())))
      hasznalt += (hasznalt.empty() ? "" : ", ") + idezett(parts.back());
  }
  if (hasznalt.empty()) return;
  // Plain names, not a structured binding: the messages below are made in
  // lambdas, which C++17 does not let capture one.
  const std::pair<std::string, std::string> r = reszek(parts);
  const std::string& joined = r.first;
  const std::string& listed = r.second;
  a.vegso_fig.push_back(figyel(
      *a.g, "concatenated",
      N_("{1} is read as one name, but it looks like the one-letter names {2} written "
         "together, and the dependencies use {3}. Separate them with commas: {4}."),
      [&] {
        return ertek_lista{idezett(std::string(name)), listed, hasznalt, joined};
      }));
}

void sema_reszek(sema_allapot& a, std::string_view name,
                 std::uint32_t u) {  // schema name of column u: parts
  const std::vector<std::string> parts = osszeragadt_nevek(*a.h, u);
  if (parts.empty()) {
    sema_betunkent(a, name);
    return;
  }
  bool fuggben = false;  // a part is in a dependency
  for (const std::string& p : parts)
    fuggben = fuggben || fuggben_van(*a.fugg, nev_keres(*a.t, p));
  if (!fuggben) return;
  // Plain names, not a structured binding: the messages below are made in
  // lambdas, which C++17 does not let capture one.
  const std::pair<std::string, std::string> r = reszek(parts);
  const std::string& joined = r.first;
  const std::string& listed = r.second;
  a.vegso_fig.push_back(figyel(
      *a.g, "concatenated",
      N_("{1} is read as one name, but it is the names {2} written together, and the "
         "dependencies use them. Separate them with commas: {3}."),
      [&] {
        return ertek_lista{idezett(std::string(name)), listed, joined};
      }));
}

// The column after section 1 of column `c` of section 1 ("uj oszlop": new
// column).
std::uint32_t uj_oszlop(const sema_allapot& a, std::uint32_t c) {
  return c < a.sema_uj.size() ? a.sema_uj[c] : c;
}

// Whether `name` is a sub-schema name whose line was looked at
// ("sema nev van": is a schema name).
bool sema_nev_van(sema_allapot& a, std::string_view name) {
  if (a.sema_uj_latott.size() < nevek_szama(*a.t)) {
    a.sema_uj_latott.assign(nevek_szama(*a.t), 0);
    for (const auto& [c, sor] : a.sema_sorrend) a.sema_uj_latott[uj_oszlop(a, c)] = 1;
  }
  const std::int64_t k = nev_keres(*a.t, name);
  return k >= 0 && a.sema_uj_latott[static_cast<std::size_t>(k)];
}

// The sub-schema name `name` of core column `u`, either used whole, or
// split by spaces, or run together.
void sema_nev_reszei(sema_allapot& a, std::string_view name, std::uint32_t u,
                     unsigned char jel) {  // a schema name's parts, its marks jel
  if (fuggben_van(*a.fugg, u) || (jel & kPontosvesszo)) {
    // used whole, or warned about already
  } else if (jel & kSzokoz) {
    sema_szokozos(a, name);
  } else {
    sema_reszek(a, name, u);
  }
}

// The letter-case check of the sub-schema name `name` of core column `u`,
// against the names checked before it.
void kisbetus_vegso(sema_allapot& a, std::string_view name,
                    std::uint32_t u) {                // letter case, finally
  const std::uint32_t elso = kisbetus_elso(*a.h, u);  // first with its form
  if (elso != u)
    a.vegso_fig.push_back(figyel(
        *a.g, "letter-case",
        N_("{1} and {2} differ only in letter case. Names are case-sensitive, so they "
           "are "
           "two different attributes."),
        [&] {
          return ertek_lista{idezett(std::string(name)),
                             idezett(std::string(nev(*a.t, elso)))};
        }));
}

// The finishing checks of the sub-schema name of column `c` of section 1,
// made as if on its first line; `kisbetu` is false when no two names differ
// only in letter case.
void sema_nev_vegso(sema_allapot& a, std::uint32_t c,
                    bool kisbetu) {  // schema name, finally; letter case
  const std::uint32_t u = uj_oszlop(a, c);
  const std::string_view name = nev(*a.t, u);
  const unsigned char jel = a.sema_jel[c];  // the name's marks
  sema_nev_reszei(a, name, u, jel);
  if (kisbetu) kisbetus_vegso(a, name, u);
  if (!(jel & kNemAscii) || ervenyes_utf8(std::string(name))) return;
  for (int e = 0; e < kKodolasDb; ++e) {
    const std::optional<std::string> d = dekodol(name, static_cast<kodolas>(e));
    if (d && sema_nev_van(a, *d)) {
      a.vegso_fig.push_back(kodolas_figyel(*a.g, std::string(name), *d));
      return;
    }
  }
}

// Whether a sub-schema name has a lower-case letter; when none has, no two
// differ only in letter case. ("kisbetus sema": lower-case schema name)
bool kisbetus_sema(const sema_allapot& a) {
  for (const auto& [c, sor] : a.sema_sorrend) {
    const unsigned char jel = a.sema_jel[c];  // the name's marks
    if ((jel & kKisbetu) ||
        ((jel & kNemAscii) && kisbetu_van(nev(*a.t, uj_oszlop(a, c)))))
      return true;
  }
  return false;
}

}  // namespace

sema_ellenor uj_sema_ellenor(const nevtar& t, gyujto_allapot& g, hasonmas_allapot& h,
                             const fugg_allapot& f) {
  sema_ellenor a(new sema_allapot);
  a->t = &t;
  a->g = &g;
  a->h = &h;
  a->fugg = &f;
  return a;
}

void sema_sor(sema_allapot& a, const sor_hir& h) {
  const int sor = aktualis_sor(*a.g);
  const bool nez = sema_sor_nez(a, h, sor);  // look at its names
  a.sema_sorszam.push_back(nez ? sor : 0);
  if (!nez) return;
  if (a.sema_jel.size() < nevek_szama(*a.t)) a.sema_jel.resize(nevek_szama(*a.t), 0);
  for (std::size_t i = 0; i < h.nevek.size(); ++i) sema_nev(a, h.nevek[i], h.oszlopok[i]);
}

void sema_atszamoz(sema_allapot& a, const std::uint32_t* uj, std::size_t db) {
  a.sema_uj.assign(uj, uj + db);
}

namespace {

// The warnings of the finishing checks, as pairs of a core column and a
// warning, grouped by column: per column c, its warnings are
// fig[kezdet[c]] to fig[kezdet[c + 1]]. ("vegso figyelmeztetesek": final
// warnings; "kezdet": start)
struct vegso_figyelmeztetesek {
  std::vector<std::size_t> kezdet;
  std::vector<std::size_t> fig;
};

vegso_figyelmeztetesek oszloponkent(
    const std::vector<std::pair<std::uint32_t, std::size_t>>& parok,
    std::size_t oszlopok) {  // by column: the pairs, over `oszlopok` columns
  vegso_figyelmeztetesek v;
  v.kezdet.assign(oszlopok + 1, 0);
  for (const auto& [c, w] : parok) ++v.kezdet[c + 1];
  for (std::size_t c = 0; c < oszlopok; ++c) v.kezdet[c + 1] += v.kezdet[c];
  v.fig.resize(parok.size());
  std::vector<std::size_t> hely(v.kezdet.begin(), v.kezdet.end() - 1);  // place
  for (const auto& [c, w] : parok) v.fig[hely[c]++] = w;
  return v;
}

}  // namespace

void sema_befejez(sema_allapot& a, const semak& s) {
  const bool kisbetu = kisbetus_sema(a);  // letter case
  // The new warnings about each name, by its column after section 1.
  std::vector<std::pair<std::uint32_t, std::size_t>> parok;  // pairs
  for (const auto& [c, sor] : a.sema_sorrend) {
    a.vegso_fig.clear();
    sorra_all(*a.g, sor);
    sema_nev_vegso(a, c, kisbetu);
    for (std::size_t w : a.vegso_fig) parok.push_back({uj_oszlop(a, c), w});
  }
  if (parok.empty()) return;
  assert(sorok_szama(s) == a.sema_sorszam.size());
  // Columns are numbered anew when the section ends (sema_uj covers them
  // all), and a line not looked at may have added some after sema_jel grew.
  const vegso_figyelmeztetesek v =
      oszloponkent(parok, std::max(a.sema_jel.size(), a.sema_uj.size()));
  bejar(s, [&](std::size_t r, std::uint32_t c) {
    const int sor = r < a.sema_sorszam.size() ? a.sema_sorszam[r] : 0;
    if (sor == 0 || c + 1 >= v.kezdet.size()) return;
    for (std::size_t i = v.kezdet[c]; i < v.kezdet[c + 1]; ++i)
      sort_ad(*a.g, v.fig[i], sor);
  });
}

}  // namespace lossless
