// What the question makers of one exercise share: its explanation, the
// engines over its functional dependencies, its names, and the random
// generator that orders the options. Inside lossless_export only.
#ifndef LOSSLESS_KERDES_MUNKA_H_
#define LOSSLESS_KERDES_MUNKA_H_

#include <string>
#include <vector>

#include "dontes.h"
#include "explain.h"
#include "tesztkerdes.h"
#include "veletlen.h"

namespace lossless {

struct kerdes_munka {           // the work on one exercise's questions
  const gyartott* g = nullptr;  // the exercise
  nyelv ny = kAngol;
  magyarazat m;                    // its whole explanation
  sema_kep k;                      // R, F and the closure under F
  std::vector<std::string> nevek;  // each column as shown
  veletlen v;                      // orders the options
};

// The texts of sets and dependencies by the text form's one writer
// (nevsor.h), with the columns named by `nevek`: "{A, B}", "A, B -> C",
// and lists of them, "{A, B}, {B, C}" and "A -> B; B -> C".
std::string halmaz_irasa(const kerdes_munka& w, const halmaz& h);  // a set
std::string ff_irasa(const kerdes_munka& w, const ff& d);          // a dependency
std::string semak_irasa(const kerdes_munka& w,
                        const std::vector<halmaz>& s);                    // sub-schemas
std::string ffek_irasa(const kerdes_munka& w, const std::vector<ff>& g);  // dependencies

// `lista` in an order drawn from w.v.
template <typename T>
void permutal(kerdes_munka& w, std::vector<T>& lista) {  // shuffle
  for (std::size_t i = lista.size(); i > 1; --i)
    std::swap(lista[i - 1], lista[egyenletes(w.v, static_cast<std::uint32_t>(i))]);
}

// Finishes a question that offers options: at most `legfeljebb_jo` of the
// right ones and `legfeljebb_rossz` of the wrong ones, in the order given,
// then all of them shuffled. False when fewer than two remain or none is
// right.
bool lehetosegek_kesz(kerdes_munka& w, std::vector<lehetoseg> jok,
                      std::vector<lehetoseg> rosszak, std::size_t legfeljebb_jo,
                      std::size_t legfeljebb_rossz,
                      tesztkerdes& ki);  // options done

// Two parts that pass the shortcut for two sub-schemas: their common names
// determine one of them under F (`meghatarozott`, the index of that one).
struct atmeno_par {                 // a passing pair
  std::size_t elso = 0, masodik = 0;  // first and second part, elso < masodik
  halmaz kozos;                     // their common names
  std::size_t meghatarozott = 0;    // the part they determine: elso or masodik
};

// The first pair of `semak` (in the order i < j) that passes the shortcut;
// false when none does.
bool atmeno_par_keres(kerdes_munka& w, const std::vector<halmaz>& semak,
                      atmeno_par& ki);  // find a passing pair

// Whether the decomposition `semak` of R is lossless under every
// dependency of the exercise, multivalued ones too, by the textbook chase
// (minden_fuggessel_mentes; false in `kesz` when it stopped at its limit,
// and false is returned then).
bool vesztesegmentes_feladatban(kerdes_munka& w, const std::vector<halmaz>& semak,
                                bool& kesz);  // lossless in the exercise

// Whether `semak` is a lossless decomposition of three parts or more in
// which no two parts pass the shortcut: the pairwise shortcut would call it
// lossy, and only the chase of all the parts shows that it is not. False
// with multivalued dependencies, where the shortcut asks for more than the
// closure gives.
bool rovid_uton_nem_latszik(kerdes_munka& w,
                            const std::vector<halmaz>& semak);  // not seen by the shortcut

// The dependency `d` over the exercise's own columns (the generator's
// names, w.g->p.nevek) as one over the explanation's; false when a name is
// missing there.
bool oszlopaira(const kerdes_munka& w, const ff& d, ff& ki);  // onto its columns

// The makers of each kind; each returns false when the exercise has no
// question of its kind.
bool kulcs_kerdes(kerdes_munka& w, tesztkerdes& ki);                      // keys
bool forma_kerdes(kerdes_munka& w, tesztkerdes& ki);                      // form
bool sertes_kerdes(kerdes_munka& w, tesztkerdes& ki);                     // violation
bool elveszett_kerdes(kerdes_munka& w, tesztkerdes& ki);                  // lost
bool fedes_kerdes(kerdes_munka& w, tesztkerdes& ki);                      // cover
bool felbontas_kerdes(kerdes_munka& w, normal_forma f, tesztkerdes& ki);  // 3nf, bcnf
bool forma_e_kerdes(kerdes_munka& w, normal_forma f, tesztkerdes& ki);    // in-3nf, in-bcnf
bool melyik_kerdes(kerdes_munka& w, tesztkerdes& ki);                     // which-lossless
bool teljesul_kerdes(kerdes_munka& w, tesztkerdes& ki);                   // satisfies
bool tablaban_kerdes(kerdes_munka& w, tesztkerdes& ki);                   // table-holds
bool szabaly_kerdes(kerdes_munka& w, tesztkerdes& ki);                    // proof-rule

}  // namespace lossless

#endif  // LOSSLESS_KERDES_MUNKA_H_
