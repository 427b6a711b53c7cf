// The working as text: a closure step by step, and Z growing through the
// sub-schemas in the preservation test of each lost dependency shown.
#include <algorithm>
#include <string>

#include "megjelenites.h"
#include "szoveg_iras.h"

namespace lossless {

namespace {

// The names of `l.lezart` up to and with step i's (i = 0: X alone).
std::string eddig(const szoveg_iras& k, const lezaras_levezetes& l, std::size_t lepes) {  // so far
  std::size_t db = l.x.size();
  for (std::size_t i = 0; i < lepes; ++i) db += l.lepesek[i].uj.size();
  return kapcsos(k.nevek, oszlop_szelet(l.lezart.data(), l.lezart.data() + db));
}

// What the closure says of X as a key of the attributes.
std::string kulcs_mondat(const szoveg_iras& k, const lezaras_levezetes& l) {  // key sentence
  const std::string x = kapcsos(k.nevek, l.x);
  if (l.kulcs)
    return formaz(k.ny,
                  N_("It holds every attribute, so {1} is a superkey, and a key: no "
                     "proper part of it is a superkey."),
                  {x});
  if (l.szuperkulcs)
    return formaz(k.ny,
                  N_("It holds every attribute, so {1} is a superkey, but not a key: a "
                     "proper part of it is a superkey too."),
                  {x});
  return formaz(k.ny, N_("It lacks an attribute, so {1} is not a superkey."), {x});
}

}  // namespace

void lezaras_szoveg(const szoveg_iras& k, const lezaras_levezetes& l) {
  k.out << "\n";
  if (!l.ismeretlen.empty()) {
    std::string nevek;
    for (const std::string& n : l.ismeretlen) nevek += (nevek.empty() ? "" : ", ") + idezett(n);
    bekezdes(k.out,
             formaz(k.ny, N_("The closure is not computed: {1} is not a column of the input."),
                    {nevek}),
             0);
    return;
  }
  const std::string x = kapcsos(k.nevek, l.x);
  bekezdes(k.out,
           formaz(k.ny,
                  N_("The closure {1}, step by step: it starts as {2}, and each functional "
                     "dependency whose left side lies inside adds its right side."),
                  {x + "+", x}),
           0);
  for (std::size_t i = 0; i < l.lepesek.size(); ++i) {
    const lezaras_levezetes_lepes& s = l.lepesek[i];
    bekezdes(k.out,
             "  " + std::to_string(i + 1) + ". " +
                 formaz(k.ny, N_("{1}, {2}, adds {3}: {4}."),
                        {"F" + std::to_string(s.fuggoseg + 1),
                         fugg_szoveg(k.nevek, k.m.fuggosegek[s.fuggoseg]), nevsor(k.nevek, s.uj),
                         eddig(k, l, i + 1)}),
             6);
  }
  bekezdes(k.out,
           "  " + formaz(k.ny, N_("No dependency adds more: {1} = {2}."),
                         {x + "+", kapcsos(k.nevek, l.lezart)}) +
               " " + kulcs_mondat(k, l),
           2);
}

void megorzes_levezetes_szoveg(const szoveg_iras& k) {
  const magyarazat& m = k.m;
  for (const megorzes_levezetes& w : m.megorzes_levezetesek) {
    const elveszett_fuggoseg& e = m.megorzes.elveszettek[w.elveszett];
    fuggoseg f;
    f.bal = elveszett_bal(m, e);
    f.jobb = {e.jobb};
    oszlop_vektor z;  // Z so far
    for (oszlop_t c : elveszett_bal(m, e))
      if (std::find(z.begin(), z.end(), c) == z.end()) z.push_back(c);
    bekezdes(k.out,
             "  " + formaz(k.ny,
                           N_("The test of {1}, {2}: Z starts as {3}; each sub-schema R in "
                              "turn adds {4} to Z, round after round, until nothing is "
                              "added."),
                           {f_nev(m, e.sor), fugg_szoveg(k.nevek, f), kapcsos(k.nevek, z),
                            "(Z \xE2\x88\xA9 R)+ \xE2\x88\xA9 R"}),
             4);
    for (const megorzes_levezetes_lepes& s : w.lepesek) {
      for (oszlop_t c : s.uj) z.push_back(c);
      bekezdes(k.out,
               "    " + formaz(k.ny, N_("row {1} ({2}) adds {3}: Z = {4}."),
                               {std::to_string(s.sema + 1), nevsor(k.nevek, m.reszsemak[s.sema].nevek),
                                nevsor(k.nevek, s.uj), kapcsos(k.nevek, z)}),
               6);
    }
    bekezdes(k.out,
             "    " + formaz(k.ny, N_("Z stops at {1}, without {2}: {3} is lost."),
                             {kapcsos(k.nevek, w.z), k.nevek[e.jobb], f_nev(m, e.sor)}),
             6);
  }
  const std::size_t db = m.megorzes.elveszettek.size();
  if (db > m.megorzes_levezetesek.size() && !m.csonkitva)
    bekezdes(k.out,
             "  " + formaz(k.ny, N_("The working is shown for the first {1} of them."),
                           {std::to_string(m.megorzes_levezetesek.size())}),
             4);
}

}  // namespace lossless
