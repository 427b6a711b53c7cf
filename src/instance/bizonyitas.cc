// The rules as conditions on sets, the checker line by line, and the proof
// read off the closure's steps.
#include "bizonyitas.h"

#include <algorithm>
#include <stdexcept>

namespace lossless {

namespace {

bool egyenlo(const halmaz& a, const halmaz& b) { return a == b; }  // equal

// X -> Y from V -> W by augmentation: some Z with X = VZ and Y = WZ, which
// is when V ⊆ X, W ⊆ Y, X - V ⊆ Y and Y - W ⊆ X (take Z = (X - V) ∪ (Y - W)).
bool bovitesbol(const ff& p, const halmaz& x, const halmaz& y) {  // from augmentation
  return resze(p.bal, x) && resze(p.jobb, y) && resze(kulonbseg(x, p.bal), y) &&
         resze(kulonbseg(y, p.jobb), x);
}

// L -> Z from X -> Y and V -> Z by pseudotransitivity: V = WY and L = WX for
// some W, which is when Y ⊆ V, X ⊆ L, V - Y ⊆ L and L ⊆ V ∪ X (W = L ∩ V).
bool pszeudobol(const ff& p, const ff& q, const halmaz& l, const halmaz& z) {
  return egyenlo(q.jobb, z) && resze(p.jobb, q.bal) && resze(p.bal, l) &&
         resze(kulonbseg(q.bal, p.jobb), l) && resze(l, unio(q.bal, p.bal));
}

std::size_t premisszak_kellenek(szabaly sz, bool tobberteku) {  // premises needed
  switch (sz) {
    case szabaly::adott:
    case szabaly::reflexivitas: return 0;
    case szabaly::bovites:
    case szabaly::komplementalas:
    case szabaly::replikacio: return 1;
    case szabaly::szetvagas: return tobberteku ? 2 : 1;
    default: return 2;
  }
}

// Whether the rule gives the functional X -> Y from the functional
// premises p (q), in either order.
bool ad(szabaly sz, const ff& p, const ff& q, const halmaz& x, const halmaz& y) {  // gives
  switch (sz) {
    case szabaly::reflexivitas: return resze(y, x);
    case szabaly::bovites: return bovitesbol(p, x, y);
    case szabaly::szetvagas: return egyenlo(p.bal, x) && resze(y, p.jobb);
    case szabaly::tranzitivitas:
      return (egyenlo(p.bal, x) && egyenlo(p.jobb, q.bal) && egyenlo(q.jobb, y)) ||
             (egyenlo(q.bal, x) && egyenlo(q.jobb, p.bal) && egyenlo(p.jobb, y));
    case szabaly::egyesites:
      return egyenlo(p.bal, x) && egyenlo(q.bal, x) && egyenlo(unio(p.jobb, q.jobb), y);
    case szabaly::pszeudotranzitivitas: return pszeudobol(p, q, x, y) || pszeudobol(q, p, x, y);
    default: return false;
  }
}

// X ->> Y from V ->> W and T ->> Z (the multivalued premises p, q): the
// rules as their definitions say, over the columns 0..n-1.
bool tobb_ad(szabaly sz, std::size_t n, const ff& p, const ff& q, const halmaz& x, const halmaz& y) {
  halmaz r;  // every column
  for (std::uint32_t c = 0; c < n; ++c) r.push_back(c);
  switch (sz) {
    case szabaly::reflexivitas: return resze(y, x);
    case szabaly::komplementalas:
      return egyenlo(p.bal, x) && egyenlo(kulonbseg(y, x), kulonbseg(kulonbseg(r, p.bal), p.jobb));
    case szabaly::bovites:  // XW ->> YZ, Z ⊆ W: take W = the whole left side
      return resze(p.bal, x) && resze(p.jobb, y) && resze(kulonbseg(y, p.jobb), x);
    case szabaly::tranzitivitas:
      return (egyenlo(p.bal, x) && egyenlo(p.jobb, q.bal) && egyenlo(kulonbseg(q.jobb, p.jobb), y)) ||
             (egyenlo(q.bal, x) && egyenlo(q.jobb, p.bal) && egyenlo(kulonbseg(p.jobb, q.jobb), y));
    case szabaly::egyesites:
      return egyenlo(p.bal, x) && egyenlo(q.bal, x) && egyenlo(unio(p.jobb, q.jobb), y);
    case szabaly::szetvagas:
      return egyenlo(p.bal, x) && egyenlo(q.bal, x) &&
             (egyenlo(metszet(p.jobb, q.jobb), y) || egyenlo(kulonbseg(p.jobb, q.jobb), y) ||
              egyenlo(kulonbseg(q.jobb, p.jobb), y));
    default: return false;
  }
}

// A premise as a dependency, and whether it is multivalued.
ff premissza(const bizonyitas& b, std::size_t sor) { return {b[sor - 1].bal, b[sor - 1].jobb}; }

// Whether line i of `b` follows by its rule from its premises (their count
// and places already checked).
bool kovetkezik_lepes(const bizonyitas_alap& a, const bizonyitas& b, std::size_t i) {  // the step follows
  const bizonyitas_lepes& l = b[i];
  const std::vector<std::size_t>& ps = l.premisszak;
  auto fajta = [&](std::size_t k) { return b[ps[k] - 1].tobberteku; };  // kind of premise k
  const ff p = ps.empty() ? ff{} : premissza(b, ps[0]);
  const ff q = ps.size() < 2 ? ff{} : premissza(b, ps[1]);
  if (l.sz == szabaly::replikacio)
    return l.tobberteku && !fajta(0) && egyenlo(p.bal, l.bal) && egyenlo(p.jobb, l.jobb);
  if (l.sz == szabaly::osszevonas) {  // X ->> Y and W -> Z, in either order
    if (l.tobberteku || fajta(0) == fajta(1)) return false;
    const ff& m = fajta(0) ? p : q;  // the multivalued premise
    const ff& f = fajta(0) ? q : p;  // the functional one
    return egyenlo(l.bal, m.bal) && egyenlo(l.jobb, f.jobb) && resze(f.jobb, m.jobb) &&
           metszet(f.bal, m.jobb).empty();
  }
  for (std::size_t k = 0; k < ps.size(); ++k)
    if (fajta(k) != l.tobberteku) return false;
  return l.tobberteku ? tobb_ad(l.sz, a.n, p, q, l.bal, l.jobb) : ad(l.sz, p, q, l.bal, l.jobb);
}

}  // namespace

const char* szabaly_neve(nyelv ny, szabaly sz) {
  switch (sz) {
    case szabaly::adott: return ford(ny, N_("given"));
    case szabaly::reflexivitas: return ford(ny, N_("reflexivity"));
    case szabaly::bovites: return ford(ny, N_("augmentation"));
    case szabaly::tranzitivitas: return ford(ny, N_("transitivity"));
    case szabaly::egyesites: return ford(ny, N_("union"));
    case szabaly::szetvagas: return ford(ny, N_("decomposition"));
    case szabaly::pszeudotranzitivitas: return ford(ny, N_("pseudotransitivity"));
    case szabaly::komplementalas: return ford(ny, N_("complementation"));
    case szabaly::replikacio: return ford(ny, N_("replication"));
    case szabaly::osszevonas: return ford(ny, N_("coalescence"));
  }
  return "";
}

bizonyitas_itelet bizonyitas_ellenoriz(const bizonyitas_alap& a, const bizonyitas& b, const ff& cel,
                                       bool tobberteku) {
  if (b.empty()) return {bizonyitas_ok::ures, 0};
  std::vector<ff> ffek = a.ffek, tfek = a.tfek;  // sorted, for looking given lines up
  std::sort(ffek.begin(), ffek.end());
  std::sort(tfek.begin(), tfek.end());
  for (std::size_t i = 0; i < b.size(); ++i) {
    const bizonyitas_lepes& l = b[i];
    if (l.premisszak.size() != premisszak_kellenek(l.sz, l.tobberteku)) return {bizonyitas_ok::premisszak_szama, i + 1};
    for (std::size_t p : l.premisszak)
      if (p < 1 || p > i) return {bizonyitas_ok::elore, i + 1};
    if (l.sz == szabaly::adott) {
      const std::vector<ff>& adottak = l.tobberteku ? tfek : ffek;  // the given ones, sorted
      if (!std::binary_search(adottak.begin(), adottak.end(), ff{l.bal, l.jobb})) return {bizonyitas_ok::nem_adott, i + 1};
      continue;
    }
    if (!kovetkezik_lepes(a, b, i)) return {bizonyitas_ok::szabaly, i + 1};
  }
  if (!egyenlo(b.back().bal, cel.bal) || !egyenlo(b.back().jobb, cel.jobb) || b.back().tobberteku != tobberteku)
    return {bizonyitas_ok::nem_cel, b.size()};
  return {};
}

bizonyitas_itelet bizonyitas_ellenoriz(const std::vector<ff>& deps, const bizonyitas& b,
                                       const ff& cel) {
  bizonyitas_alap a;
  a.ffek = deps;
  for (const bizonyitas_lepes& l : b)
    for (const halmaz* h : {&l.bal, &l.jobb})
      if (!h->empty()) a.n = std::max<std::size_t>(a.n, h->back() + 1);
  return bizonyitas_ellenoriz(a, b, cel, false);
}

bizonyitas ritkit(const bizonyitas& b, std::size_t utolso) {
  std::vector<std::size_t> uj(utolso + 1, 0);  // new: each kept line's new number, 0 if dropped
  std::vector<bool> kell(utolso + 1, false);    // needed
  kell[utolso] = true;
  for (std::size_t i = utolso; i >= 1; --i)
    if (kell[i])
      for (std::size_t p : b[i - 1].premisszak) kell[p] = true;
  bizonyitas ki;
  for (std::size_t i = 1; i <= utolso; ++i) {
    if (!kell[i]) continue;
    ki.push_back(b[i - 1]);
    for (std::size_t& p : ki.back().premisszak) p = uj[p];
    uj[i] = ki.size();
  }
  return ki;
}

std::string bizonyitas_itelet_szoveg(nyelv ny, const bizonyitas_itelet& i) {
  const std::string n = std::to_string(i.lepes);
  switch (i.ok) {
    case bizonyitas_ok::nincs: return ford(ny, N_("the proof is correct"));
    case bizonyitas_ok::ures: return ford(ny, N_("the proof has no steps"));
    case bizonyitas_ok::nem_adott:
      return formaz(ny, N_("step {1} is marked given, but it is not a dependency of the input"), {n});
    case bizonyitas_ok::premisszak_szama:
      return formaz(ny, N_("step {1} cites the wrong number of premises for its rule"), {n});
    case bizonyitas_ok::elore:
      return formaz(ny, N_("step {1} cites a premise that is not an earlier step"), {n});
    case bizonyitas_ok::szabaly:
      return formaz(ny, N_("the rule of step {1} does not give that dependency from those premises"), {n});
    case bizonyitas_ok::nem_cel:
      return formaz(ny, N_("the last step, {1}, is not the goal"), {n});
  }
  return {};
}

namespace {

// The closure's steps that the goal's columns outside X need, in order:
// walking back, a step is kept when it brings a column still needed, and
// then its left side is needed instead.
std::vector<lezaras_lepes> kellenek(const std::vector<lezaras_lepes>& lepesek,
                                    const std::vector<ff>& deps, const ff& cel) {  // needed
  halmaz kell = kulonbseg(cel.jobb, cel.bal);  // needed
  std::vector<lezaras_lepes> ki;
  for (std::size_t i = lepesek.size(); i-- > 0;) {
    const halmaz uj = halmazza(lepesek[i].uj);
    if (metszet(uj, kell).empty()) continue;
    ki.push_back(lepesek[i]);
    kell = unio(kulonbseg(kell, uj), kulonbseg(deps[lepesek[i].fuggoseg].bal, cel.bal));
  }
  std::reverse(ki.begin(), ki.end());
  return ki;
}

}  // namespace

namespace {

// A dependency Z -> T that the proof has shown, Z within the goal's left
// side X: its line, Z and T.
struct teny {             // fact
  std::size_t sor = 0;    // line, from 1
  halmaz bal, jobb;       // left and right side
};

std::size_t sort_ad(bizonyitas& b, bizonyitas_lepes l) {  // adds a line, gives its number
  b.push_back(std::move(l));
  return b.size();
}

// A fact Z -> T with T holding K, K within the facts' columns: a fact that
// holds K; else the facts that meet K, each augmented to X's left side
// when it has another, joined by union.
teny fedo(bizonyitas& b, const halmaz& x, const std::vector<teny>& tenyek, const halmaz& k) {  // covering
  for (const teny& t : tenyek)
    if (t.jobb == k) return t;
  for (const teny& t : tenyek)
    if (resze(k, t.jobb)) return t;
  teny u;  // the union so far
  halmaz fedett;  // the part of K it covers
  for (const teny& t : tenyek) {
    if (resze(metszet(t.jobb, k), fedett)) continue;
    fedett = unio(fedett, metszet(t.jobb, k));
    teny a = t;  // the fact with left side X
    if (a.bal != x) a = {sort_ad(b, {x, unio(t.jobb, x), szabaly::bovites, {t.sor}, 0}), x, unio(t.jobb, x)};
    if (u.sor == 0) u = a;
    else u = {sort_ad(b, {x, unio(u.jobb, a.jobb), szabaly::egyesites, {u.sor, a.sor}, 0}), x, unio(u.jobb, a.jobb)};
    if (fedett == k) break;
  }
  return u;
}

// L -> R turned into Z -> R with Z within X: while L has a column outside
// X, the first fact Z' -> Y that brings one of them (`hozo`: per column,
// that fact's place) cut to Y ⊆ L by decomposition replaces Y with Z' by
// pseudotransitivity, or by transitivity when Y is all of L.
teny bal_csere(bizonyitas& b, const halmaz& x, const std::vector<teny>& tenyek,
                const std::vector<std::size_t>& hozo, teny q) {  // left side swap
  while (!resze(q.bal, x)) {
    const halmaz kint = kulonbseg(q.bal, x);  // outside X
    if (hozo[kint.front()] >= tenyek.size()) break;  // no fact brings it: the check below reports it
    const teny* t = &tenyek[hozo[kint.front()]];
    const halmaz y = metszet(t->jobb, q.bal);
    const std::size_t p = y == t->jobb ? t->sor : sort_ad(b, {t->bal, y, szabaly::szetvagas, {t->sor}, 0});
    const halmaz w = kulonbseg(q.bal, y);
    const szabaly sz = w.empty() ? szabaly::tranzitivitas : szabaly::pszeudotranzitivitas;
    q.bal = unio(w, t->bal);
    q.sor = sort_ad(b, {q.bal, q.jobb, sz, {p, q.sor}, 0});
  }
  return q;
}

}  // namespace

// Each closure step the goal needs, L -> R given: with L inside X it is a
// fact at once; otherwise its columns outside X are swapped for the left
// sides of the facts that bring them (bal_csere). The goal is made from the
// facts (fedo), augmented to X when its fact has a smaller left side, X's
// own columns added by reflexivity.
bizonyitas bizonyit(std::size_t n, const std::vector<ff>& deps, const ff& cel) {
  bizonyitas b;
  const halmaz& x = cel.bal;
  if (resze(cel.jobb, x)) {
    b.push_back({x, cel.jobb, szabaly::reflexivitas, {}, 0});
  } else {
    lezaro l = uj_lezaro(n, deps);
    std::vector<teny> tenyek;  // facts
    std::vector<std::size_t> hozo(n, ~std::size_t{0});  // bringer: per column, the first fact holding it
    for (const lezaras_lepes& lp : kellenek(lezaras_lepesei(l, x), deps, cel)) {
      const ff& d = deps[lp.fuggoseg];
      const std::size_t g = sort_ad(b, {d.bal, d.jobb, szabaly::adott, {}, lp.fuggoseg});
      tenyek.push_back(resze(d.bal, x) ? teny{g, d.bal, d.jobb} : bal_csere(b, x, tenyek, hozo, {g, d.bal, d.jobb}));
      for (std::uint32_t c : d.jobb)
        if (hozo[c] == ~std::size_t{0}) hozo[c] = tenyek.size() - 1;
    }
    teny t = fedo(b, x, tenyek, kulonbseg(cel.jobb, x));
    const halmaz bent = metszet(cel.jobb, x);  // the goal's columns in X
    if (t.bal != x) {
      t = {sort_ad(b, {x, unio(t.jobb, x), szabaly::bovites, {t.sor}, 0}), x, unio(t.jobb, x)};
    } else if (!resze(bent, t.jobb)) {
      const std::size_t r = sort_ad(b, {x, bent, szabaly::reflexivitas, {}, 0});
      t = {sort_ad(b, {x, unio(t.jobb, bent), szabaly::egyesites, {t.sor, r}, 0}), x, unio(t.jobb, bent)};
    }
    const std::size_t vegso = t.jobb != cel.jobb ? sort_ad(b, {x, cel.jobb, szabaly::szetvagas, {t.sor}, 0}) : t.sor;
    b = ritkit(b, vegso);
  }
  if (bizonyitas_ellenoriz(deps, b, cel).ok != bizonyitas_ok::nincs)
    throw std::logic_error("the proof built from the closure fails its check");
  return b;
}

}  // namespace lossless
