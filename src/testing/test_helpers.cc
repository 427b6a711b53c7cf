// Helpers shared by the unit tests, the fuzzers and the benchmark tools.
#include "test_helpers.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "figyelmeztetes.h"

namespace lossless {

// Turns input texts into parsed structures and verdicts, and provides a slow chase written
// straight from the definitions to hold those verdicts against. A text passes through the column
// reader and then the dependency reader on one stream. The result goes either to an engine or, as
// a feladat, to definicio_itelet. Both definicio_itelet and definicio_kovetkezik set up a small
// tableau, run definicio_kovet on it and read the answer off the final rows. The log checkers
// replay recorded steps on a tableau, judging each one before applying it. Throughout, symbol 0 is
// "a" and a positive symbol is a "b".
std::vector<std::string> nevek(const nevtar& t) {
  std::vector<std::string> names;
  for (std::size_t c = 0; c < nevek_szama(t); ++c) {
    names.emplace_back(nev(t, static_cast<std::uint32_t>(c)));
  }
  return names;
}

beolvasas beolvas(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  beolvasas b;
  // Both readers consume the one stream and share the name table, so the sub-schema section has to
  // be read before the dependencies.
  feltolt_oszlop(in, out, b.schemas, b.tableau, b.attributes);
  feltolt_sor(in, out, b.deps, b.attributes);
  b.echo = out.str();
  return b;
}

bool gyors_itelet(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  return vizsgal(in, out);
}

bool tankonyvi_itelet(beolvasas& b) {
  const feladat f = feladat_epit(b.attributes, b.schemas, b.deps, {});
  const kovetes k = kovet(kezdo_suru_tabla(f.reszsemak, f.oszlopok.size()), f.fuggosegek,
                          f.attributumok, false, kKorlatlan);
  // The witness is a row number counted from 1, so 0 means that no row became all "a".
  return k.tanu != 0;
}

bool egyszeru_itelet(const std::string& text) {
  beolvasas b = beolvas(text);
  return tankonyvi_itelet(b);
}

figyelt_olvasas figyelve_olvas(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  figyelt_olvasas o;
  o.w = uj_figyelo(o.nevek);
  // One hook joins the recorder and the watcher and goes to both readers, so it has to exist
  // before the first line is read.
  const olvaso_figyelo* hook = rogzit(o.r, nullptr, hallgato(o.w));
  feltolt_oszlop(in, out, o.schemas, o.tableau, o.nevek, hook);
  feltolt_sor(in, out, o.deps, o.nevek, hook);
  // This looks at what is left in the stream, so it must come after both readers; befejez then
  // needs the complete schemas.
  olvasatlan(o.w, in, o.r);
  befejez(o.w, o.schemas);
  return o;
}

feladat feladat_szovegbol(const std::string& text) {
  figyelt_olvasas o = figyelve_olvas(text);
  return feladat_epit(o.nevek, o.schemas, o.deps, o.r.sorok);
}

namespace {

// An empty column list agrees for every pair of rows, so a dependency with an empty left side
// applies to all of them.
bool egyezik(const std::vector<jel>& x, const std::vector<jel>& y,
             oszlop_szelet cs) {  // agree on the columns
  return std::all_of(cs.begin(), cs.end(), [&](oszlop_t c) { return x[c] == y[c]; });
}

// The row that takes X and Y from `x` and every other column from `y`.
std::vector<jel> csere_sor(const std::vector<jel>& x, const std::vector<jel>& y,
                           const fuggoseg& f) {  // swapped row
  // Columns on neither side keep the value of `y`. With X = {0} and Y = {1}, x = (0,0,1) and y =
  // (0,2,0) give (0,0,0).
  std::vector<jel> w(y);
  for (oszlop_t c : f.bal) w[c] = x[c];
  for (oszlop_t c : f.jobb) w[c] = x[c];
  return w;
}

}  // namespace

bool kielegiti(const suru_tabla& t, const fuggoseg& f) {
  // Pairs are taken in both orders because the swapped row of (i, j) differs from that of (j, i).
  // Pairing a row with itself is harmless: it agrees with itself and its swapped row is itself.
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::size_t j = 0; j < t.size(); ++j) {
      if (!egyezik(t[i], t[j], f.bal)) continue;
      if (!f.tobberteku && !egyezik(t[i], t[j], f.jobb)) return false;
      if (f.tobberteku &&
          std::find(t.begin(), t.end(), csere_sor(t[i], t[j], f)) == t.end())
        return false;
    }
  return true;
}

// Ends even without a tight limit: a rename removes a symbol from a column, and an added row only
// recombines symbols its columns already hold. The limit is tested only when a row is about to be
// added, so a tableau that never grows is returned whatever its size.
std::optional<suru_tabla> definicio_kovet(suru_tabla t, const std::vector<fuggoseg>& f,
                                        std::size_t max_sorok) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const fuggoseg& d : f) {
      // Rebuilt for each dependency because renames under an earlier one change rows. Within one
      // multivalued dependency rows are only added, and the insert below keeps the set in step.
      std::set<std::vector<jel>> van(t.begin(), t.end());  // rows there
      // The size is read afresh on each test, so rows appended during this pass are paired too.
      for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < t.size(); ++j) {
          if (i == j || !egyezik(t[i], t[j], d.bal)) continue;
          if (d.tobberteku) {
            std::vector<jel> w = csere_sor(t[i], t[j], d);
            if (van.count(w)) continue;
            if (t.size() >= max_sorok) return std::nullopt;
            van.insert(w);
            t.push_back(std::move(w));
            valtozott = true;
            continue;
          }
          for (oszlop_t c : d.jobb) {
            // Copies, not references: the loop below overwrites these very cells while still
            // comparing against both symbols.
            const jel u = t[i][c], v = t[j][c];
            if (u == v) continue;
            // The rename covers the whole column, not just the two rows, since equal symbols in a
            // column stand for one value. With u = 0 and v = 3, every 3 in column c becomes 0.
            for (std::vector<jel>& row : t)
              if (row[c] == std::max(u, v)) row[c] = std::min(u, v);
            valtozott = true;
          }
        }
    }
  }
  return t;
}

std::optional<bool> definicio_itelet(const feladat& f, std::size_t max_sorok) {
  suru_tabla t;
  for (std::size_t r = 0; r < f.reszsemak.size(); ++r) {
    // Row r starts with its own symbol r + 1 everywhere and then gets 0 on its sub-schema's
    // columns. Over three columns, a second sub-schema holding columns 0 and 2 gives (0,2,0).
    t.emplace_back(f.oszlopok.size(), static_cast<jel>(r + 1));
    for (oszlop_t c : f.reszsemak[r].nevek) t.back()[c] = 0;
  }
  const std::optional<suru_tabla> vege =
      definicio_kovet(std::move(t), f.fuggosegek, max_sorok);
  // Passing the row limit leaves the question undecided, which callers must keep apart from a
  // lossy verdict.
  if (!vege) return std::nullopt;
  // Without this test, zero attributes would make the check below true for any row, as it would
  // run over an empty range.
  return f.attributumok > 0 &&
         std::any_of(vege->begin(), vege->end(), [&](const std::vector<jel>& row) {
           return std::all_of(row.begin(),
                              row.begin() + static_cast<std::ptrdiff_t>(f.attributumok),
                              [](jel j) { return j == 0; });
         });
}

std::optional<bool> definicio_kovetkezik(std::size_t oszlop_db,
                                         const std::vector<fuggoseg>& f,
                                         const fuggoseg& cel, std::size_t max_sorok) {
  suru_tabla t(2, std::vector<jel>(oszlop_db, 0));
  // Row 1 is all 0 and row 2 differs from it exactly outside the left side. Over four columns with
  // left side {1}, row 2 is (2,0,2,2).
  for (std::size_t c = 0; c < oszlop_db; ++c)
    if (std::find(cel.bal.begin(), cel.bal.end(), c) == cel.bal.end()) t[1][c] = 2;
  const std::optional<suru_tabla> vege = definicio_kovet(std::move(t), f, max_sorok);
  if (!vege) return std::nullopt;
  // The chase neither removes nor moves rows, so the two starting rows are still the first two,
  // now with their renamed symbols. The swapped row below must be built from these, not from the
  // starting values.
  const std::vector<jel>& elso = (*vege)[0];
  const std::vector<jel>& masodik = (*vege)[1];
  if (!cel.tobberteku) return egyezik(elso, masodik, cel.jobb);
  return std::find(vege->begin(), vege->end(), csere_sor(elso, masodik, cel)) !=
         vege->end();
}

namespace {

std::string lepes_hiba(const suru_tabla& t, const lepes& l,
                       const std::vector<fuggoseg>& f) {  // a step's fault
  // A step names its dependency by line number, and the first one carrying that number is used.
  const auto d =
      std::find_if(f.begin(), f.end(), [&](const fuggoseg& x) { return x.sor == l.sor; });
  if (d == f.end()) return "no dependency on the step's line";
  if (d->tobberteku != (l.fajta == kUjSor))
    return "the step's kind does not fit its line";
  // Row numbers count from 1 and must be checked before they are used as indices below.
  if (l.r < 1 || l.s < 1 || static_cast<std::size_t>(l.r) > t.size() ||
      static_cast<std::size_t>(l.s) > t.size() || l.r == l.s)
    return "the rows are not two rows of the tableau";
  const std::vector<jel>& x = t[static_cast<std::size_t>(l.r - 1)];
  const std::vector<jel>& y = t[static_cast<std::size_t>(l.s - 1)];
  if (!egyezik(x, y, d->bal)) return "the rows disagree on the left side";
  if (l.fajta == kUjSor) {
    if (l.uj_sor != csere_sor(x, y, *d)) return "the added row is not the swapped row";
    if (std::find(t.begin(), t.end(), l.uj_sor) != t.end())
      return "the added row is there already";
    return "";
  }
  // A rename treats its two rows alike, so one order is fixed for it. An added row depends on
  // which row comes first, so no order is asked there.
  if (l.r > l.s) return "a rename's rows are not in order";
  if (std::find(d->jobb.begin(), d->jobb.end(), l.oszlop) == d->jobb.end())
    return "the renamed column is not on the right side";
  const jel u = x[l.oszlop], v = y[l.oszlop];
  if (u == v) return "the rows agree in the renamed column";
  // Since "a" is 0, taking the minimum lets "a" beat any "b" and the smaller "b" beat the larger:
  // 2 and 0 must be logged as 2 renamed to 0.
  if (l.honnan != std::max(u, v) || l.hova != std::min(u, v))
    return "the rename keeps the wrong symbol";
  return "";
}

}  // namespace

std::string visszajatszas_hiba(suru_tabla& t, const std::vector<lepes>& lepesek,
                               const std::vector<fuggoseg>& f) {
  for (std::size_t i = 0; i < lepesek.size(); ++i) {
    const std::string hiba = lepes_hiba(t, lepesek[i], f);
    if (!hiba.empty()) return "step " + std::to_string(i + 1) + ": " + hiba;
    // Applied only after passing the check, because the next step is judged against the tableau
    // this one leaves. On a fault, `t` stays as it was before the faulty step.
    lepes_alkalmaz(t, lepesek[i]);
  }
  return "";
}

std::string kovetes_hiba(const feladat& f, const suru_tabla& kezdo,
                         const std::vector<lepes>& lepesek, int tanu, suru_tabla& vegso) {
  auto van_csupa_a = [&](const suru_tabla& t) {  // some row all "a"
    return std::any_of(t.begin(), t.end(), [&](const std::vector<jel>& row) {
      return csupa_a(row, f.attributumok);
    });
  };
  vegso = kezdo;
  for (std::size_t i = 0; i < lepesek.size(); ++i) {
    // Tested before each step, so a row may become all "a" only through the last one.
    if (van_csupa_a(vegso)) return "a step after a row became all \"a\"";
    const std::string hiba = lepes_hiba(vegso, lepesek[i], f.fuggosegek);
    if (!hiba.empty()) return "step " + std::to_string(i + 1) + ": " + hiba;
    lepes_alkalmaz(vegso, lepesek[i]);
  }
  if (tanu != 0) {
    // The range tests come first, so the row is looked up only when its number is valid.
    if (tanu < 0 || static_cast<std::size_t>(tanu) > vegso.size() ||
        !csupa_a(vegso[static_cast<std::size_t>(tanu - 1)], f.attributumok))
      return "the witness row is not all \"a\"";
    return "";
  }
  if (van_csupa_a(vegso)) return "a row is all \"a\" but no witness is named";
  // With no witness the chase must have run to its end, which means that no dependency is still
  // violated.
  for (const fuggoseg& d : f.fuggosegek)
    if (!kielegiti(vegso, d))
      return "the final tableau violates the dependency on line " + std::to_string(d.sor);
  return "";
}

std::string veletlen_bemenet(std::mt19937& rng, int mvd_szazalek) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static const char* const kNevek[] = {"A", "B", "C", "D2", "D10", "E"};
  const int attrs = 2 + pick(5);                        // the names kNevek[0 .. attrs-1]
  auto lista = [](const std::vector<std::string>& v) {  // list
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + v[i];
    return s;
  };
  std::vector<std::string> sorok;                    // sub-schema lines
  const int rows = pick(25) == 0 ? 0 : 1 + pick(4);  // now and then no sub-schema
  for (int r = 0; r < rows; ++r) {
    // The test for r > 0 also keeps pick from dividing by zero. Each round adds one line, so
    // `sorok` holds r lines here.
    if (r > 0 && pick(6) == 0) {
      sorok.push_back(sorok[static_cast<std::size_t>(pick(r))]);  // a duplicate row
      continue;
    }
    std::vector<std::string> v(static_cast<std::size_t>(1 + pick(3)));
    for (std::string& n : v)
      n = std::string(pick(6) == 0 ? " " : "") + kNevek[pick(attrs)];
    if (pick(2) == 0) v.push_back(kNevek[0]);    // rows that share a name
    if (pick(15) == 0) v.insert(v.begin(), "");  // the empty name as an attribute
    sorok.push_back(lista(v));
  }
  std::string text;
  for (const std::string& s : sorok) text += s + "\n";
  if (pick(20) == 0) return text;  // no dependency section
  text += "\n";
  auto nev = [&]() -> std::string {  // a name; now and then one only in dependencies
    return pick(8) == 0 ? (pick(2) ? "X" : "Y") : kNevek[pick(attrs)];
  };
  // An arrow with nothing before it gives the empty name as the left side; a
  // line without an arrow and without a comma has an empty left side.
  const int deps = pick(7);
  for (int d = 0; d < deps; ++d) {
    const bool mvd = pick(100) < mvd_szazalek;
    std::vector<std::string> lhs(
        static_cast<std::size_t>(pick(5) == 0 ? 0 : 1 + pick(pick(3) == 0 ? 3 : 2)));
    for (std::string& n : lhs) n = nev();
    std::vector<std::string> rhs;
    if (mvd && pick(5) == 0) {  // X and Y together hold every attribute
      // Names missing from the left side are always taken, those already on it one time in four,
      // so the sides may overlap but together cover all `attrs` names.
      for (int a = 0; a < attrs; ++a)
        if (std::find(lhs.begin(), lhs.end(), kNevek[a]) == lhs.end() || pick(4) == 0)
          rhs.push_back(kNevek[a]);
      std::shuffle(rhs.begin(), rhs.end(), rng);
    } else {
      rhs.resize(static_cast<std::size_t>(pick(8) == 0 ? 0 : 1 + pick(2)));
      for (std::string& n : rhs) n = nev();
    }
    if (!mvd && !rhs.empty() && pick(6) == 0) {  // no arrow: the comma rule
      lhs.insert(lhs.end(), rhs.begin(), rhs.end());
      text += lista(lhs) + "\n";
      continue;
    }
    const std::string nyil = mvd ? "->>" : "->";  // arrow
    text += lista(lhs) + (pick(4) == 0 ? " " + nyil + " " : nyil) + lista(rhs) + "\n";
  }
  return text;
}

std::string novekvo_bemenet(int n) {
  std::string text;
  // For n = 2 the sub-schemas are K,A0,Z and K,A1,Z and K,Y, with K->>A0 and K->>A1; three
  // starting rows grow to 27.
  for (int r = 0; r < n; ++r) text += "K,A" + std::to_string(r) + ",Z\n";
  text += "K,Y\n\n";
  for (int r = 0; r < n; ++r) text += "K->>A" + std::to_string(r) + "\n";
  return text;
}

}  // namespace lossless
