// Builds the explainer's view of the input from the core's reading.
#include "feladat.h"

#include <algorithm>
#include <cassert>

namespace lossless {

namespace {

struct epito {                     // builder
  nevtar& t;                       // the core's names
  feladat f;                       // the result
  std::vector<oszlop_t> sajat;     // own: core column -> explainer column

  oszlop_t oszlop(std::uint32_t c) {  // the explainer column of core column c
    if (c >= sajat.size()) sajat.resize(c + 1, kNincs);
    if (sajat[c] == kNincs) {
      sajat[c] = static_cast<oszlop_t>(f.oszlopok.size());
      f.oszlopok.emplace_back(nev(t, c));
    }
    return sajat[c];
  }
  oszlop_t oszlop(std::string_view name) {  // the column of a name
    const std::int64_t c = nev_keres(t, name);
    return oszlop(c >= 0 ? static_cast<std::uint32_t>(c) : nev_felvesz(t, name));
  }
};

// The attributes as columns in the order the sub-schemas first name them,
// as textbooks number them (the first name of the first sub-schema is a1).
void attributumok_sorban(epito& e, const semak& schemas) {  // the attributes in order
  // Every core name becomes a column: room for all of them at once, so that
  // growing the list never holds two copies of it.
  e.f.oszlopok.reserve(nevek_szama(e.t));
  e.sajat.reserve(nevek_szama(e.t));
  bejar(schemas, [&](std::size_t, std::uint32_t c) { e.oszlop(c); });
  // A core attribute that no row names (none today) still gets its column.
  for (std::uint32_t c = 0; c < e.t.attributumok; ++c) e.oszlop(c);
  e.f.attributumok = e.t.attributumok;
}

void sorok_epit(epito& e, const semak& schemas,
                const sor_terkep* terkep) {  // build the rows
  e.f.reszsemak.resize(sorok_szama(schemas));
  for (std::size_t r = 0; r < e.f.reszsemak.size(); ++r)
    e.f.reszsemak[r].sor = eredeti_sor(terkep, static_cast<int>(r + 1));
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    e.f.reszsemak[r].nevek.push_back(e.sajat[c]);
  });
}

void fuggosegek_epit(epito& e, const fuggosegek& deps,
                     const fugg_sorok& sorok) {  // build the dependencies
  const std::vector<bool>& tobb = sorok.tobberteku;
  e.f.fuggosegek.resize(fugg_db(deps));
  for (std::size_t i = 0; i < e.f.fuggosegek.size(); ++i) {
    fuggoseg& d = e.f.fuggosegek[i];
    d.sor = eredeti_sor(sorok.terkep, sorok.elso + static_cast<int>(i));
    d.tobberteku = i < tobb.size() && tobb[i];
    e.f.van_tobberteku = e.f.van_tobberteku || d.tobberteku;
    const oszlop_lista b = bal(deps, i), j = jobb(deps, i);
    d.bal.reserve(b.size());
    d.jobb.reserve(j.size());
    for (std::uint32_t c : b) d.bal.push_back(e.oszlop(c));
    for (const std::uint32_t* p = j.begin(); p != j.end(); ++p) {
      if (d.tobberteku && p == j.begin()) {
        const std::string_view rest = kacsa_nelkul(nev(e.t, *p));
        if (!rest.empty()) d.jobb.push_back(e.oszlop(rest));
        continue;
      }
      d.jobb.push_back(e.oszlop(*p));
    }
  }
}

// Appends the columns of `be` to `ki`, each once: `latott` marks with
// `jegy` the columns met on this side. ("szur": filter; "jegy": mark)
void ismetles_szur(oszlop_szelet be, oszlop_vektor& ki, std::vector<std::size_t>& latott,
                   std::size_t jegy) {
  for (oszlop_t c : be) {
    if (c >= latott.size()) latott.resize(c + 1, 0);
    if (latott[c] == jegy) continue;
    latott[c] = jegy;
    ki.push_back(c);
  }
}

}  // namespace

std::vector<fuggoseg> ismetles_nelkul(const std::vector<fuggoseg>& fuggosegek) {
  std::vector<fuggoseg> v(fuggosegek.size());
  std::vector<std::size_t> latott;  // seen: per column, the last side that held it
  std::size_t jegy = 0;             // mark: the side being filtered, counted from 1
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) {
    const fuggoseg& f = fuggosegek[i];
    v[i].sor = f.sor;
    v[i].tobberteku = f.tobberteku;
    ismetles_szur(f.bal, v[i].bal, latott, ++jegy);
    ismetles_szur(f.jobb, v[i].jobb, latott, ++jegy);
  }
  return v;
}

std::string_view kacsa_nelkul(std::string_view name) {
  assert(!name.empty() && name[0] == '>');
  name.remove_prefix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  return name;
}

bool fugg_sor_jegyez(fugg_sorok& s, int sor, std::string_view line) {
  if (s.elso == 0) s.elso = sor;
  s.tobberteku.push_back(tobberteku_sor(line));
  return s.tobberteku.back();
}

bool tobberteku_sor(std::string_view line) {
  const std::size_t p = line.find('-');
  return p != std::string_view::npos && line.substr(p, 3) == "->>";
}

void tobberteku_olvasat(fuggtype& f) {
  if (f.rhs.empty() || f.rhs.front().empty() || f.rhs.front()[0] != '>') return;
  const std::string rest(kacsa_nelkul(f.rhs.front()));
  if (rest.empty())
    f.rhs.erase(f.rhs.begin());
  else
    f.rhs.front() = rest;
}

feladat feladat_epit(nevtar& nevek, const semak& schemas, const fuggosegek& deps,
                     const fugg_sorok& sorok) {
  epito e{nevek, {}, {}};
  e.sajat.assign(nevek_szama(nevek), kNincs);
  attributumok_sorban(e, schemas);
  sorok_epit(e, schemas, sorok.terkep);
  fuggosegek_epit(e, deps, sorok);
  return std::move(e.f);
}

}  // namespace lossless
