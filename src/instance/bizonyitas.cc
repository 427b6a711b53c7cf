// The rules as conditions on sets, the checker line by line, and the proof
// read off the closure's steps.
#include "bizonyitas.h"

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

std::size_t premisszak_kellenek(szabaly sz) {  // premises needed
  switch (sz) {
    case szabaly::adott:
    case szabaly::reflexivitas: return 0;
    case szabaly::bovites:
    case szabaly::szetvagas: return 1;
    default: return 2;
  }
}

// Whether the rule gives X -> Y from the premises p (q), in either order.
bool ad(szabaly sz, const ff& p, const ff& q, const halmaz& x, const halmaz& y) {  // gives
  switch (sz) {
    case szabaly::adott: return false;
    case szabaly::reflexivitas: return resze(y, x);
    case szabaly::bovites: return bovitesbol(p, x, y);
    case szabaly::szetvagas: return egyenlo(p.bal, x) && resze(y, p.jobb);
    case szabaly::tranzitivitas:
      return (egyenlo(p.bal, x) && egyenlo(p.jobb, q.bal) && egyenlo(q.jobb, y)) ||
             (egyenlo(q.bal, x) && egyenlo(q.jobb, p.bal) && egyenlo(p.jobb, y));
    case szabaly::egyesites:
      return egyenlo(p.bal, x) && egyenlo(q.bal, x) && egyenlo(unio(p.jobb, q.jobb), y);
    case szabaly::pszeudotranzitivitas: return pszeudobol(p, q, x, y) || pszeudobol(q, p, x, y);
  }
  return false;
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
  }
  return "";
}

bizonyitas_itelet bizonyitas_ellenoriz(const std::vector<ff>& deps, const bizonyitas& b,
                                       const ff& cel) {
  if (b.empty()) return {bizonyitas_ok::ures, 0};
  for (std::size_t i = 0; i < b.size(); ++i) {
    const bizonyitas_lepes& l = b[i];
    const bizonyitas_itelet rossz{bizonyitas_ok::szabaly, i + 1};  // wrong
    if (l.premisszak.size() != premisszak_kellenek(l.sz)) return {bizonyitas_ok::premisszak_szama, i + 1};
    for (std::size_t p : l.premisszak)
      if (p < 1 || p > i) return {bizonyitas_ok::elore, i + 1};
    if (l.sz == szabaly::adott) {
      bool van = false;
      for (const ff& d : deps) van = van || (egyenlo(d.bal, l.bal) && egyenlo(d.jobb, l.jobb));
      if (!van) return {bizonyitas_ok::nem_adott, i + 1};
      continue;
    }
    ff p, q;
    if (!l.premisszak.empty()) p = {b[l.premisszak[0] - 1].bal, b[l.premisszak[0] - 1].jobb};
    if (l.premisszak.size() > 1) q = {b[l.premisszak[1] - 1].bal, b[l.premisszak[1] - 1].jobb};
    if (!ad(l.sz, p, q, l.bal, l.jobb)) return rossz;
  }
  if (!egyenlo(b.back().bal, cel.bal) || !egyenlo(b.back().jobb, cel.jobb))
    return {bizonyitas_ok::nem_cel, b.size()};
  return {};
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
    ki.insert(ki.begin(), lepesek[i]);
    kell = unio(kulonbseg(kell, uj), kulonbseg(deps[lepesek[i].fuggoseg].bal, cel.bal));
  }
  return ki;
}

}  // namespace

bizonyitas bizonyit(std::size_t n, const std::vector<ff>& deps, const ff& cel) {
  bizonyitas b;
  const halmaz& x = cel.bal;
  if (resze(cel.jobb, x)) {
    b.push_back({x, cel.jobb, szabaly::reflexivitas, {}, 0});
  } else {
    lezaro l = uj_lezaro(n, deps);
    const std::vector<lezaras_lepes> lepesek = kellenek(lezaras_lepesei(l, x), deps, cel);
    halmaz s = x;           // what X -> S has reached so far
    std::size_t jelen = 0;  // current: the line of X -> S, 0 before the first
    for (const lezaras_lepes& lp : lepesek) {
      const ff& d = deps[lp.fuggoseg];
      b.push_back({d.bal, d.jobb, szabaly::adott, {}, lp.fuggoseg});
      const halmaz uj = unio(s, d.jobb);
      b.push_back({s, uj, szabaly::bovites, {b.size()}, 0});
      if (jelen != 0) b.push_back({x, uj, szabaly::tranzitivitas, {jelen, b.size()}, 0});
      jelen = b.size();
      s = uj;
    }
    if (s != cel.jobb) b.push_back({x, cel.jobb, szabaly::szetvagas, {jelen}, 0});
  }
  if (bizonyitas_ellenoriz(deps, b, cel).ok != bizonyitas_ok::nincs)
    throw std::logic_error("the proof built from the closure fails its check");
  return b;
}

}  // namespace lossless
