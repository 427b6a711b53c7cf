// Normal forms from a cover and the keys: a cover is enough to find a
// violation of BCNF or 3NF; a partial dependency is looked for below each key.
#include "normal_forma.h"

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
      break;
  }
  return "BCNF";
}

namespace {

std::string nevsor(const halmaz& h, const std::vector<std::string>& nevek) {  // names
  if (h.empty()) return "{}";
  std::string s;
  for (std::uint32_t c : h) s += (s.empty() ? "" : ",") + nevek.at(c);
  return s;
}

// A partial dependency below a key: X ⊊ K implying a column of no key. Takes
// the keys in order and, in each, leaves out one column at a time, from the
// first; X is then shrunk to a smallest part that still implies the column.
bool reszleges(lezaro& l, const kulcs_lista& kulcsok, const halmaz& elsodleges,
               sertes& s) {  // partial
  for (const halmaz& k : kulcsok.lista)
    for (std::uint32_t b : k) {
      for (std::uint32_t a : lezart(l, nelkul(k, b))) {
        if (eleme(elsodleges, a)) continue;
        halmaz x = nelkul(k, b);
        for (std::size_t i = x.size(); i-- > 0;) {
          halmaz kisebb = nelkul(x, x[i]);  // smaller
          if (kovetkezik(l, kisebb, {a})) x = std::move(kisebb);
        }
        s = {x, a, normal_forma::masodik};
        return true;
      }
    }
  return false;
}

}  // namespace

std::string angol_indoklas(const sertes& s, const std::vector<std::string>& nevek) {
  const std::string x = nevsor(s.bal, nevek);
  const std::string a = nevek.at(s.jobb);
  switch (s.serti) {
    case normal_forma::bcnf:
      return x + " is not a superkey";
    case normal_forma::harmadik:
      return x + " is not a superkey, and " + a + " is not part of any key";
    case normal_forma::masodik:
    case normal_forma::elso:
      break;
  }
  return x + " is part of a key, and " + a + " is not part of any key";
}

forma_eredmeny forma_szamol(std::size_t n, const halmaz& s, const std::vector<ff>& g,
                            const kulcs_lista& kulcsok) {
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
  if (bcnf_ellen == nullptr) return e;
  e.van_sertes = true;
  if (!kulcsok.allapot.meghatarozott) {
    e.allapot = kulcsok.allapot;
    return e;
  }
  halmaz elsodleges;  // prime: in some key
  for (const halmaz& k : kulcsok.lista) elsodleges = unio(elsodleges, k);
  if (reszleges(l, kulcsok, elsodleges, e.s)) {
    e.forma = normal_forma::elso;
    return e;
  }
  for (const ff& f : g)
    if (!eleme(elsodleges, f.jobb[0]) && !lefedi(l, f.bal)) {
      e.forma = normal_forma::masodik;
      e.s = {f.bal, f.jobb[0], normal_forma::harmadik};
      return e;
    }
  e.forma = normal_forma::harmadik;
  e.s = {bcnf_ellen->bal, bcnf_ellen->jobb[0], normal_forma::bcnf};
  return e;
}

sema_elemzes elemez(std::size_t n, const std::vector<ff>& deps, lezaro& l,
                    const halmaz& s) {
  sema_elemzes e;
  e.vetulet = vetit(n, deps, l, s);
  if (!e.vetulet.allapot.meghatarozott) {
    e.kulcsok.allapot = e.vetulet.allapot;
    e.forma.allapot = e.vetulet.allapot;
    return e;
  }
  e.kulcsok = jelolt_kulcsok(n, s, e.vetulet.lista);
  e.forma = forma_szamol(n, s, e.vetulet.lista, e.kulcsok);
  return e;
}

}  // namespace lossless
