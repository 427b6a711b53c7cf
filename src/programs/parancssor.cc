// One parser for lossless-explain's command line: each option a row of a
// table with the modes it belongs to and what it sets.
#include "parancssor.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

using lossless::formaz;

// Turns the arguments into a parancs in two passes. elso_olvasas first settles the mode and the
// language, because both decide how the rest is read and reported. parancs_olvas then looks each
// option up in kOpciok, checks the mode's bit against the row and calls its setter, and at the end
// egyutt checks what the options say together. Errors travel as strings in which empty means
// success. hasznalat and sugo give the texts for a mode. These constants give each mode one bit,
// so that a row can name several modes in one number.
constexpr unsigned kMagyaraz = 1u << static_cast<unsigned>(mod::magyaraz);
constexpr unsigned kEllenoriz = 1u << static_cast<unsigned>(mod::ellenoriz);
constexpr unsigned kGyart = 1u << static_cast<unsigned>(mod::gyart);
constexpr unsigned kPeldany = 1u << static_cast<unsigned>(mod::peldany);
constexpr unsigned kArmstrong = 1u << static_cast<unsigned>(mod::armstrong);
constexpr unsigned kBizonyit = 1u << static_cast<unsigned>(mod::bizonyit);
// These modes share their rows of options, so a mix such as --armstrong with --prove gets past the
// lookup and is refused by tablak_egyutt with a message that names the clash.
constexpr unsigned kTablak = kPeldany | kArmstrong | kBizonyit;  // the table modes
constexpr unsigned kOsztalyoz = 1u << static_cast<unsigned>(mod::osztalyoz);
// A new mode has to be added here too, or --format and --lang would be unknown options in it.
constexpr unsigned kMind = kMagyaraz | kEllenoriz | kGyart | kTablak | kOsztalyoz;

// The setting of one option from its value: the usage error, or empty.
using beallito = std::string (*)(parancs& p, const std::string& ertek);  // setter

// One row of kOpciok. ertekes decides whether parancs_olvas consumes the next argument; a setter
// of an option without a value is called with an empty string and ignores it.
struct opcio {        // an option
  const char* nev;    // name
  bool ertekes;       // takes a value
  unsigned modok;     // the modes it belongs to
  beallito beallit;   // sets it
};

// Builds a message in the language of p, which elso_olvasas has set before any setter runs.
std::string say(const parancs& p, lossless::forditando minta,
                std::initializer_list<std::string_view> ertekek) {
  return formaz(p.ny, minta, ertekek);
}

// A whole number of at most `jegyek` digits that fits in 64 bits.
bool szam_olvas(const std::string& s, std::uint64_t& x, std::size_t jegyek = 20) {  // read a number
  // Twenty digits is the length of the largest 64-bit number, 18446744073709551615; longer input
  // is refused even when it starts with zeros.
  if (s.empty() || s.size() > jegyek) return false;
  x = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, since unsigned overflow would wrap unnoticed. With x at
    // 1844674407370955161 a last digit of 5 just fits, while for 6 the bound drops to
    // 1844674407370955160 and the number is refused.
    if (x > (~std::uint64_t{0} - d) / 10) return false;
    x = x * 10 + d;
  }
  return true;
}

// "5..7" is cut at the first two dots into "5" and "7", and "6" alone means 6..6. "5.." fails on
// its empty half, and "5...7" on the dot left before the 7.
bool tartomany_olvas(const std::string& s, lossless::tartomany& t) {  // read a range
  const std::size_t h = s.find("..");
  std::uint64_t a = 0, b = 0;
  if (h == std::string::npos) {
    if (!szam_olvas(s, a, 4)) return false;
    b = a;
  } else if (!szam_olvas(s.substr(0, h), a, 4) || !szam_olvas(s.substr(h + 2), b, 4)) {
    return false;
  }
  // Reached when both ends were read, so a bad range leaves t unchanged. At most four digits each,
  // the ends fit in 32 bits.
  t = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)};
  return true;
}

// Relies on p.m from the first pass. csv is let through in every mode here, because whether it
// fits depends on options that may come later; egyutt and tablak_egyutt decide that.
std::string forma_ad(parancs& p, const std::string& v) {  // --format
  // Moodle, QTI, SCORM and links: of the generator only.
  const bool gyartasi = p.m == mod::gyart && (lossless::kivitel_forma(v) || v == "links");
  if (v != "text" && v != "json" && v != "latex" && v != "csv" && !gyartasi)
    return say(p, N_("unknown format {1}"), {v});
  p.forma = v;
  return "";
}

// Keeps the generator's copy of the language in step with p.ny, as elso_olvasas does.
std::string nyelv_ad(parancs& p, const std::string& v) {  // --lang
  if (v != "hu" && v != "en") return say(p, N_("unknown language {1}"), {v});
  p.ny = v == "hu" ? lossless::kMagyar : lossless::kAngol;
  p.gyartas.ny = p.ny;
  return "";
}

// The option's name is passed along for the message, so that the three range options can share one
// reader.
std::string tartomany_ad(parancs& p, const std::string& nev, const std::string& v,
                         lossless::tartomany& t) {  // a range option
  return tartomany_olvas(v, t) ? "" : say(p, N_("{1} needs a range A..B"), {nev});
}

// The one list of options: keres searches it by name, and a row's modes say where the option is
// known. Most setters are lambdas that capture nothing, as a plain function pointer requires, and
// many use the comma operator to set a field and return the empty string that means success. The
// setter of --generate does nothing, because elso_olvasas has already acted on it.
const opcio kOpciok[] = {
    {"--format", true, kMind, forma_ad},
    {"--json", false, kMagyaraz | kEllenoriz | kTablak,
     [](parancs& p, const std::string&) { return p.forma = "json", std::string(); }},
    {"--lang", true, kMind, nyelv_ad},
    {"--implies", true, kMagyaraz | kEllenoriz,
     [](parancs& p, const std::string& v) {
       // Refused here because an empty kovetkezmeny means elsewhere that the option was not given.
       if (v.empty()) return say(p, N_("{1} needs a dependency"), {"--implies"});
       return p.kovetkezmeny = v, std::string();
     }},
    {"--equivalent", true, kMagyaraz | kEllenoriz,
     [](parancs& p, const std::string& v) {
       // The flag records that the option was given, so that an empty list still counts; the same
       // holds for --closure below.
       return p.van_ekvivalencia = true, p.ekvivalencia = v, std::string();
     }},
    {"--closure", true, kMagyaraz | kEllenoriz,
     [](parancs& p, const std::string& v) {
       return p.van_lezaras = true, p.lezaras = v, std::string();
     }},
    {"--check", true, kMagyaraz | kEllenoriz,
     [](parancs& p, const std::string& v) { return p.valaszok = v, std::string(); }},
    {"--reveal", false, kMagyaraz | kEllenoriz,
     [](parancs& p, const std::string&) { return p.felfed = true, std::string(); }},
    {"--generate", false, kGyart, [](parancs&, const std::string&) { return std::string(); }},
    {"--gradebook", true, kOsztalyoz,
     [](parancs& p, const std::string& v) { return p.tanulok_mappa = v, std::string(); }},
    {"--seed", true, kGyart,
     [](parancs& p, const std::string& v) {
       // The number is read straight into the settings. Digits before a bad character may already
       // be stored, but the error returned ends the parsing.
       if (!szam_olvas(v, p.gyartas.kezdoertek)) return say(p, N_("{1} needs a number"), {"--seed"});
       return p.van_kezdoertek = true, std::string();
     }},
    {"--count", true, kGyart,
     [](parancs& p, const std::string& v) {
       std::uint64_t x = 0;
       // The limit of four digits lets 1000 through, and the comparisons refuse 0 and 1001.
       if (!szam_olvas(v, x, 4) || x == 0 || x > 1000)
         return say(p, N_("{1} needs a number from {2} to {3}"), {"--count", "1", "1000"});
       // Remembers that the count was given, whatever its value, because --format scorm insists on
       // an explicit one.
       p.van_db = true;
       return p.gyartas.db = static_cast<std::uint32_t>(x), std::string();
     }},
    {"--attributes", true, kGyart,
     [](parancs& p, const std::string& v) {
       return tartomany_ad(p, "--attributes", v, p.gyartas.attributumok);
     }},
    {"--schemas", true, kGyart,
     [](parancs& p, const std::string& v) {
       return tartomany_ad(p, "--schemas", v, p.gyartas.semak);
     }},
    {"--dependencies", true, kGyart,
     [](parancs& p, const std::string& v) {
       return tartomany_ad(p, "--dependencies", v, p.gyartas.fuggosegek);
     }},
    {"--want", true, kGyart,
     [](parancs& p, const std::string& v) {
       std::string hibas;  // faulty
       // On failure hibas holds the part of the list that the message names.
       if (!lossless::kivansagok_olvas(v, p.gyartas.kivansagok, hibas))
         return say(p, N_("unknown want {1}"), {hibas});
       return std::string();
     }},
    {"--names", true, kGyart,
     [](parancs& p, const std::string& v) {
       if (v != "letters" && v != "words")
         return say(p, N_("{1} needs {2} or {3}"), {"--names", "letters", "words"});
       return p.gyartas.szavak = v == "words", std::string();
     }},
    {"--key", false, kGyart,
     [](parancs& p, const std::string&) { return p.megoldasok = true, std::string(); }},
    {"--out", true, kGyart,
     [](parancs& p, const std::string& v) {
       // An empty mappa stands for no --out at all, so an empty value would otherwise be lost
       // without a word.
       if (v.empty()) return say(p, N_("{1} needs a directory"), {"--out"});
       return p.mappa = v, std::string();
     }},
    {"--instance", true, kTablak | kEllenoriz,
     [](parancs& p, const std::string& v) { return p.tabla = v, std::string(); }},
    {"--armstrong", false, kTablak,
     [](parancs& p, const std::string&) { return p.van_armstrong = true, std::string(); }},
    {"--prove", true, kTablak,
     [](parancs& p, const std::string& v) {
       // tablak_egyutt recognises --prove by a cel that is not empty, so an empty one must stop
       // here.
       if (v.empty()) return say(p, N_("{1} needs a dependency"), {"--prove"});
       return p.cel = v, std::string();
     }},
    {"--proof", true, kTablak,
     [](parancs& p, const std::string& v) { return p.bizonyitas = v, std::string(); }},
    {"--questions", true, kGyart,
     [](parancs& p, const std::string& v) { return p.kivitel.fajtak = v, std::string(); }},
    {"--category", true, kGyart,
     [](parancs& p, const std::string& v) { return p.kivitel.kategoria = v, std::string(); }},
    {"--pass", true, kGyart,
     [](parancs& p, const std::string& v) { return p.kivitel.kuszob = v, std::string(); }},
    {"--title", true, kGyart,
     [](parancs& p, const std::string& v) { return p.cim = v, std::string(); }},
    {"--page", true, kGyart,
     [](parancs& p, const std::string& v) {
       if (v.empty()) return say(p, N_("{1} needs a value"), {"--page"});
       return p.weblap = v, p.van_weblap = true, std::string();
     }},
};

// The mode the arguments ask for (before any "--"), and the language of the
// last "--lang hu|en" there, so that every message is in it.
void elso_olvasas(int argc, char** argv, parancs& p) {  // first reading
  // The locale gives the starting language, which stays when no valid --lang follows.
  p.ny = helyi_nyelv();
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    // Wins over the other modes wherever it stands: each test below leaves the generator's mode
    // alone. The scan does not tell options from their values, so a value spelt like one of these
    // options also counts.
    if (std::strcmp(argv[i], "--generate") == 0) p.m = mod::gyart;
    if (std::strcmp(argv[i], "--check") == 0 && (p.m == mod::magyaraz || p.m == mod::peldany))
      p.m = mod::ellenoriz;  // with --instance, the table its answers are judged on
    // Leaves --check in charge, so "--check A --instance T" and "--instance T --check A" both end
    // as a check with a table.
    if (p.m != mod::gyart && p.m != mod::ellenoriz && std::strcmp(argv[i], "--instance") == 0)
      p.m = mod::peldany;
    // Takes over from any mode but the generator's, as --prove and --gradebook do, so the last of
    // these three wins. An option that does not belong to the winner is then refused in the second
    // pass.
    if (p.m != mod::gyart && std::strcmp(argv[i], "--armstrong") == 0) p.m = mod::armstrong;
    if (p.m != mod::gyart && std::strcmp(argv[i], "--prove") == 0) p.m = mod::bizonyit;
    if (std::strcmp(argv[i], "--gradebook") == 0 && p.m != mod::gyart) p.m = mod::osztalyoz;
    // A value other than hu or en is passed over here; nyelv_ad refuses it later, in the language
    // found so far.
    if (i + 1 < argc && std::strcmp(argv[i], "--lang") == 0 &&
        (std::strcmp(argv[i + 1], "hu") == 0 || std::strcmp(argv[i + 1], "en") == 0))
      p.ny = argv[i + 1][0] == 'h' ? lossless::kMagyar : lossless::kAngol;
  }
  p.gyartas.ny = p.ny;
}

// Matches whole names, so neither a shortened option nor "--seed=5" is found. Returns null when
// there is no row.
const opcio* keres(const std::string& nev) {  // find
  for (const opcio& o : kOpciok)
    if (nev == o.nev) return &o;
  return nullptr;
}

// The table modes' options together.
std::string tablak_egyutt(const parancs& p, int bemenetek) {  // the table modes together
  // Each term is 0 or 1 and the sum must be exactly 1: --armstrong with --prove gives 0 + 1 + 1 =
  // 2. A --instance with an empty value gives 0 and gets the same message.
  if (!p.tabla.empty() + p.van_armstrong + !p.cel.empty() != 1)
    return lossless::ford(p.ny, N_("--instance, --armstrong and --prove do not go together"));
  // --instance can do without an input file; the other two need exactly one.
  if (bemenetek > 1 || (bemenetek == 0 && p.m != mod::peldany))
    return lossless::ford(p.ny, bemenetek == 0 ? N_("no input file") : N_("more than one input file"));
  if (p.m == mod::peldany && p.forma == "csv")
    return say(p, N_("{1} writes text, JSON or LaTeX"), {"--instance"});
  // --proof is known in all three table modes, so that this message can say what it lacks instead
  // of calling it unknown.
  if (!p.bizonyitas.empty() && p.m != mod::bizonyit) return say(p, N_("{1} needs {2}"), {"--proof", "--prove"});
  return "";
}

// What the options say together, once all are read.
std::string egyutt(const parancs& p, int bemenetek) {  // together
  // The table modes leave first, because csv is allowed to some of them and the next test refuses
  // it for all the rest.
  if ((1u << static_cast<unsigned>(p.m)) & kTablak) return tablak_egyutt(p, bemenetek);
  if (p.forma == "csv") return say(p, N_("{1} writes a table: with {2}, {3} or {4} only"),
                                   {"--format csv", "--armstrong", "--prove", "--implies"});
  if (p.m == mod::gyart && lossless::kivitel_forma(p.forma)) {
    if (p.megoldasok) return say(p, N_("{1} needs {2}"), {"--key", "--format latex"});
    // moodle may go to standard output; the other export forms need a file to write to.
    if (p.forma != "moodle" && p.mappa.empty())
      return say(p, N_("{1} needs {2}"), {"--format " + p.forma, "--out FILE"});
    // SCORM needs both the count and the page spelt out, so the flags are tested, not the values,
    // which may be defaults.
    if (p.forma == "scorm" && !p.van_db)
      return say(p, N_("{1} needs {2}"), {"--format scorm", "--count K"});
    if (p.forma == "scorm" && !p.van_weblap)
      return say(p, N_("{1} needs {2}"), {"--format scorm", "--page lossless.html"});
    // p is const and its export settings lack the final form and language until now, so a
    // completed copy is what kivitel_hiba judges.
    lossless::kivitel_beallitas k = p.kivitel;
    k.forma = p.forma, k.ny = p.ny;
    return lossless::kivitel_hiba(k);
  }
  // From here on the generator's form is not one of the export's, since those have returned above.
  if (p.m == mod::gyart) {
    if (p.megoldasok && p.forma != "latex") return say(p, N_("{1} needs {2}"), {"--key", "--format latex"});
    if (!p.mappa.empty() && p.forma != "text") return say(p, N_("{1} writes text files only"), {"--out"});
    if (!p.cim.empty() && p.forma != "latex") return say(p, N_("{1} needs {2}"), {"--title", "--format latex"});
    // The other use of --page, with scorm, has already returned above, so links is the one form
    // left that takes it.
    if (p.van_weblap && p.forma != "links") return say(p, N_("{1} needs {2}"), {"--page", "--format links"});
    if (p.kivitel.fajtak.empty()) return "";
    // The sheet's kinds are the export's, read by its one reader.
    if (p.forma != "latex") return say(p, N_("{1} needs {2}"), {"--questions", "--format latex"});
    // Only the language is filled in: latex is not an export form, so there is no form to hand
    // over.
    lossless::kivitel_beallitas k = p.kivitel;
    k.ny = p.ny;
    return lossless::kivitel_hiba(k);
  }
  // Explaining, checking and the gradebook all need exactly one input file.
  if (bemenetek != 1)
    return lossless::ford(p.ny, bemenetek == 0 ? N_("no input file") : N_("more than one input file"));
  // --reveal is a known option in this mode just so that its absence of --check can be told.
  if (p.m == mod::magyaraz)
    return p.felfed ? say(p, N_("{1} needs {2}"), {"--reveal", "--check"}) : "";
  // The gradebook has one form, so any --format but text is refused; csv was already turned away
  // above with the message about tables.
  if (p.m == mod::osztalyoz)
    return p.forma != "text" ? say(p, N_("{1} writes CSV"), {"--gradebook"}) : "";
  // Only --check is left here. The options refused below share their rows with the explaining
  // mode, so they are read without complaint and the clash is named here.
  if (p.forma == "latex") return say(p, N_("{1} writes text or JSON"), {"--check"});
  if (!p.kovetkezmeny.empty())
    return say(p, N_("{1} and {2} do not go together"), {"--check", "--implies"});
  if (p.van_lezaras)
    return say(p, N_("{1} and {2} do not go together"), {"--check", "--closure"});
  if (p.van_ekvivalencia)
    return say(p, N_("{1} and {2} do not go together"), {"--check", "--equivalent"});
  return "";
}

}  // namespace

// The first variable that is set and not empty decides, and its first two letters are compared:
// "hu_HU.UTF-8" gives Hungarian. With LC_ALL=C a Hungarian LANG is not reached, and the answer is
// English.
lossless::nyelv helyi_nyelv() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return std::strncmp(value, "hu", 2) == 0 ? lossless::kMagyar : lossless::kAngol;
  }
  return lossless::kAngol;
}

// Returns tovabb when p is ready to run, hiba with the reason in uzenet, or sugo or verzio as soon
// as one is met. p.m and p.ny are set in each case, so the caller can choose the right help or
// usage text. Reading stops at the first error, so an error before --help wins over it.
olvasas parancs_olvas(int argc, char** argv, parancs& p, std::string& uzenet) {
  elso_olvasas(argc, argv, p);
  // Taken once, before the loop; p.m does not change until all arguments are read.
  const unsigned bit = 1u << static_cast<unsigned>(p.m);
  const char* mod_opcio = p.m == mod::gyart ? "--generate" : nullptr;  // the mode's own option
  bool vege = false;  // options done: "--" was read
  int bemenetek = 0;  // inputs
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A lone "-" counts as an input, and so does everything after "--", which lets a file name
    // begin with a dash.
    const bool opcio_e = !vege && a.size() > 1 && a[0] == '-';  // an option
    // The generator takes no input files, so "--" ends nothing there: it falls through to the
    // lookup and is reported as unknown.
    if (opcio_e && a == "--" && p.m != mod::gyart) {
      vege = true;
      continue;
    }
    if (opcio_e && a == "--help") return olvasas::sugo;
    if (opcio_e && a == "--version" && p.m != mod::gyart) return olvasas::verzio;
    // With --generate a word without a dash is looked up too, and so ends as an unknown option
    // instead of an input.
    const opcio* o = opcio_e || p.m == mod::gyart ? keres(a) : nullptr;
    if (!opcio_e && p.m != mod::gyart) {
      // A second input overwrites the first, but the count goes up, and egyutt refuses more than
      // one.
      p.bemenet = a;
      ++bemenetek;
      continue;
    }
    // An option of another mode is treated like one that does not exist: --seed without --generate
    // is unknown.
    if (o == nullptr || (o->modok & bit) == 0) {
      uzenet = mod_opcio ? say(p, N_("unknown option {1} with {2}"), {a, mod_opcio})
                         : say(p, N_("unknown option {1}"), {a});
      return olvasas::hiba;
    }
    if (o->ertekes && i + 1 >= argc) {
      uzenet = say(p, N_("{1} needs a value"), {a});
      return olvasas::hiba;
    }
    // The next argument is the value even when it looks like an option: "--closure --json" asks
    // for the closure of "--json". The setter's answer goes straight into uzenet, where empty
    // means success.
    uzenet = o->beallit(p, o->ertekes ? argv[++i] : "");
    if (!uzenet.empty()) return olvasas::hiba;
  }
  // --implies X->Y --format csv: the counterexample as a table, which the
  // proof mode writes.
  if (p.m == mod::magyaraz && p.forma == "csv" && !p.kovetkezmeny.empty())
    p.m = mod::bizonyit, p.cel = p.kovetkezmeny, p.kovetkezmeny.clear();
  // Comes after the possible change of mode above, so that the table modes' rules are the ones
  // applied to a csv counterexample.
  uzenet = egyutt(p, bemenetek);
  return uzenet.empty() ? olvasas::tovabb : olvasas::hiba;
}

// Starts without the word "Usage:", because main writes that before it in the chosen language. The
// texts are literals, so the pointer stays valid and nobody frees it.
const char* hasznalat(mod m) {
  switch (m) {
    case mod::gyart:
      return "lossless-explain --generate [--seed N] [--count K] [--attributes A..B]\n"
             "         [--schemas A..B] [--dependencies A..B] [--want P,...] [--names letters|words]\n"
             "         [--format text|json|latex|links] [--key] [--title TEXT] [--page URL]\n"
             "         [--out DIR] [--lang hu|en]\n"
             "         [--format moodle|qti|scorm] [--questions K,...] [--category PATH]\n"
             "         [--page FILE] [--pass P] [--out FILE]\n";
    case mod::ellenoriz:
      return "lossless-explain --check ANSWERS [--instance TABLE] [--reveal] [--json] [--lang hu|en] INPUT\n";
    case mod::osztalyoz:
      return "lossless-explain --gradebook CLASS_DIR [--lang hu|en] INPUT\n";
    // These three share one text, since they are alternatives to each other.
    case mod::peldany:
    case mod::armstrong:
    case mod::bizonyit:
      return "lossless-explain --instance TABLE [--format text|json|latex] [--lang hu|en] [INPUT]\n"
             "       lossless-explain --armstrong [--format text|json|csv|latex] [--lang hu|en] INPUT\n"
             "       lossless-explain --prove DEP [--proof FILE] [--format text|json|csv|latex]\n"
             "                        [--lang hu|en] INPUT\n";
    // Leaves the switch for the text below. With no default case, a compiler that checks switches
    // over an enum can point out a mode that was added and not handled.
    case mod::magyaraz:
      break;
  }
  return "lossless-explain [--format text|json|latex] [--implies DEP] [--closure X] "
         "[--equivalent DEPS] [--lang hu|en] INPUT\n";
}

// Carries its own "Usage:", unlike hasznalat, because main prints this text alone. An option added
// to kOpciok has to be described here and in hasznalat by hand; nothing ties the texts to the
// table.
const char* sugo(mod m) {
  // The same test by bit as in egyutt, so a mode added to kTablak gets this help too.
  if ((1u << static_cast<unsigned>(m)) & kTablak)
    return "Usage: lossless-explain --instance TABLE [--format text|json|latex] [--lang hu|en] [INPUT]\n"
           "       lossless-explain --armstrong [--format text|json|csv|latex] [--lang hu|en] INPUT\n"
           "       lossless-explain --prove DEP [--proof FILE] [--format text|json|csv|latex]\n"
           "                        [--lang hu|en] INPUT\n"
           "Tables of values and proofs by Armstrong's axioms.\n"
           "\n"
           "  --instance TABLE  test INPUT's dependencies in TABLE (CSV, or tab-separated\n"
           "                    when it ends in .tsv; its header names INPUT's columns),\n"
           "                    with two violating rows by their lines; then every minimal\n"
           "                    functional dependency and the minimal keys of TABLE\n"
           "  --armstrong       a table in which exactly the functional dependencies that\n"
           "                    INPUT implies hold\n"
           "  --prove DEP       a proof of DEP (X->Y) by Armstrong's axioms, or, when it\n"
           "                    does not follow, two rows that show it (csv: those rows)\n"
           "  --proof FILE      with --prove, check the proof in FILE instead, one step a\n"
           "                    line: \"N. X->Y rule premises\"; exit status 1 when wrong\n"
           "  --format FORM     text, json, csv (a table) or latex\n"
           "  --lang LANG       hu or en; by default from the locale\n";
  if (m == mod::gyart)
    return "Usage: lossless-explain --generate [--seed N] [--count K] [--attributes A..B]\n"
           "         [--schemas A..B] [--dependencies A..B] [--want P,...] [--names letters|words]\n"
           "         [--format text|json|latex|links] [--key] [--title TEXT] [--page URL]\n"
           "         [--out DIR] [--lang hu|en]\n"
           "         [--format moodle|qti|scorm] [--questions K,...] [--category PATH]\n"
           "         [--page FILE] [--pass P] [--out FILE]\n"
           "Makes decomposition exercises in the input format, each checked by the\n"
           "explainer's engines to have every property asked for.\n"
           "\n"
           "  --seed N             which exercises (default: from the clock, shown on\n"
           "                       standard error); exercise k uses seed N+k-1\n"
           "  --count K            how many exercises (default 1)\n"
           "  --attributes A..B    attributes of the whole schema (default 5..7)\n"
           "  --schemas A..B       sub-schemas (default 2..4)\n"
           "  --dependencies A..B  dependency lines (default 3..6)\n"
           "  --want P,...         lossless, lossy, preserving, not-preserving, bcnf, 3nf,\n"
           "                       2nf, 1nf, keys=N, mvd; beside the decomposition:\n"
           "                       instance (a table to check and search), armstrong\n"
           "                       (an Armstrong relation to give), proof or proof=A..B\n"
           "                       (a goal to prove in A..B lines, default 3..8)\n"
           "  --names FORM         letters (A, B, ...) or words of the language\n"
           "  --format FORM        text, json, latex (a sheet to hand out: each exercise\n"
           "                       with a neutral code, never its seed) or links (one\n"
           "                       link a line, each opening the page in practise mode\n"
           "                       on one exercise); for a learning platform moodle\n"
           "                       (Moodle XML), qti (a QTI 2.1 package, with --out) or\n"
           "                       scorm (SCORM 1.2: the page in practise mode, with --out,\n"
           "                       --count and --page)\n"
           "  --key                with latex: the answer key (codes and seeds) instead\n"
           "                       of the sheet\n"
           "  --title TEXT         with latex: the title line of the sheet and the key\n"
           "  --out DIR            one text file per exercise (exercise-01.txt, ...); with\n"
           "                       moodle, qti or scorm the file to write\n"
           "  --questions K,...    with moodle, qti or latex: the kinds asked, of lossless,\n"
           "                       preserves, keys, form, violation, cover, 3nf, bcnf (the\n"
           "                       default of moodle and qti), superkey, key-count,\n"
           "                       superkeys, lost, in-3nf, in-bcnf, which-lossless,\n"
           "                       satisfies, table-holds (with a table: --want\n"
           "                       instance), implies, proof-rule (with --want\n"
           "                       proof); without it latex asks its usual six\n"
           "  --category PATH      Moodle's category, one per kind below it\n"
           "                       (default $course$/lossless)\n"
           "  --page URL|FILE      with links: the page's address (default lossless.html);\n"
           "                       with scorm: the page built for the browser\n"
           "  --pass P             with scorm: the per cent that passes (default 60)\n"
           "  --lang LANG          hu or en; by default from the locale\n";
  // Explaining, --check and --gradebook share this text, which also points to the help of the
  // other modes.
  return "Usage: lossless-explain [--format text|json|latex] [--implies DEP] [--closure X]\n"
         "                        [--equivalent DEPS] [--lang hu|en] INPUT\n"
         "       lossless-explain --check ANSWERS [--instance TABLE] [--reveal] [--json]\n"
         "                        [--lang hu|en] INPUT\n"
         "       lossless-explain --gradebook CLASS_DIR [--lang hu|en] INPUT\n"
         "Explains the verdict of lossless on INPUT: warnings about likely slips, the\n"
         "tableau, the chase step by step, a witness row or a counterexample, and\n"
         "whether the dependencies are preserved. Lines written X->>Y are multivalued\n"
         "dependencies.\n"
         "\n"
         "  --format FORM  text (the default), json (one JSON object) or latex (a\n"
         "                 fragment for worksheets)\n"
         "  --json         the same as --format json\n"
         "  --implies DEP  also test whether the dependencies imply DEP (X->Y or X->>Y)\n"
         "  --closure X    also show the closure X+ step by step (names separated by\n"
         "                 commas, such as A,B)\n"
         "  --equivalent DEPS  also test whether the functional dependencies DEPS\n"
         "                 (X->Y separated by ;) are equivalent to the input's, both ways\n"
         "  --lang LANG    hu or en; by default from LC_ALL, LC_MESSAGES or LANG\n"
         "  --check ANSWERS  check a student's answers (one \"question: answer\" a line)\n"
         "                 against INPUT instead of explaining; text or json; exit status\n"
         "                 0 when every answer is correct, 1 when any is not\n"
         "  --reveal       with --check, add the expected answer to each wrong one\n"
         "  --instance TABLE  with --check, the table that satisfies, holds and\n"
         "                 instance keys are about\n"
         "  --gradebook CLASS_DIR  check every answer file in CLASS_DIR against INPUT\n"
         "                 and write the class's gradebook as CSV: a row per file with\n"
         "                 its points per question kind, its total and its unreadable\n"
         "                 lines; a file that cannot be checked gets its row with why\n"
         "  --generate     make exercises instead (lossless-explain --generate --help)\n"
         "  --instance, --armstrong, --prove  tables of values and proofs\n"
         "                 (lossless-explain --armstrong --help)\n"
         "  --help         show this help and exit\n"
         "  --version      show the version and exit\n";
}
