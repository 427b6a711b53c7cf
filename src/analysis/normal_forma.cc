// Normal forms from a cover and the keys: a cover is enough to find a
// violation of BCNF or 3NF; a partial dependency is looked for below each key.
#include "normal_forma.h"

#include <algorithm>
#include <cassert>

#include "vetites.h"

namespace lossless {

const char* forma_nev(normal_forma f) {
  switch (f) {
    case normal_forma::elso:
      return "1NF";
    case normal_forma::masodik:
      return "2NF";
    case normal_forma::harmadik:
      return "3NF";
    case normal_forma::bcnf:
      return "BCNF";
    case normal_forma::negyedik:
      break;
  }
  return "4NF";
}

namespace {

enum class talalat : std::uint8_t {
  nincs,
  van,
  megszakadt
};  // finding: none, found, stopped

// A partial dependency below a key: X ⊊ K implying a column of no key. Takes
// the keys in order and, in each, leaves out one column at a time, from the
// first; X is then shrunk to a smallest part that still implies the column.
// Stops once the engine's work and `sajat` (the names of the sets it builds,
// added here) pass `keret`.
talalat reszleges(lezaro& l, const kulcs_lista& kulcsok, const halmaz& elsodleges,
                  sertes& s, std::uint64_t keret, std::uint64_t& sajat) {  // partial
  for (const halmaz& k : kulcsok.lista)
    for (std::uint32_t b : k) {
      sajat += 2 * k.size();
      if (munka(l) + sajat > keret) return talalat::megszakadt;
      const halmaz zart = lezart(l, nelkul(k, b));  // closed
      sajat += zart.size();
      for (std::uint32_t a : zart) {
        if (eleme(elsodleges, a)) continue;
        halmaz x = nelkul(k, b);
        for (std::size_t i = x.size(); i-- > 0;) {
          sajat += 2 * x.size();
          if (munka(l) + sajat > keret) return talalat::megszakadt;
          halmaz kisebb = nelkul(x, x[i]);  // smaller
          if (lezarasban(l, kisebb, {a})) x = std::move(kisebb);
        }
        s = {x, a, normal_forma::masodik};
        return talalat::van;
      }
    }
  return talalat::nincs;
}

}  // namespace

// The form below BCNF from the complete list of keys: 1NF with a partial
// dependency, else 2NF with a transitive one, else 3NF with `bcnf_ellen`.
// False when the work passed `keret`; `sajat` as for reszleges.
bool forma_kulcsokkal(lezaro& l, const std::vector<ff>& g, const kulcs_lista& kulcsok,
                      const ff& bcnf_ellen, forma_eredmeny& e, std::uint64_t keret,
                      std::uint64_t& sajat) {  // form with keys
  halmaz elsodleges;                           // prime: in some key
  for (const halmaz& k : kulcsok.lista) elsodleges = unio(elsodleges, k);
  const talalat t = reszleges(l, kulcsok, elsodleges, e.s, keret, sajat);
  if (t != talalat::nincs) {
    e.forma = normal_forma::elso;
    return t == talalat::van;
  }
  for (const ff& f : g)
    if (!eleme(elsodleges, f.jobb[0]) && !lefedi(l, f.bal)) {
      e.forma = normal_forma::masodik;
      e.s = {f.bal, f.jobb[0], normal_forma::harmadik};
      return true;
    }
  e.forma = normal_forma::harmadik;
  e.s = {bcnf_ellen.bal, bcnf_ellen.jobb[0], normal_forma::bcnf};
  return true;
}

forma_eredmeny forma_szamol(std::size_t n, const halmaz& s, const std::vector<ff>& g,
                            const kulcs_lista& kulcsok, std::uint64_t keret) {
  lezaro l = uj_lezaro(n, g);
  vilag(l, s);
  forma_eredmeny e;
  const ff* bcnf_ellen = nullptr;  // the first dependency against BCNF
  for (const ff& f : g) {
    assert(f.jobb.size() == 1 && resze(f.bal, s) && resze(f.jobb, s));
    if (!lefedi(l, f.bal)) {
      bcnf_ellen = &f;
      break;
    }
  }
  e.munka = munka(l);
  if (bcnf_ellen == nullptr) return e;
  e.van_sertes = true;
  if (!kulcsok.allapot.meghatarozott) {
    e.allapot = kulcsok.allapot;
    return e;
  }
  std::uint64_t sajat = 0;  // own work
  if (!forma_kulcsokkal(l, g, kulcsok, *bcnf_ellen, e, keret, sajat)) {
    e.s = sertes();
    e.allapot = nem_meghatarozott(indok::munka, munka(l) + sajat, keret);
  }
  e.munka = munka(l) + sajat;
  return e;
}

sema_elemzes elemez(std::size_t n, const std::vector<ff>& deps, lezaro& l,
                    const halmaz& s, std::uint64_t keret, bool forma) {
  sema_elemzes e;
  e.vetulet = vetit(n, deps, l, s, keret);
  e.munka = e.vetulet.munka;
  if (!e.vetulet.allapot.meghatarozott) {
    e.kulcsok.allapot = e.vetulet.allapot;
    e.forma.allapot = e.vetulet.allapot;
    return e;
  }
  // The keys and the form over s's columns renumbered 0..|s|-1.
  const std::vector<ff> g = helyre(s, e.vetulet.lista);
  halmaz minden(s.size());  // every position
  for (std::size_t i = 0; i < s.size(); ++i) minden[i] = static_cast<std::uint32_t>(i);
  const std::uint64_t maradt = keret > e.munka ? keret - e.munka : 0;  // left
  e.kulcsok = jelolt_kulcsok(s.size(), minden, g, std::min(maradt, kMaxKulcsMunka));
  e.munka += e.kulcsok.munka;
  if (forma)
    e.forma = forma_szamol(s.size(), minden, g, e.kulcsok,
                           keret > e.munka ? keret - e.munka : 0);
  else
    e.forma.allapot.meghatarozott = false;
  for (halmaz& k : e.kulcsok.lista) k = vissza(s, k);
  e.forma.s.bal = vissza(s, e.forma.s.bal);
  if (e.forma.van_sertes && e.forma.allapot.meghatarozott)
    e.forma.s.jobb = s.at(e.forma.s.jobb);
  e.munka += e.forma.munka + 2 * s.size();
  return e;
}

}  // namespace lossless
