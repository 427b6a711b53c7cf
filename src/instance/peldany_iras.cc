// The --instance report: each dependency's verdict with its witness rows,
// then what discovery found.
#include "peldany_iras.h"

#include "json_iro.h"
#include "latex_vedett.h"
#include "megjelenites.h"
#include "nevsor.h"

namespace lossless {

// Keeps the order of the columns, so a column's index in a halmaz also finds its name here.
nev_lista szoveg_nevek(const std::vector<std::string>& nevek) {
  nev_lista k;
  for (const std::string& n : nevek) k.push_back(lathato(n));
  return k;
}

// The name is made visible first and escaped second, so that whatever lathato puts in is escaped
// as well.
nev_lista latex_nevek(const std::vector<std::string>& nevek) {
  nev_lista k;
  for (const std::string& n : nevek) k.push_back(latex_vedett(lathato(n)));
  return k;
}

// Cuts the text at each "->" and escapes the pieces one by one. The arrow command is added after
// the escaping, since its dollar signs and backslash must reach LaTeX unchanged. Text without an
// arrow is escaped in one piece.
std::string latex_proza(const std::string& s) {
  std::string ki;
  for (std::size_t i = 0;;) {
    const std::size_t j = s.find("->", i);
    if (j == std::string::npos) return ki + latex_vedett(s.substr(i));
    ki += latex_vedett(s.substr(i, j - i)) + "$\\rightarrow$";
    i = j + 2;
  }
}

// Only the translated prose is escaped; the values go in as they are. A caller must therefore pass
// values that are LaTeX already, or plain digits, and must not run the result through latex_proza
// again.
std::string latex_formaz(nyelv ny, forditando minta, const std::vector<std::string>& ertekek) {
  const std::string p = ford(ny, minta);
  std::string ki, darab;  // result, and the prose since the last place
  for (std::size_t i = 0; i < p.size(); ++i) {
    // A place is one digit from 1 to 9 between braces. Anything else with a brace, such as "{0}"
    // or "{10}", stays ordinary prose and is escaped with it.
    const bool hely = p[i] == '{' && i + 2 < p.size() && p[i + 1] >= '1' && p[i + 1] <= '9' && p[i + 2] == '}';
    if (!hely) {
      darab += p[i];
      continue;
    }
    const std::size_t k = static_cast<std::size_t>(p[i + 1] - '1');
    // The article is settled while darab still holds the raw prose before the place, and before
    // that prose is escaped and cleared. A place numbered beyond the values, such as "{3}" with
    // two values, vanishes without an article or a value.
    if (k < ertekek.size()) nevelot_tesz(darab, ertekek[k]);
    ki += latex_proza(darab);
    darab.clear();
    if (k < ertekek.size()) ki += ertekek[k];
    // Together with the loop's own step this passes the three characters of the place.
    i += 2;
  }
  return ki + latex_proza(darab);
}

namespace {

// Looks through each column's list of values in szotar instead of visiting the rows.
bool van_ures_ertek(const peldany& p) {  // has an empty value
  for (const std::vector<std::string>& s : p.szotar)
    for (const std::string& v : s)
      if (v.empty()) return true;
  return false;
}

// Turns a row's index in the table into its line in the table's file, the number that readers see.
std::string sor_szama(const peldany& p, std::size_t r) { return std::to_string(p.sorok[r]); }

// How the report's sentences are written: as text, or as LaTeX (names and
// values escaped, the sentence's prose too).
struct forma {             // form
  nyelv ny;
  bool latex;
  // A reference, so the table must outlive the forma.
  const peldany& p;
  nev_lista nevek;         // the columns' names as the form shows them
};

// Converts the names once for the whole report; the sentences below then pick them by column
// index.
forma uj_forma(nyelv ny, bool latex, const peldany& p) {  // new form
  return {ny, latex, p, latex ? latex_nevek(p.oszlopok) : szoveg_nevek(p.oszlopok)};
}

// In LaTeX form the values must be escaped before they come here, because latex_formaz inserts
// them unchanged.
std::string mondja(const forma& k, forditando minta, const std::vector<std::string>& ertekek) {  // says
  return k.latex ? latex_formaz(k.ny, minta, ertekek) : formaz(k.ny, minta, ertekek);
}
std::string nevek_ki(const forma& k, const halmaz& h) {  // names
  return k.latex ? nevsor_latex(k.nevek, h) : nevsor(k.nevek, h);
}
std::string fugg_ki(const forma& k, const halmaz& x, const halmaz& y, bool tobb) {  // a dependency
  return k.latex ? fugg_latex(k.nevek, x, y, tobb) : fugg_szoveg(k.nevek, x, y, tobb);
}

// The verdict on one dependency, with its witness.
std::string vizsgalat_szoveg(const forma& k, const fugg_vizsgalat& f) {
  const peldany& p = k.p;
  const std::string d = fugg_ki(k, f.bal, f.jobb, f.tobberteku);
  // Returns before the witness is touched: the two rows, and for a multivalued dependency the
  // missing row, are read only when the test failed.
  if (f.t.teljesul) return mondja(k, N_("line {1}: {2} holds."), {std::to_string(f.sor), d});
  const std::string a = sor_szama(p, f.t.elso), b = sor_szama(p, f.t.masodik);
  // A functional dependency is explained by its two rows alone. Columns on both sides are taken
  // out of the right one, since the rows agree on them: for A,B->B,C the sentence says that they
  // agree on A and B but not on C.
  if (!f.tobberteku)
    return mondja(k, N_("line {1}: {2} does not hold: the rows on lines {3} and {4} agree on {5} but not on {6}."),
                  {std::to_string(f.sor), d, a, b, nevek_ki(k, f.bal), nevek_ki(k, kulonbseg(f.jobb, f.bal))});
  // The missing row is stored as one index per column into that column's szotar. Indices 0, 1, 0
  // stand for szotar[0][0], szotar[1][1] and szotar[2][0], written with commas between them.
  std::string sor;  // the missing row
  for (std::size_t c = 0; c < f.t.hianyzo.size(); ++c) {
    const std::string v = lathato(p.szotar[c][f.t.hianyzo[c]]);
    sor += (c ? ", " : "") + (k.latex ? latex_vedett(v) : v);
  }
  return mondja(k, N_("line {1}: {2} does not hold: the rows on lines {3} and {4} agree on {5}, so the row {6} should be in the table, and it is not."),
                {std::to_string(f.sor), d, a, b, nevek_ki(k, f.bal), "(" + sor + ")"});
}

// Why discovery stopped, as the end of a sentence.
std::string korlat_szoveg(nyelv ny, const meghatarozas& m, bool tarhely = false, bool sok = false) {  // limit text
  // Each text is a fragment without a full stop, because callers set it into a sentence that ends
  // with one.
  const std::string k = std::to_string(m.korlat);
  // The two flags are looked at before m.ok and win over it. They belong to the search for
  // dependencies; the caller that reports on keys leaves both false.
  if (tarhely) return formaz(ny, N_("not determined: the partitions would hold more than {1} rows"), {k});
  if (sok) return formaz(ny, N_("not determined: more than {1} minimal dependencies"), {k});
  switch (m.ok) {
    case indok::szelesseg: return formaz(ny, N_("not determined: the table has more than {1} columns"), {k});
    case indok::kulcsok: return formaz(ny, N_("not determined: more than {1} candidate keys"), {k});
    // Any other reason is reported as the step limit, so a new value of indok with a different
    // meaning needs its own case above.
    default: return formaz(ny, N_("not determined: the search passed its limit of {1} steps"), {k});
  }
}

// Writes the findings in the order they depend on each other and stops at the first that settles
// the rest: dependencies not determined, then equal rows, then keys not determined.
void felfedezes_szoveg_ki(std::ostream& out, const forma& k, const felfedezes& f) {
  const nyelv ny = k.ny;
  if (!f.allapot.meghatarozott) {
    bekezdes(out, formaz(ny, N_("The dependencies that hold in the table: {1}."), {korlat_szoveg(ny, f.allapot, f.tarhely, f.sok)}), 2);
    return;
  }
  bekezdes(out, formaz(ny, N_("The minimal functional dependencies that hold in the table ({1}):"),
                       {std::to_string(f.fuggosegek.size())}), 0);
  for (const ff& d : f.fuggosegek) out << "  " << fugg_ki(k, d.bal, d.jobb, false) << '\n';
  // Comes before the state of the key search: two equal rows agree on every set of columns, so it
  // is certain that there is no key.
  if (f.egyforma_sorok) {
    bekezdes(out, ford(ny, N_("The table has no key: two of its rows are equal.")), 0);
    return;
  }
  if (!f.kulcs_allapot.meghatarozott) {
    bekezdes(out, formaz(ny, N_("The minimal keys of the table: {1}."), {korlat_szoveg(ny, f.kulcs_allapot)}), 0);
    return;
  }
  std::string kulcsok;
  for (const halmaz& h : f.kulcsok) kulcsok += (kulcsok.empty() ? "" : "; ") + nevek_ki(k, h);
  bekezdes(out, formaz(ny, N_("The minimal keys of the table ({1}): {2}."),
                       {std::to_string(f.kulcsok.size()), kulcsok}), 2);
}

}  // namespace

// j.tabla must be set, although its default is null, because it is dereferenced at once.
void peldany_szoveg_ki(std::ostream& out, nyelv ny, const peldany_jelentes& j) {
  const peldany& p = *j.tabla;
  const forma k = uj_forma(ny, false, p);
  halmaz mind;  // every column
  for (std::uint32_t c = 0; c < p.oszlopok.size(); ++c) mind.push_back(c);
  const std::size_t r = sorok_szama(p), c = p.oszlopok.size();  // rows, columns
  // The singular is used for exactly one; an empty table reads "0 rows".
  const std::string sorok = r == 1 ? ford(ny, N_("1 row")) : formaz(ny, N_("{1} rows"), {std::to_string(r)});
  const std::string oszlopok = c == 1 ? ford(ny, N_("1 column")) : formaz(ny, N_("{1} columns"), {std::to_string(c)});
  bekezdes(out, formaz(ny, N_("Table {1}: {2}, {3} ({4})."), {idezett(j.nev), sorok, oszlopok, nevek_ki(k, mind)}), 0);
  if (van_ures_ertek(p))
    bekezdes(out, ford(ny, N_("Some fields are empty: an empty field is a value like any other, equal only to an empty field.")), 0);
  // Keeps apart two cases with no dependencies: without an input file the section is left out,
  // while an input that has none gets a sentence saying so.
  if (j.van_bemenet) {
    out << '\n';
    if (j.fuggosegek.empty()) bekezdes(out, ford(ny, N_("The input has no dependencies to test.")), 0);
    else bekezdes(out, ford(ny, N_("The input's dependencies in the table:")), 0);
    for (const fugg_vizsgalat& f : j.fuggosegek) bekezdes(out, "  " + vizsgalat_szoveg(k, f), 4);
  }
  out << '\n';
  felfedezes_szoveg_ki(out, k, j.talalt);
}

namespace {

// Starts from the table's raw names, not from those of a forma, which may be escaped for LaTeX.
void nevek_json(json_iro& w, const std::vector<std::string>& nevek, const halmaz& h) {
  tomb_kezd(w);
  for (std::uint32_t c : h) szoveg(w, megjelenit(nevek[c]));
  tomb_zar(w);
}

// Each mezo must be followed directly by exactly one value; the comma operator keeps the two in
// order on one line. Here "line" is a line of the input, while the numbers in "rows" are lines of
// the table's file.
void vizsgalat_json(json_iro& w, const peldany& p, const fugg_vizsgalat& f) {
  objektum_kezd(w);
  mezo(w, "line"), szam(w, f.sor);
  mezo(w, "multivalued"), logikai(w, f.tobberteku);
  mezo(w, "left"), nevek_json(w, p.oszlopok, f.bal);
  mezo(w, "right"), nevek_json(w, p.oszlopok, f.jobb);
  mezo(w, "holds"), logikai(w, f.t.teljesul);
  mezo(w, "witness");
  // The witness field is written in both cases, as null when the dependency holds, so a reader can
  // count on its presence.
  if (f.t.teljesul) {
    nyers(w, "null");
  } else {
    objektum_kezd(w);
    mezo(w, "rows"), tomb_kezd(w), szam(w, p.sorok[f.t.elso]), szam(w, p.sorok[f.t.masodik]), tomb_zar(w);
    // Only a multivalued dependency has a missing row to show; for a functional one the field is
    // absent.
    if (f.tobberteku) {
      mezo(w, "missing"), tomb_kezd(w);
      for (std::size_t c = 0; c < f.t.hianyzo.size(); ++c) szoveg(w, megjelenit(p.szotar[c][f.t.hianyzo[c]]));
      tomb_zar(w);
    }
    objektum_zar(w);
  }
  objektum_zar(w);
}

// The two arrays are written even when a search gave up, and are then empty. A reader must look at
// "determined" and "keys_determined" before taking an empty array to mean that there are none. The
// reason appears only when the dependencies were not determined.
void felfedezes_json(json_iro& w, nyelv ny, const peldany& p, const felfedezes& f) {
  objektum_kezd(w);
  mezo(w, "determined"), logikai(w, f.allapot.meghatarozott);
  if (!f.allapot.meghatarozott) mezo(w, "reason"), szoveg(w, korlat_szoveg(ny, f.allapot, f.tarhely, f.sok));
  mezo(w, "dependencies"), tomb_kezd(w);
  if (f.allapot.meghatarozott)
    for (const ff& d : f.fuggosegek) {
      objektum_kezd(w);
      mezo(w, "left"), nevek_json(w, p.oszlopok, d.bal);
      mezo(w, "right"), nevek_json(w, p.oszlopok, d.jobb);
      objektum_zar(w);
    }
  tomb_zar(w);
  mezo(w, "equal_rows"), logikai(w, f.egyforma_sorok);
  mezo(w, "keys_determined"), logikai(w, f.kulcs_allapot.meghatarozott);
  mezo(w, "keys"), tomb_kezd(w);
  if (f.kulcs_allapot.meghatarozott)
    for (const halmaz& k : f.kulcsok) nevek_json(w, p.oszlopok, k);
  tomb_zar(w);
  objektum_zar(w);
}

}  // namespace

void peldany_latex_ki(std::ostream& out, nyelv ny, const peldany_jelentes& j) {
  const peldany& p = *j.tabla;
  const forma k = uj_forma(ny, true, p);
  // A table that is too long is left out whole, not cut: 200 rows are printed, 201 are not. The
  // rows carry their line numbers so that the verdicts below can refer to them.
  if (sorok_szama(p) <= kMaxLatexSorok) tabla_latex_ki(out, p, true), out << "\n";
  // Nothing is opened for an empty list, since a LaTeX itemize without an item is an error.
  if (j.van_bemenet && !j.fuggosegek.empty()) {
    out << latex_proza(ford(ny, N_("The input's dependencies in the table:"))) << "\n\\begin{itemize}\n";
    for (const fugg_vizsgalat& f : j.fuggosegek) out << "\\item " << vizsgalat_szoveg(k, f) << "\n";
    out << "\\end{itemize}\n";
  }
  const felfedezes& f = j.talalt;
  if (!f.allapot.meghatarozott) {
    // Here the sentence is built as plain text and escaped as a whole, which suits korlat_szoveg
    // because it returns unescaped prose.
    out << latex_proza(formaz(ny, N_("The dependencies that hold in the table: {1}."), {korlat_szoveg(ny, f.allapot, f.tarhely, f.sok)})) << "\n";
    return;
  }
  out << latex_formaz(ny, N_("The minimal functional dependencies that hold in the table ({1}):"), {std::to_string(f.fuggosegek.size())})
      << "\n\\begin{itemize}\n";
  for (const ff& d : f.fuggosegek) out << "\\item " << fugg_ki(k, d.bal, d.jobb, false) << "\n";
  out << "\\end{itemize}\n";
  if (f.egyforma_sorok) {
    out << latex_proza(ford(ny, N_("The table has no key: two of its rows are equal."))) << "\n";
  } else if (f.kulcs_allapot.meghatarozott) {
    std::string kulcsok;
    for (const halmaz& h : f.kulcsok) kulcsok += (kulcsok.empty() ? "" : "; ") + nevek_ki(k, h);
    // The names in kulcsok are escaped already, so latex_formaz is needed here: latex_proza over
    // the finished sentence would escape them a second time.
    out << latex_formaz(ny, N_("The minimal keys of the table ({1}): {2}."), {std::to_string(f.kulcsok.size()), kulcsok}) << "\n";
  }
}

// Opens an outer object and the "instance" object inside it, so two closings are needed before
// json_vege. As in the text report, j.tabla must not be null.
void peldany_json_ki(std::ostream& out, nyelv ny, const peldany_jelentes& j) {
  const peldany& p = *j.tabla;
  json_iro w = uj_json_iro(out);
  objektum_kezd(w);
  mezo(w, "instance"), objektum_kezd(w);
  mezo(w, "table"), szoveg(w, megjelenit(j.nev));
  mezo(w, "columns"), tomb_kezd(w);
  for (const std::string& n : p.oszlopok) szoveg(w, megjelenit(n));
  tomb_zar(w);
  mezo(w, "rows"), szam(w, static_cast<long long>(sorok_szama(p)));
  mezo(w, "empty_values"), logikai(w, van_ures_ertek(p));
  mezo(w, "dependencies"), tomb_kezd(w);
  // Does not ask whether an input was given: with no dependencies the array is simply empty.
  for (const fugg_vizsgalat& f : j.fuggosegek) vizsgalat_json(w, p, f);
  tomb_zar(w);
  mezo(w, "discovered"), felfedezes_json(w, ny, p, j.talalt);
  objektum_zar(w);
  objektum_zar(w);
  json_vege(w);
}

}  // namespace lossless
