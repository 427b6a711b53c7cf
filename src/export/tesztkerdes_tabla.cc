// The questions on the exercise's table of values: whether a functional
// dependency holds in it (yes/no), and which of several do. Each verdict is
// the instance engine's, by grouping the rows on the left side.
#include <algorithm>
#include <stdexcept>

#include "feladat_html.h"
#include "felfedezes.h"
#include "kerdes_munka.h"
#include "peldany.h"
#include "teljesules.h"

namespace lossless {

namespace {

void ellenoriz(bool igaz, const char* mi) {  // check
  if (!igaz) throw std::logic_error(std::string("test question: ") + mi);
}

// The exercise's table with its columns as the explanation's, in order;
// false when the exercise has none, or its columns are not R's.
bool tabla_olvas(const kerdes_munka& w, peldany& p) {  // read the table
  if (w.g->p.tabla.empty()) return false;
  p = tablazat(w.g->p);
  return oszlopokhoz(p, w.m.oszlopok, w.ny).empty() && p.oszlopok.size() == w.k.n;
}

// The table as HTML after the exercise, its rows numbered as the feedback
// cites them.
void tabla_html(kerdes_munka& w, const peldany& p, tesztkerdes& ki) {  // the table
  std::string t = "<table border=\"1\" cellpadding=\"3\"><caption>" +
                  html_vedett(ford(w.ny, N_("The table of values"))) +
                  "</caption><thead><tr><th></th>";
  for (const std::string& n : w.nevek) t += "<th>" + html_vedett(n) + "</th>";
  t += "</tr></thead>\n<tbody>\n";
  for (std::size_t r = 0; r < sorok_szama(p); ++r) {
    t += "<tr><th>" + std::to_string(p.sorok[r]) + "</th>";
    for (std::size_t c = 0; c < p.oszlopok.size(); ++c)
      t += "<td>" + html_vedett(ertek(p, c, r)) + "</td>";
    t += "</tr>\n";
  }
  ki.feladat += t + "</tbody></table>\n";
}

// Why X -> A holds or fails in the table, in a sentence.
std::string teljesules_indok(kerdes_munka& w, const peldany& p, const ff& d,
                             bool& teljesul) {  // the verdict's reason; holds
  const teljesules t = ff_teljesul(p, d.bal, d.jobb);
  teljesul = t.teljesul;
  if (d.bal.empty())  // a constant column
    return t.teljesul
               ? formaz(w.ny, N_("{1} holds: column {2} has one value in every row."),
                        {ff_irasa(w, d), w.nevek[d.jobb[0]]})
               : formaz(w.ny, N_("{1} does not hold: rows {2} and {3} differ on {4}."),
                        {ff_irasa(w, d), std::to_string(p.sorok[t.elso]),
                         std::to_string(p.sorok[t.masodik]), w.nevek[d.jobb[0]]});
  if (t.teljesul)
    return formaz(w.ny,
                  N_("{1} holds: every two rows that agree on {2} agree on {3} too."),
                  {ff_irasa(w, d), halmaz_irasa(w, d.bal), halmaz_irasa(w, d.jobb)});
  return formaz(w.ny,
                N_("{1} does not hold: rows {2} and {3} agree on {4} but not on {5}."),
                {ff_irasa(w, d), std::to_string(p.sorok[t.elso]),
                 std::to_string(p.sorok[t.masodik]), halmaz_irasa(w, d.bal),
                 halmaz_irasa(w, d.jobb)});
}

// The input's functional dependencies one right-side name at a time.
std::vector<ff> egyenkent(const kerdes_munka& w) {  // one by one
  std::vector<ff> ki;
  for (const ff& d : w.k.f)
    for (std::uint32_t a : kulonbseg(d.jobb, d.bal))
      if (std::find(ki.begin(), ki.end(), ff{d.bal, {a}}) == ki.end())
        ki.push_back({d.bal, {a}});
  return ki;
}

}  // namespace

peldany tablazat(const peldany_kerdesek& k) {
  peldany p = sorokbol(k.nevek, k.tabla);
  for (std::size_t r = 0; r < sorok_szama(p); ++r) p.sorok[r] = static_cast<int>(r + 1);
  return p;
}

bool teljesul_kerdes(kerdes_munka& w, tesztkerdes& ki) {  // satisfies
  peldany p;
  if (!tabla_olvas(w, p)) return false;
  std::vector<ff> igazak, hamisak;  // those that hold, those that fail
  for (const ff& d : egyenkent(w))
    (ff_teljesul(p, d.bal, d.jobb).teljesul ? igazak : hamisak).push_back(d);
  if (igazak.empty() && hamisak.empty()) return false;
  const bool igaz =
      hamisak.empty() || (!igazak.empty() && esely(w.v, 1, 2));  // ask one that holds
  const std::vector<ff>& kozul = igaz ? igazak : hamisak;        // among
  const ff d = kozul[egyenletes(w.v, static_cast<std::uint32_t>(kozul.size()))];
  ki.mod = valasz_mod::igaz_hamis;
  ki.kerdes = formaz(w.ny, N_("Does the table satisfy {1}?"), {ff_irasa(w, d)});
  ki.visszajelzes = teljesules_indok(w, p, d, ki.igaz);
  ellenoriz(ki.igaz == igaz, "the table's verdicts disagree");
  tabla_html(w, p, ki);
  return true;
}

bool tablaban_kerdes(kerdes_munka& w, tesztkerdes& ki) {  // table-holds
  peldany p;
  if (!tabla_olvas(w, p)) return false;
  const felfedezes f = felfedez(p);
  if (!f.allapot.meghatarozott) return false;
  // The candidates: the minimal dependencies that hold, each with a name of
  // its left side dropped and turned round; the input's dependencies.
  std::vector<ff> minimalisak = f.fuggosegek;  // the minimal ones
  permutal(w, minimalisak);
  std::vector<ff> jeloltek;  // candidates
  for (const ff& d : minimalisak) {
    jeloltek.push_back(d);
    if (!d.bal.empty()) {
      jeloltek.push_back({nelkul(d.bal, d.bal.front()), d.jobb});
      jeloltek.push_back({d.jobb, {d.bal.front()}});
    }
  }
  const std::vector<ff> bemenet = egyenkent(w);  // the input's
  jeloltek.insert(jeloltek.end(), bemenet.begin(), bemenet.end());
  std::vector<lehetoseg> jok, rosszak;
  std::vector<ff> kinalt;  // offered
  for (const ff& d : jeloltek) {
    if (std::find(kinalt.begin(), kinalt.end(), d) != kinalt.end() ||
        eleme(d.bal, d.jobb[0]))
      continue;
    kinalt.push_back(d);
    bool teljesul = false;  // holds
    const std::string indok = teljesules_indok(w, p, d, teljesul);
    (teljesul ? jok : rosszak).push_back({ff_irasa(w, d), teljesul, indok});
  }
  ki.mod = valasz_mod::tobb;
  ki.kerdes = ford(w.ny, N_("Which of these functional dependencies hold in the table?"));
  ki.visszajelzes =
      ford(w.ny, N_("X -> A holds in a table when every two rows that agree on X "
                    "agree on A too; one pair of rows that does not is enough to "
                    "show that it fails."));
  if (!lehetosegek_kesz(w, std::move(jok), std::move(rosszak), 4, 3, ki)) return false;
  tabla_html(w, p, ki);
  return true;
}

}  // namespace lossless
