// The command line of the instance modes: arguments, files, the engines
// run in turn, and the report to standard output.
#include "peldany_futtat.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "armstrong.h"
#include "bizonyitas.h"
#include "bizonyitas_olvaso.h"
#include "explain.h"
#include "felfedezes.h"
#include "input.h"
#include "json_iro.h"
#include "megjelenites.h"
#include "peldany.h"
#include "peldany_iras.h"
#include "teljesules.h"

namespace {

using lossless::formaz;
using lossless::ford;

struct beallitas {                        // settings
  std::string tabla, cel, bizonyitas, bemenet;  // table, goal (--prove), proof, input
  bool peldany = false, armstrong = false, bizonyit = false, kovetkezmeny = false;
  std::string forma = "text";             // format
  lossless::nyelv ny = lossless::kAngol;  // language
  int bemenetek = 0;                      // inputs named
};

int hiba(const std::string& uzenet) {  // error: on standard error, status 2
  std::fprintf(stderr, "lossless-explain: %s\n", uzenet.c_str());
  return 2;
}

lossless::nyelv alap_nyelv() {  // the locale's language
  for (const char* nev : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(nev);
    if (v == nullptr || *v == '\0') continue;
    return std::strncmp(v, "hu", 2) == 0 ? lossless::kMagyar : lossless::kAngol;
  }
  return lossless::kAngol;
}

// One option with its value; false when it is not one of these.
bool ertekes(beallitas& b, const std::string& a, const char* v) {  // with a value
  if (a == "--instance") b.peldany = true, b.tabla = v;
  else if (a == "--prove") b.bizonyit = true, b.cel = v;
  else if (a == "--implies") b.kovetkezmeny = true, b.cel = v;
  else if (a == "--proof") b.bizonyitas = v;
  else if (a == "--format") b.forma = v;
  else if (a == "--lang") b.ny = std::string(v) == "hu" ? lossless::kMagyar : lossless::kAngol;
  else return false;
  return true;
}

// The arguments into `b`; -1 to go on, else the exit status.
int olvas(int argc, char** argv, beallitas& b) {
  b.ny = alap_nyelv();
  bool vege = false;  // after "--"
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (vege || a.size() < 2 || a[0] != '-') {
      b.bemenet = a, ++b.bemenetek;
    } else if (a == "--") {
      vege = true;
    } else if (a == "--armstrong") {
      b.armstrong = true;
    } else if (a == "--json") {
      b.forma = "json";
    } else if (a == "--instance" || a == "--prove" || a == "--implies" || a == "--proof" ||
               a == "--format" || a == "--lang") {
      if (i + 1 >= argc) return hiba(formaz(b.ny, N_("{1} needs a value"), {a}));
      if (a == "--lang" && std::strcmp(argv[i + 1], "hu") != 0 && std::strcmp(argv[i + 1], "en") != 0)
        return hiba(formaz(b.ny, N_("unknown language {1}"), {argv[i + 1]}));
      ertekes(b, a, argv[++i]);
    } else {
      return hiba(formaz(b.ny, N_("unknown option {1}"), {a}));
    }
  }
  if (b.peldany + b.armstrong + b.bizonyit + b.kovetkezmeny != 1)
    return hiba(ford(b.ny, N_("--instance, --armstrong and --prove do not go together")));
  if (b.forma != "text" && b.forma != "json" && b.forma != "latex" && b.forma != "csv")
    return hiba(formaz(b.ny, N_("unknown format {1}"), {b.forma}));
  if (b.peldany && (b.forma == "csv" || b.forma == "latex"))
    return hiba(formaz(b.ny, N_("{1} writes text or JSON"), {"--instance"}));
  if (!b.bizonyitas.empty() && !b.bizonyit) return hiba(formaz(b.ny, N_("{1} needs {2}"), {"--proof", "--prove"}));
  if (b.bemenetek > 1) return hiba(ford(b.ny, N_("more than one input file")));
  if (b.bemenetek == 0 && !b.peldany) return hiba(ford(b.ny, N_("no input file")));
  return -1;
}

// The whole file `nev` into `szoveg`; false (with errno) when it cannot be read.
bool fajl_olvas(const std::string& nev, std::string& szoveg) {  // read a file
  errno = 0;
  std::ifstream be(nev, std::ios::binary);
  if (!be.is_open()) return false;
  std::ostringstream s;
  s << be.rdbuf();
  if (be.bad()) return errno = EIO, false;
  szoveg = s.str();
  return true;
}

int olvasasi_hiba(const std::string& nev) {  // a file that cannot be read
  return hiba(nev + ": " + std::strerror(errno != 0 ? errno : ENOENT));
}

// The input as the explainer reads it, and its functional dependencies as
// sets with their lines.
struct bemenet {                      // input
  lossless::magyarazat m;
  std::vector<lossless::ff> ffek;     // functional dependencies
  std::vector<int> sorok;             // their lines
};

bemenet bemenet_olvas(const std::string& szoveg) {
  lossless::beallitasok s;
  s.elso_pillantas = true;
  bemenet b{lossless::magyaraz(szoveg, s), {}, {}};
  for (const lossless::fuggoseg& f : b.m.fuggosegek) {
    if (f.tobberteku) continue;
    b.ffek.push_back({lossless::halmazza(f.bal), lossless::halmazza(f.jobb)});
    b.sorok.push_back(f.sor);
  }
  return b;
}

// The goal `cel` (X->Y) over `nevek`; the empty string, or why not.
std::string cel_olvas(const std::string& cel, const std::vector<std::string>& nevek, lossless::nyelv ny,
                      lossless::ff& f) {
  if (cel.find("->") == std::string::npos) return formaz(ny, N_("{1} is not a dependency X->Y"), {cel});
  if (lossless::tobberteku_sor(cel)) return ford(ny, N_("proofs are given for functional dependencies only"));
  const lossless::fuggtype t = lossless::bont_fugg(cel);
  auto oldal = [&](const std::vector<std::string>& v, lossless::halmaz& h, std::string& rossz) {
    std::vector<std::uint32_t> o;
    for (const std::string& n : v) {
      std::size_t c = 0;
      while (c < nevek.size() && nevek[c] != n) ++c;
      if (c == nevek.size()) return rossz = n, false;
      o.push_back(static_cast<std::uint32_t>(c));
    }
    h = lossless::halmazza(std::move(o));
    return true;
  };
  std::string rossz;
  if (!oldal(t.lhs, f.bal, rossz) || !oldal(t.rhs, f.jobb, rossz))
    return formaz(ny, N_("the goal names {1}, which is not a column of the input"), {lossless::idezett(rossz)});
  if (f.jobb.empty()) return formaz(ny, N_("{1} is not a dependency X->Y"), {cel});
  return {};
}

int kimenet_vege(lossless::nyelv ny) {  // end of output: flushed, or a write error
  std::cout.flush();
  if (!std::cout) return hiba(std::string(ford(ny, N_("standard output"))) + ": " + std::strerror(errno));
  return 0;
}

int peldany_mod(const beallitas& b) {  // --instance
  std::string szoveg;
  if (!fajl_olvas(b.tabla, szoveg)) return olvasasi_hiba(b.tabla);
  const bool tsv = b.tabla.size() >= 4 && b.tabla.compare(b.tabla.size() - 4, 4, ".tsv") == 0;
  lossless::tabla_olvasas o = lossless::peldany_olvas(szoveg, tsv ? '\t' : ',');
  if (o.hiba != lossless::tabla_hiba::nincs) return hiba(b.tabla + ": " + lossless::tabla_hiba_szoveg(b.ny, o));
  lossless::peldany_jelentes j;
  j.nev = b.tabla;
  j.van_bemenet = b.bemenetek == 1;
  if (j.van_bemenet) {
    std::string be;
    if (!fajl_olvas(b.bemenet, be)) return olvasasi_hiba(b.bemenet);
    const bemenet in = bemenet_olvas(be);
    const std::string h = lossless::oszlopokhoz(o.tabla, in.m.oszlopok, b.ny);
    if (!h.empty()) return hiba(b.tabla + ": " + h);
    for (const lossless::fuggoseg& f : in.m.fuggosegek) {
      lossless::fugg_vizsgalat v{f.sor, f.tobberteku, lossless::halmazza(f.bal), lossless::halmazza(f.jobb), {}};
      v.t = f.tobberteku ? lossless::tf_teljesul(o.tabla, v.bal, v.jobb) : lossless::ff_teljesul(o.tabla, v.bal, v.jobb);
      j.fuggosegek.push_back(std::move(v));
    }
  }
  j.tabla = &o.tabla;
  j.talalt = lossless::felfedez(o.tabla);
  if (b.forma == "json") lossless::peldany_json_ki(std::cout, b.ny, j), std::cout << '\n';
  else lossless::peldany_szoveg_ki(std::cout, b.ny, j);
  return kimenet_vege(b.ny);
}

int armstrong_mod(const beallitas& b, const bemenet& in) {  // --armstrong
  const lossless::armstrong_tabla a = lossless::armstrong(in.m.oszlopok, in.ffek);
  if (b.forma == "json") lossless::armstrong_json_ki(std::cout, a), std::cout << '\n';
  else if (b.forma == "latex") lossless::armstrong_latex_ki(std::cout, b.ny, a);
  else if (b.forma == "text") lossless::armstrong_szoveg_ki(std::cout, b.ny, a, in.m.van_tobberteku);
  else if (!a.allapot.meghatarozott) return hiba(ford(b.ny, N_("The Armstrong relation is not determined within its limits.")));
  else lossless::tabla_csv_ki(std::cout, a.tabla);
  return kimenet_vege(b.ny);
}

// A student's proof of the goal: read, checked, the verdict said.
int ellenoriz_mod(const beallitas& b, const bemenet& in, const lossless::ff& cel) {  // check
  std::string szoveg;
  if (!fajl_olvas(b.bizonyitas, szoveg)) return olvasasi_hiba(b.bizonyitas);
  const lossless::bizonyitas_olvasat o = lossless::bizonyitas_olvas(szoveg, in.m.oszlopok, b.ny);
  lossless::bizonyitas_itelet it;
  std::string uzenet;  // message
  int sor = o.sor;     // the line the verdict is about
  if (!o.jo) {
    uzenet = formaz(b.ny, N_("line {1} cannot be read: {2}"), {std::to_string(o.sor), o.hiba});
  } else {
    it = lossless::bizonyitas_ellenoriz(in.ffek, o.b, cel);
    uzenet = lossless::bizonyitas_itelet_szoveg(b.ny, it);
    sor = it.lepes > 0 ? o.sorai[it.lepes - 1] : 0;
    if (it.ok == lossless::bizonyitas_ok::nincs)
      uzenet = formaz(b.ny, N_("The proof of {1} is correct."), {lossless::ff_szoveg(in.m.oszlopok, cel.bal, cel.jobb)});
    else if (sor > 0)
      uzenet = formaz(b.ny, N_("line {1}: {2}"), {std::to_string(sor), uzenet});
  }
  const bool jo = o.jo && it.ok == lossless::bizonyitas_ok::nincs;
  if (b.forma == "json") {
    lossless::json_iro w = lossless::uj_json_iro(std::cout);
    lossless::objektum_kezd(w), lossless::mezo(w, "proof_check"), lossless::objektum_kezd(w);
    lossless::mezo(w, "correct"), lossless::logikai(w, jo);
    lossless::mezo(w, "line"), lossless::szam(w, jo ? 0 : sor);
    lossless::mezo(w, "step"), lossless::szam(w, static_cast<long long>(o.jo ? it.lepes : o.b.size() + 1));
    lossless::mezo(w, "message"), lossless::szoveg(w, uzenet);
    lossless::objektum_zar(w), lossless::objektum_zar(w), lossless::json_vege(w);
    std::cout << '\n';
  } else {
    lossless::bekezdes(std::cout, uzenet, 2);
  }
  const int s = kimenet_vege(b.ny);
  return s != 0 ? s : jo ? 0 : 1;
}

int bizonyit_mod(const beallitas& b, const bemenet& in) {  // --prove and --implies ... --format csv
  lossless::ff cel;
  const std::string h = cel_olvas(b.cel, in.m.oszlopok, b.ny, cel);
  if (!h.empty()) return hiba(h);
  if (!b.bizonyitas.empty()) return ellenoriz_mod(b, in, cel);
  lossless::bizonyitas_jelentes j;
  j.nevek = in.m.oszlopok;
  j.cel = cel;
  j.sorok = in.sorok;
  lossless::lezaro l = lossless::uj_lezaro(j.nevek.size(), in.ffek);
  j.lezart = lossless::lezart(l, cel.bal);
  j.kovetkezik = lossless::resze(cel.jobb, j.lezart);
  if (j.kovetkezik) j.b = lossless::bizonyit(j.nevek.size(), in.ffek, cel);
  else j.ellenpelda = lossless::ket_soros_ellenpelda(j.nevek, in.ffek, cel.bal, cel.jobb);
  if (b.forma == "csv") {
    if (j.kovetkezik)
      return hiba(formaz(b.ny, N_("{1} follows from the dependencies: there is no counterexample to write"),
                         {lossless::ff_szoveg(j.nevek, cel.bal, cel.jobb)}));
    lossless::tabla_csv_ki(std::cout, j.ellenpelda);
  } else if (b.forma == "json") {
    lossless::bizonyitas_json_ki(std::cout, b.ny, j), std::cout << '\n';
  } else if (b.forma == "latex") {
    lossless::bizonyitas_latex_ki(std::cout, b.ny, j);
  } else {
    lossless::bizonyitas_szoveg_ki(std::cout, b.ny, j);
  }
  return kimenet_vege(b.ny);
}

}  // namespace

bool peldany_kert(int argc, char** argv) {
  bool csv = false, kovetkezmeny = false;
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string a = argv[i];
    if (a == "--instance" || a == "--armstrong" || a == "--prove") return true;
    kovetkezmeny = kovetkezmeny || a == "--implies";
    csv = csv || (a == "--format" && i + 1 < argc && std::strcmp(argv[i + 1], "csv") == 0);
  }
  return csv && kovetkezmeny;
}

int peldany_parancs(int argc, char** argv) {
  beallitas b;
  if (const int s = olvas(argc, argv, b); s >= 0) return s;
  if (b.kovetkezmeny && b.forma != "csv") return hiba(formaz(b.ny, N_("unknown format {1}"), {b.forma}));
  std::ios::sync_with_stdio(false);
  try {
    if (b.peldany) return peldany_mod(b);
    std::string szoveg;
    if (!fajl_olvas(b.bemenet, szoveg)) return olvasasi_hiba(b.bemenet);
    const bemenet in = bemenet_olvas(szoveg);
    return b.armstrong ? armstrong_mod(b, in) : bizonyit_mod(b, in);
  } catch (const std::exception& e) {
    return hiba(formaz(b.ny, N_("internal error: {1}"), {e.what()}));
  }
}
