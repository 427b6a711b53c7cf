// The explanation pipeline: the core reads and decides, the warnings listen
// to its reading, the textbook chase shows the steps, the certificates check
// every claim, and preservation and implication are tested last.
#include "explain.h"

#include <algorithm>
#include <sstream>
#include <streambuf>

#include "chase.h"
#include "tabla.h"
#include "tanusitvany.h"

namespace lossless {

namespace {

// A stream buffer that takes every byte and keeps none: the report that the
// core's readers echo is not needed here.
struct nyelo : std::streambuf {  // sink
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The first row (1-based) that the core's chase left all "a", or 0.
int mag_tanu(const tabla& t, std::size_t a_db) {  // core witness
  if (a_db == 0) return 0;
  const std::vector<std::int32_t> db = a_szamok(t, static_cast<std::int32_t>(a_db));
  for (std::size_t r = 0; r < db.size(); ++r)
    if (db[r] == static_cast<std::int32_t>(a_db)) return static_cast<int>(r + 1);
  return 0;
}

// The core's verdict under the functional dependencies alone, and its
// witness row (1-based) or 0.
struct fd_itelet {   // functional verdict
  bool vesztesegmentes = false;
  int tanu = 0;
};

// The dependencies read, but the multivalued lines.
fuggosegek funkcionalisak(const fuggosegek& d, const std::vector<bool>& tobb) {
  fuggosegek g;
  for (std::size_t i = 0; i < fugg_db(d); ++i) {
    if (i < tobb.size() && tobb[i]) continue;
    for (std::uint32_t c : bal(d, i)) g.oszlopok.push_back(c);
    g.hatar.push_back(static_cast<std::uint32_t>(g.oszlopok.size()));
    for (std::uint32_t c : jobb(d, i)) g.oszlopok.push_back(c);
    g.hatar.push_back(static_cast<std::uint32_t>(g.oszlopok.size()));
  }
  return g;
}

// The core's chase on `t` under `deps`, read as its verdict.
fd_itelet mag_fut(tabla& t, const nevtar& nevek, const fuggosegek& deps,
                  const semak& schemas) {  // run the core
  szamol(t, nevek, deps, schemas);
  fd_itelet e;
  e.vesztesegmentes = mentes(t, static_cast<int>(nevek.attributumok),
                             static_cast<int>(sorok_szama(schemas)));
  e.tanu = e.vesztesegmentes ? mag_tanu(t, nevek.attributumok) : 0;
  return e;
}

// The warnings that the goal of the implication test gets as a dependency
// line of the input would: it is read after the input's own dependencies,
// by the core's reader, over the input's names (taken: the goal may add
// some), with a listener of its own. The note on multivalued lines (about
// lossless, which the goal never meets) and the one on unknown names (an
// error for the goal) are left out.
std::vector<figyelmeztetes> cel_figyel(nevtar t,
                                       const std::string& cel) {  // warn about the goal
  figyelo w = uj_figyelo(t);
  rogzito r;
  const olvaso_figyelo* hook = rogzit(r, nullptr, hallgato(w));
  fuggosegek deps;
  nyelo sink;
  std::ostream echo(&sink);
  std::istringstream sor(cel);
  feltolt_sor(sor, echo, deps, t, hook);
  befejez(w, semak());
  std::vector<figyelmeztetes> v;
  for (figyelmeztetes& f : figyelmeztetesek(w))
    if (f.fajta != "mvd" && f.fajta != "unknown-name") v.push_back(std::move(f));
  return v;
}

// Reads the input with the core's readers, its warnings listening, and
// decides as lossless does; fills everything the reading gives. `fd` is the
// core's verdict without the multivalued lines (lossless's own when there
// are none), for when only trivial ones are left.
void olvas(std::istream& input, magyarazat& m, fd_itelet& fd, const std::string& cel,
           std::vector<figyelmeztetes>& cel_fig) {  // read; the goal's warnings
  nevtar nevek;
  semak schemas;
  tabla tableau;
  fuggosegek deps;
  sor_terkep terkep;  // where the lines read stand in the file
  megjegyzes_szuro szuro(input.rdbuf(), terkep);
  std::istream be(&szuro);  // the input without its comment lines
  figyelo w = uj_figyelo(nevek);
  rogzito r;
  const olvaso_figyelo* hook = rogzit(r, &terkep, hallgato(w));
  nyelo sink;
  std::ostream echo(&sink);
  feltolt_oszlop(be, echo, schemas, tableau, nevek, hook);
  feltolt_sor(be, echo, deps, nevek, hook);
  olvasatlan(w, be, r);
  if (be.bad()) input.setstate(std::ios::badbit);
  befejez(w, schemas);
  const std::vector<bool>& tobb = r.sorok.tobberteku;
  const bool van_tobb = std::find(tobb.begin(), tobb.end(), true) != tobb.end();
  if (van_tobb) {
    tabla t = kezdo_tabla(schemas, nevek.attributumok);
    fd = mag_fut(t, nevek, funkcionalisak(deps, tobb), schemas);
  }
  if (van_tobb && fd.vesztesegmentes) {
    // More dependencies only make more symbols equal: lossless under the
    // functional lines alone, it is lossless under them and the multivalued
    // lines as lossless reads them, and that chase need not run again.
    m.mag_itelet = true;
  } else {
    const fd_itelet mag = mag_fut(tableau, nevek, deps, schemas);  // the core's
    m.mag_itelet = mag.vesztesegmentes;
    if (!van_tobb) fd = mag;
  }
  tableau = tabla();  // done with: its memory goes before the model is built
  static_cast<feladat&>(m) = feladat_epit(nevek, schemas, deps, r.sorok);
  m.figyelmeztetesek = figyelmeztetesek(w);
  // The input's names are done with: the goal is read on them, uncopied.
  if (!cel.empty()) cel_fig = cel_figyel(std::move(nevek), cel);
}

// Up to this many sub-schemas every split in two is tried with the
// dependency basis (2^(n-1) of them, one basis per distinct common part).
constexpr std::size_t kMaxVagas = 12;  // most sub-schemas to split

bool tul_nagy(const magyarazat& m) {  // too large to show
  return m.reszsemak.size() > kMaxSorok || m.oszlopok.size() > kMaxOszlopok ||
         m.fuggosegek.size() > kMaxFuggosegek;
}

// The verdict's certificate from a finished chase: its witness, or, when
// the tableau is `lathato`, its final tableau as a counterexample; both
// checked.
void tanusit(magyarazat& m, kovetes& k, bool lathato) {  // certify; shown
  m.tanu = k.tanu;
  m.vesztesegmentes = k.tanu != 0;
  if (m.tanu != 0) {
    tanu_ellenoriz(k.t, m.tanu, m.attributumok);
  } else if (lathato) {
    ellenpelda_ellenoriz(k.t, m);
    m.van_ellenpelda = true;
    m.ellenpelda = std::move(k.t);
  }
}

// A split of the sub-schemas in two that the dependency basis shows lossy
// decides with multivalued dependencies before any chase; its two-row
// counterexample is checked. Returns whether one was found.
bool vagas_dont(magyarazat& m, bool lathato) {  // a split decides
  if (!vesztes_vagas(m, kMaxVagas, m.szetvagas)) return false;
  suru_tabla t = vagas_ellenpelda(m, m.szetvagas);
  ellenpelda_ellenoriz(t, m);
  m.van_vagas = true;
  m.vesztesegmentes = false;
  if (lathato) {
    m.van_ellenpelda = true;
    m.ellenpelda = std::move(t);
  }
  return true;
}

// The targeted chases, looking for a witness only: by groups, then by
// pairs. Returns whether one found it (then the verdict stands on it).
bool celzott_fut(magyarazat& m, const std::vector<fuggoseg>& f, bool lathato,
                 const korlatok& k) {  // run the targeted chase
  kovetes c;
  for (celzas cel : {kCsoportonkent, kParonkent}) {
    suru_tabla kezdo = lathato ? m.kezdo : kezdo_suru_tabla(m.reszsemak, m.oszlopok.size());
    c = kovet(std::move(kezdo), f, m.attributumok, lathato, k, cel);
    if (c.tanu != 0) break;
  }
  if (c.tanu == 0) return false;
  m.van_lepesek = lathato;
  m.celzott = true;
  m.lepesek = std::move(c.lepesek);
  tanusit(m, c, lathato);
  return true;
}

// The textbook chase, for its steps and, with multivalued dependencies, for
// the verdict itself. Trivial multivalued dependencies are left out: they
// add no row. With others, a lossy split in two decides first, then a
// targeted chase looks for a witness, and only then the whole chase runs.
void kovetes_fut(magyarazat& m, const beallitasok& b,
                 const fd_itelet& fd) {                       // run the chase
  const bool lathato = !m.csonkitva && !m.elso_pillantas;   // shown: the tableaux and steps
  if (lathato) m.kezdo = kezdo_suru_tabla(m.reszsemak, m.oszlopok.size());
  const std::size_t n = m.oszlopok.size();
  const bool tobb = std::any_of(m.fuggosegek.begin(), m.fuggosegek.end(), [&](const fuggoseg& d) {
    return d.tobberteku && !trivialis(d, n);
  });                                                         // multivalued
  const bool kell = lathato || tobb;                          // needed
  if (tobb && vagas_dont(m, lathato)) return;
  if (kell && m.reszsemak.size() <= b.korlat.sorok) {
    const std::vector<fuggoseg> f = nem_trivialisak(ismetles_nelkul(m.fuggosegek), n);
    if (tobb && celzott_fut(m, f, lathato, b.korlat)) return;
    suru_tabla kezdo = lathato ? m.kezdo : kezdo_suru_tabla(m.reszsemak, m.oszlopok.size());
    kovetes k = kovet(std::move(kezdo), f, m.attributumok, lathato, b.korlat);
    if (k.befejezett) {
      m.van_lepesek = lathato;
      m.lepesek = std::move(k.lepesek);
      if (!tobb)
        ellenoriz((k.tanu != 0) == fd.vesztesegmentes,
                  "the textbook chase disagrees with lossless's verdict");
      tanusit(m, k, lathato);
      return;
    }
    m.sorkorlat = k.sorkorlat;
  } else if (kell) {
    m.sorkorlat = true;
  }
  // Without multivalued dependencies (or with trivial ones only) the core's
  // verdict under the functional ones stands on its own.
  m.meghatarozott = !tobb;
  m.vesztesegmentes = m.meghatarozott && fd.vesztesegmentes;
  m.tanu = m.meghatarozott ? fd.tanu : 0;
}

// The schema analyses, with the verdict for their shortcut test to agree
// with: the core's without multivalued dependencies, the chase's with them
// when it finished.
void elemzes_fut(magyarazat& m) {  // run the analyses
  const bool itelet = m.van_tobberteku ? m.vesztesegmentes : m.mag_itelet;  // verdict
  const bool ismert = !m.van_tobberteku || m.meghatarozott;                 // known
  m.elemzesek = elemzes_keszit(m, elemzes_keret(m), ismert ? &itelet : nullptr);
}

}  // namespace

magyarazat magyaraz(std::istream& input, const beallitasok& b) {
  magyarazat m;
  fd_itelet fd;
  std::vector<figyelmeztetes> cel_fig;  // the goal's warnings
  olvas(input, m, fd, b.kovetkezmeny, cel_fig);
  m.korlat = b.korlat;
  m.hianyzik = m.reszsemak.empty()    ? kNincsSema
               : m.fuggosegek.empty() ? kNincsFuggoseg
                                      : kNemHianyzik;
  m.csonkitva = tul_nagy(m);
  m.elso_pillantas = b.elso_pillantas;
  kovetes_fut(m, b, fd);
  // Without sub-schemas there is nothing to analyse, nor a counterexample.
  if (m.reszsemak.empty()) m.van_ellenpelda = false;
  if (m.van_ellenpelda) m.vetuletek = osszekapcsol(m, m.ellenpelda);
  m.elemezve = !m.elso_pillantas && !m.reszsemak.empty();
  if (m.elemezve) {
    m.megorzes = megorzes_vizsgal(m, megorzes_munka(m));
    if (!m.csonkitva) m.megorzes_levezetesek = megorzes_levezetesek(m, m.megorzes);
    elemzes_fut(m);
  }
  if (b.van_lezaras)
    m.lezaras_teszt = std::make_unique<lezaras_levezetes>(lezaras_levezetese(m, b.lezaras));
  if (b.van_ekvivalencia)
    m.ekvivalencia_teszt = std::make_unique<ekvivalencia>(ekvivalencia_vizsgal(m, b.ekvivalencia));
  if (!b.kovetkezmeny.empty()) {
    m.kovetkezmeny_teszt =
        std::make_unique<kovetkezmeny>(kovetkezik(m, b.kovetkezmeny, b.korlat));
    m.cel_figyelmeztetesek = std::move(cel_fig);
  }
  return m;
}

magyarazat magyaraz(const std::string& input_text, const beallitasok& b) {
  std::istringstream input(input_text);
  return magyaraz(input, b);
}

}  // namespace lossless
