// A proof of a multivalued dependency read off the dependency basis: every
// block B of X's basis carries a line X ->> B, and each split of a block
// is five lines of the rules.
#include <stdexcept>

#include "bizonyitas.h"

namespace lossless {

namespace {

struct bazis_elem {    // an element (block) of the basis, with the line of X ->> B
  halmaz oszlopok;     // columns
  std::size_t sor = 0;  // line
};

// A dependency V ->> W that splits blocks: an input one, or V ->> A by
// decomposition and replication from V -> W. Its lines are written on
// first use.
struct vago {          // splitting dependency
  ff f;                       // V ->> W
  bool funkcionalis = false;  // from a functional one
  std::size_t index = 0;      // its source's index in the ground's list
  std::size_t sor = 0;        // its line once written, 0 before
};

struct epito {               // builder
  const bizonyitas_alap& a;
  const halmaz& x;
  halmaz r;                  // every column
  bizonyitas b;
  std::vector<bazis_elem> elemek;
  std::vector<vago> vagok;
  std::uint64_t munka = 0;   // work: (dependency, block) pairs tried
};

std::size_t sor_ad(epito& e, bizonyitas_lepes l, bool tobb) {  // adds a line
  l.tobberteku = tobb;
  e.b.push_back(std::move(l));
  return e.b.size();
}

std::size_t vago_sora(epito& e, vago& h) {  // the splitter's line, written when first used
  if (h.sor != 0) return h.sor;
  if (!h.funkcionalis) return h.sor = sor_ad(e, {h.f.bal, h.f.jobb, szabaly::adott, {}, h.index}, true);
  const ff& d = e.a.ffek[h.index];
  std::size_t s = sor_ad(e, {d.bal, d.jobb, szabaly::adott, {}, h.index}, false);
  if (d.jobb != h.f.jobb) s = sor_ad(e, {d.bal, h.f.jobb, szabaly::szetvagas, {s}, 0}, false);
  return h.sor = sor_ad(e, {d.bal, h.f.jobb, szabaly::replikacio, {s}, 0}, true);
}

// Splits block k by V ->> W (V missing it, W cutting it). With V within X,
// X ->> W by augmentation and the two parts by decomposition. Otherwise,
// with U the other blocks, X ->> U by complementation, X ->> XU by
// augmentation, XU ->> W by augmentation of V ->> W (V ⊆ XU), X ->> W ∩ B
// by transitivity, and X ->> B - W by decomposition.
void vag(epito& e, std::size_t k, vago& h) {  // cut
  const bazis_elem bl = e.elemek[k];
  const std::size_t v = vago_sora(e, h);
  const halmaz bent_ = metszet(h.f.jobb, bl.oszlopok), kint_ = kulonbseg(bl.oszlopok, h.f.jobb);
  if (resze(h.f.bal, e.x)) {  // V within X: X ->> W by augmentation, then B ∩ W and B - W by decomposition
    const std::size_t w = h.f.bal == e.x ? v : sor_ad(e, {e.x, h.f.jobb, szabaly::bovites, {v}, 0}, true);
    const std::size_t s4 = bent_ == h.f.jobb ? w : sor_ad(e, {e.x, bent_, szabaly::szetvagas, {bl.sor, w}, 0}, true);
    const std::size_t s5 = sor_ad(e, {e.x, kint_, szabaly::szetvagas, {bl.sor, w}, 0}, true);
    e.elemek[k] = {bent_, s4};
    e.elemek.push_back({kint_, s5});
    return;
  }
  const halmaz u = kulonbseg(kulonbseg(e.r, e.x), bl.oszlopok), xu = unio(e.x, u);
  const std::size_t s1 = sor_ad(e, {e.x, u, szabaly::komplementalas, {bl.sor}, 0}, true);
  const std::size_t s2 = sor_ad(e, {e.x, xu, szabaly::bovites, {s1}, 0}, true);
  const std::size_t s3 = sor_ad(e, {xu, h.f.jobb, szabaly::bovites, {v}, 0}, true);
  const halmaz bent = metszet(h.f.jobb, bl.oszlopok), kint = kulonbseg(bl.oszlopok, h.f.jobb);
  const std::size_t s4 = sor_ad(e, {e.x, bent, szabaly::tranzitivitas, {s2, s3}, 0}, true);
  const std::size_t s5 = sor_ad(e, {e.x, kint, szabaly::szetvagas, {bl.sor, s4}, 0}, true);
  e.elemek[k] = {bent, s4};
  e.elemek.push_back({kint, s5});
}

// Splits while some dependency splits some block: the dependency basis.
// False when the work passed its limit.
bool bazis(epito& e) {  // basis
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (vago& h : e.vagok)
      for (std::size_t k = 0; k < e.elemek.size(); ++k) {
        if (++e.munka > kMaxBazisMunka) return false;
        const halmaz& bl = e.elemek[k].oszlopok;
        if (!metszet(bl, h.f.bal).empty() || metszet(bl, h.f.jobb).empty() || resze(bl, h.f.jobb)) continue;
        vag(e, k, h);
        valtozott = true;
      }
  }
  return true;
}

}  // namespace

bizonyitas tobberteku_bizonyit(const bizonyitas_alap& a, const ff& cel, bool& meghatarozott) {
  meghatarozott = true;
  epito e{a, cel.bal, {}, {}, {}, {}, 0};
  for (std::uint32_t c = 0; c < a.n; ++c) e.r.push_back(c);
  const halmaz kell = kulonbseg(cel.jobb, cel.bal);  // needed: the goal outside X
  if (kell.empty()) {
    sor_ad(e, {cel.bal, cel.jobb, szabaly::reflexivitas, {}, 0}, true);
    return e.b;
  }
  for (std::size_t i = 0; i < a.tfek.size(); ++i) {
    if (a.tfek[i] == cel) return {{cel.bal, cel.jobb, szabaly::adott, {}, i, true}};  // given as it is
    e.vagok.push_back({a.tfek[i], false, i, 0});
  }
  for (std::size_t i = 0; i < a.ffek.size(); ++i)
    for (std::uint32_t c : a.ffek[i].jobb) e.vagok.push_back({{a.ffek[i].bal, {c}}, true, i, 0});
  const std::size_t s0 = sor_ad(e, {e.x, e.x, szabaly::reflexivitas, {}, 0}, false);
  const std::size_t s1 = sor_ad(e, {e.x, e.x, szabaly::replikacio, {s0}, 0}, true);
  e.elemek.push_back({kulonbseg(e.r, e.x), sor_ad(e, {e.x, kulonbseg(e.r, e.x), szabaly::komplementalas, {s1}, 0}, true)});
  if (!bazis(e)) return meghatarozott = false, bizonyitas();
  std::size_t sor = 0;  // the line of X ->> (the blocks inside the goal so far)
  halmaz eddig;         // those blocks' columns
  for (const bazis_elem& bl : e.elemek) {
    if (!resze(bl.oszlopok, kell)) {
      if (!metszet(bl.oszlopok, kell).empty()) return {};  // a block cut by the goal
      continue;
    }
    eddig = unio(eddig, bl.oszlopok);
    sor = sor == 0 ? bl.sor : sor_ad(e, {e.x, eddig, szabaly::egyesites, {sor, bl.sor}, 0}, true);
  }
  if (eddig != kell) return {};  // Y - X is no union of blocks: it does not follow
  if (kell != cel.jobb) sor = sor_ad(e, {e.x, cel.jobb, szabaly::bovites, {sor}, 0}, true);
  e.b = ritkit(e.b, sor);
  if (bizonyitas_ellenoriz(a, e.b, cel, true).ok != bizonyitas_ok::nincs)
    throw std::logic_error("the multivalued proof built from the basis fails its check");
  return e.b;
}

}  // namespace lossless
