// The explanation pipeline: the core reads and decides, the warnings listen
// to its reading, the textbook chase shows the steps, the certificates check
// every claim, and preservation and implication are tested last.
#include "explain.h"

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

// Reads the input with the core's readers, its warnings listening, and
// decides as lossless does; fills everything the reading gives.
void olvas(std::istream& input, magyarazat& m, int& tanu) {  // read
  nevtar nevek;
  semak schemas;
  tabla tableau;
  fuggosegek deps;
  figyelo w = uj_figyelo(nevek);
  nyelo sink;
  std::ostream echo(&sink);
  feltolt_oszlop(input, echo, schemas, tableau, nevek, horog(w));
  feltolt_sor(input, echo, deps, nevek, horog(w));
  olvasatlan(w, input);
  befejez(w, schemas);
  szamol(tableau, nevek, deps, schemas);
  m.mag_itelet = mentes(tableau, static_cast<int>(nevek.attributumok),
                        static_cast<int>(sorok_szama(schemas)));
  tanu = m.mag_itelet ? mag_tanu(tableau, nevek.attributumok) : 0;
  tableau = tabla();  // done with: its memory goes before the model is built
  static_cast<feladat&>(m) = feladat_epit(nevek, schemas, deps, fugg_sorai(w));
  m.figyelmeztetesek = figyelmeztetesek(w);
}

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

// The textbook chase, for its steps and, with multivalued dependencies, for
// the verdict itself.
void kovetes_fut(magyarazat& m, const beallitasok& b,
                 int mag_tanu_sor) {                          // run the chase
  const bool lathato = !m.csonkitva && !m.elso_pillantas;   // shown: the tableaux and steps
  const bool kell = lathato || m.van_tobberteku;            // needed
  if (lathato) m.kezdo = kezdo_suru_tabla(m.reszsemak, m.oszlopok.size());
  if (kell && m.reszsemak.size() <= b.korlat.sorok) {
    suru_tabla kezdo = lathato ? m.kezdo : kezdo_suru_tabla(m.reszsemak, m.oszlopok.size());
    kovetes k = kovet(std::move(kezdo), ismetles_nelkul(m.fuggosegek), m.attributumok,
                      lathato, b.korlat);
    if (k.befejezett) {
      m.van_lepesek = lathato;
      m.lepesek = std::move(k.lepesek);
      if (!m.van_tobberteku)
        ellenoriz((k.tanu != 0) == m.mag_itelet,
                  "the textbook chase disagrees with lossless's verdict");
      tanusit(m, k, lathato);
      return;
    }
    m.sorkorlat = k.sorkorlat;
  } else if (kell) {
    m.sorkorlat = true;
  }
  // Without multivalued dependencies the core's verdict stands on its own.
  m.meghatarozott = !m.van_tobberteku;
  m.vesztesegmentes = m.meghatarozott && m.mag_itelet;
  m.tanu = m.meghatarozott ? mag_tanu_sor : 0;
}

// The schema analyses, with the verdict under the functional dependencies
// for their shortcut test to agree with.
void elemzes_fut(magyarazat& m) {  // run the analyses
  const bool itelet = m.mag_itelet;  // verdict
  m.elemzesek = elemzes_keszit(m, elemzes_keret(m), m.van_tobberteku ? nullptr : &itelet);
}

}  // namespace

magyarazat magyaraz(std::istream& input, const beallitasok& b) {
  magyarazat m;
  int tanu = 0;
  olvas(input, m, tanu);
  m.korlat = b.korlat;
  m.hianyzik = m.reszsemak.empty()    ? kNincsSema
               : m.fuggosegek.empty() ? kNincsFuggoseg
                                      : kNemHianyzik;
  m.csonkitva = tul_nagy(m);
  m.elso_pillantas = b.elso_pillantas;
  kovetes_fut(m, b, tanu);
  if (!m.elso_pillantas) {
    m.megorzes = megorzes_vizsgal(m, megorzes_munka(m));
    elemzes_fut(m);
  }
  if (!b.kovetkezmeny.empty())
    m.kovetkezmeny_teszt =
        std::make_unique<kovetkezmeny>(kovetkezik(m, b.kovetkezmeny, b.korlat));
  return m;
}

magyarazat magyaraz(const std::string& input_text, const beallitasok& b) {
  std::istringstream input(input_text);
  return magyaraz(input, b);
}

}  // namespace lossless
