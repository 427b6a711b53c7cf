// The --generate command line of lossless-explain.
#include "gyartas_parancs.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "fajlsor.h"
#include "gyartas.h"
#include "gyartas_iras.h"
#include "veletlen.h"

namespace {

const char kHasznalat[] =  // usage
    "Usage: lossless-explain --generate [--seed N] [--count K] [--attributes A..B]\n"
    "         [--schemas A..B] [--dependencies A..B] [--want P,...] [--names letters|words]\n"
    "         [--format text|json|latex] [--key] [--out DIR] [--lang hu|en]\n";

const char kSugo[] =  // help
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
    "                       2nf, 1nf, keys=N, mvd\n"
    "  --names FORM         letters (A, B, ...) or words of the language\n"
    "  --format FORM        text, json or latex\n"
    "  --key                with latex: the answer key instead of the sheet\n"
    "  --out DIR            one text file per exercise (exercise-01.txt, ...)\n"
    "  --lang LANG          hu or en; by default from the locale\n";

struct parancs {                     // command
  lossless::gyartas_beallitas b;
  bool van_kezdoertek = false;              // has a seed
  std::string forma = "text";        // format
  bool megoldasok = false;           // solutions: the answer key
  std::string mappa;                 // folder: --out
};

int hiba(const std::string& uzenet) {  // error
  std::fprintf(stderr, "lossless-explain: %s\n%s", uzenet.c_str(), kHasznalat);
  return 2;
}

// A whole number of at most `jegyek` digits that fits 64 bits.
bool szam_olvas(const std::string& s, std::uint64_t& x, std::size_t jegyek = 20) {  // read a number
  if (s.empty() || s.size() > jegyek) return false;
  x = 0;
  for (char c : s) {
    const std::uint64_t d = static_cast<std::uint64_t>(c - '0');  // digit
    if (c < '0' || c > '9' || x > (~std::uint64_t{0} - d) / 10) return false;
    x = x * 10 + d;
  }
  return true;
}

bool tartomany_olvas(const std::string& s, lossless::tartomany& t) {  // read a range
  const std::size_t p = s.find("..");
  std::uint64_t a = 0, b = 0;
  if (p == std::string::npos) {
    if (!szam_olvas(s, a, 4)) return false;
    b = a;
  } else if (!szam_olvas(s.substr(0, p), a, 4) || !szam_olvas(s.substr(p + 2), b, 4)) {
    return false;
  }
  t = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)};
  return true;
}

// One option with its value; returns the empty string or the error.
std::string ertekes(parancs& p, const std::string& o, const std::string& v) {  // with a value
  std::uint64_t x = 0;
  if (o == "--seed") {
    if (!szam_olvas(v, x)) return "--seed needs a number";
    p.b.kezdoertek = x, p.van_kezdoertek = true;
  } else if (o == "--count") {
    if (!szam_olvas(v, x, 4) || x == 0 || x > 1000) return "--count needs a number from 1 to 1000";
    p.b.db = static_cast<std::uint32_t>(x);
  } else if (o == "--attributes" || o == "--schemas" || o == "--dependencies") {
    lossless::tartomany& t = o == "--attributes" ? p.b.attributumok
                             : o == "--schemas"  ? p.b.semak
                                                 : p.b.fuggosegek;
    if (!tartomany_olvas(v, t)) return o + " needs a range A..B";
  } else if (o == "--want") {
    std::string hibas;
    if (!lossless::kivansagok_olvas(v, p.b.kivansagok, hibas)) return "unknown want " + hibas;
  } else if (o == "--names") {
    if (v != "letters" && v != "words") return "--names needs letters or words";
    p.b.szavak = v == "words";
  } else if (o == "--format") {
    if (v != "text" && v != "json" && v != "latex") return "unknown format " + v;
    p.forma = v;
  } else if (o == "--lang") {
    if (v != "hu" && v != "en") return "unknown language " + v;
    p.b.ny = v == "hu" ? lossless::kMagyar : lossless::kAngol;
  } else {
    if (v.empty()) return "--out needs a directory";
    p.mappa = v;
  }
  return "";
}

std::string olvas(int argc, char** argv, parancs& p) {  // read the arguments
  static const char* const kErtekes[] = {"--seed",   "--count",  "--attributes", "--schemas",
                                         "--dependencies", "--want", "--names", "--format",
                                         "--lang", "--out"};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--generate") continue;
    if (a == "--help") return "--help";
    if (a == "--key") {
      p.megoldasok = true;
      continue;
    }
    bool ismert = false;  // known
    for (const char* o : kErtekes) ismert = ismert || a == o;
    if (!ismert) return "unknown option " + a + " with --generate";
    if (i + 1 >= argc) return a + " needs a value";
    if (std::string h = ertekes(p, a, argv[++i]); !h.empty()) return h;
  }
  if (p.megoldasok && p.forma != "latex") return "--key needs --format latex";
  if (!p.mappa.empty() && p.forma != "text") return "--out writes text files only";
  return "";
}

// The language the locale asks for, as the explanation takes it.
lossless::nyelv helyi_nyelv() {  // local language
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return std::strncmp(value, "hu", 2) == 0 ? lossless::kMagyar : lossless::kAngol;
  }
  return lossless::kAngol;
}

// Each exercise in its own file in `mappa`: exercise-01.txt, ..., all or
// none of them.
int fajlokba(const lossless::gyartas_eredmeny& e, const parancs& p) {  // into files
  const std::size_t szeles = std::max<std::size_t>(2, std::to_string(e.feladatok.size()).size());
  std::vector<lossless::irando> fajlok;  // files
  for (std::size_t i = 0; i < e.feladatok.size(); ++i) {
    std::string szam = std::to_string(i + 1);  // number
    szam.insert(0, szeles - szam.size(), '0');
    fajlok.push_back({"exercise-" + szam + ".txt", lossless::feladat_fajl(e.feladatok[i], i + 1, p.b.ny)});
  }
  std::string hibas;  // faulty
  if (lossless::fajlsort_ir(p.mappa, fajlok, hibas)) return 0;
  std::fprintf(stderr, "lossless-explain: %s: cannot write\n", hibas.c_str());
  return 2;
}

int kiir(const lossless::gyartas_eredmeny& e, const parancs& p) {  // write out
  if (!p.mappa.empty()) return fajlokba(e, p);
  if (p.forma == "json") {
    lossless::json_ki(e, std::cout);
    std::cout << '\n';
  } else if (p.forma == "latex") {
    lossless::latex_ki(e, std::cout, p.b.ny, p.megoldasok);
  } else {
    lossless::szoveg_ki(e, std::cout, p.b.ny);
  }
  std::cout.flush();
  if (!std::cout) {
    std::fprintf(stderr, "lossless-explain: standard output: %s\n", std::strerror(errno));
    return 2;
  }
  return 0;
}

}  // namespace

bool gyartas_kert(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
    if (std::strcmp(argv[i], "--generate") == 0) return true;
  return false;
}

int gyartas_parancs(int argc, char** argv) {
  parancs p;
  p.b.ny = helyi_nyelv();
  if (const std::string h = olvas(argc, argv, p); h == "--help") {
    std::fputs(kHasznalat, stdout);
    std::fputs(kSugo, stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
  } else if (!h.empty()) {
    return hiba(h);
  }
  if (!p.van_kezdoertek) {
    // The clock's ticks mixed, so that a coarse clock still gives all digits;
    // kept to nine digits, easy to copy.
    lossless::veletlen ora = lossless::uj_veletlen(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    p.b.kezdoertek = lossless::kovetkezo(ora) % 1000000000u;
    std::fprintf(stderr, "lossless-explain: seed %llu\n",
                 static_cast<unsigned long long>(p.b.kezdoertek));
  }
  try {
    const lossless::gyartas_eredmeny e = lossless::gyart(p.b);
    if (e.allapot != lossless::gyartas_allapot::kesz) {
      std::fprintf(stderr, "lossless-explain: %s\n", e.uzenet.c_str());
      return 2;
    }
    return kiir(e, p);
  } catch (const std::exception& x) {
    std::fprintf(stderr, "lossless-explain: internal error: %s\n", x.what());
    return 2;
  }
}
