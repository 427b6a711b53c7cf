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

#include "gyartas.h"
#include "gyartas_iras.h"
#include "kivitel.h"
#include "veletlen.h"

namespace {

// Reads the --generate arguments into a parancs, has the exercises made and writes them out.
// gyartas_parancs takes the language from the locale, lets olvas and ertekes fill in the options,
// draws a seed from the clock when none was given, and passes the result of gyart to kiir. The
// readers report through strings: empty means success, "--help" asks for the help, and other text
// is the error that hiba prints above this usage. Failures end in status 2.
const char kHasznalat[] =  // usage
    "Usage: lossless-explain --generate [--seed N] [--count K] [--attributes A..B]\n"
    "         [--schemas A..B] [--dependencies A..B] [--want P,...] [--names letters|words]\n"
    "         [--format text|json|latex] [--key] [--out DIR] [--lang hu|en]\n"
    "         [--format moodle|qti|scorm] [--questions K,...] [--category PATH]\n"
    "         [--pass P] [--out FILE]\n";

// Printed after kHasznalat when help is asked for; an error shows the usage alone.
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
    "  --format FORM        text, json or latex; for a learning platform moodle\n"
    "                       (Moodle XML), qti (QTI 2.1 package) or scorm (SCORM 1.2)\n"
    "  --key                with latex: the answer key instead of the sheet\n"
    "  --out DIR            one text file per exercise (exercise-01.txt, ...); with\n"
    "                       moodle, qti or scorm the file to write\n"
    "  --questions K,...    with moodle, qti, scorm: lossless, preserves, keys, form,\n"
    "                       violation, cover, 3nf, bcnf (the default), superkey,\n"
    "                       key-count, superkeys, lost\n"
    "  --category PATH      Moodle's category, one per kind below it\n"
    "                       (default $course$/lossless)\n"
    "  --pass P             with scorm: the per cent that passes (default 60)\n"
    "  --lang LANG          hu or en; by default from the locale\n";

// What the command line asked for. It starts with the defaults, and ertekes overwrites them one
// option at a time, so the last of a repeated option counts.
struct parancs {                     // command
  lossless::gyartas_beallitas b;
  bool van_kezdoertek = false;              // has a seed
  std::string forma = "text";        // format
  bool megoldasok = false;           // solutions: the answer key
  std::string mappa;                 // folder: --out
  lossless::kivitel_beallitas k;     // export: --questions, --category, --pass
};

// Returns the exit status as well as printing, so that a caller can end with return hiba(...).
int hiba(const std::string& uzenet) {  // error
  std::fprintf(stderr, "lossless-explain: %s\n%s", uzenet.c_str(), kHasznalat);
  return 2;
}

// A whole number of at most `jegyek` digits.
bool szam_olvas(const std::string& s, std::uint64_t& x, std::size_t jegyek = 19) {  // read a number
  // Nineteen digits stay below 10^19, which fits in 64 unsigned bits, so the sum below cannot
  // overflow at the default limit. A larger limit would need an overflow check.
  if (s.empty() || s.size() > jegyek) return false;
  x = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    x = x * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

// A single number stands for both ends: "4" gives 4..4, and "2..5" is cut at the dots into "2" and
// "5". "2.." is refused because its second half is empty. t is written only when both ends were
// read.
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
    // Four digits are enough for 1000 and keep the cast to 32 bits from losing anything; 0 and
    // 1001 are refused by the tests after it.
    if (!szam_olvas(v, x, 4) || x == 0 || x > 1000) return "--count needs a number from 1 to 1000";
    p.b.db = static_cast<std::uint32_t>(x);
  } else if (o == "--attributes" || o == "--schemas" || o == "--dependencies") {
    // t refers to the field inside p.b, so the range lands in the settings directly, and a value
    // that cannot be read leaves the field as it was.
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
    if (v != "text" && v != "json" && v != "latex" && !lossless::kivitel_forma(v))
      return "unknown format " + v;
    p.forma = v;
  } else if (o == "--lang") {
    if (v != "hu" && v != "en") return "unknown language " + v;
    p.b.ny = v == "hu" ? lossless::kMagyar : lossless::kAngol;
  } else if (o == "--questions") {
    p.k.fajtak = v;
  } else if (o == "--category") {
    p.k.kategoria = v;
  } else if (o == "--pass") {
    p.k.hatar = v;
  } else {
    // This is --out, by elimination: olvas passes on just the names in kErtekes. A name added to
    // that list without a branch of its own here would set the folder.
    p.mappa = v;
  }
  return "";
}

// Stops at the first error or at --help. Rules that tie options to each other wait until the loop
// is over, so that the order of the options does not matter.
std::string olvas(int argc, char** argv, parancs& p) {  // read the arguments
  static const char* const kErtekes[] = {"--seed",   "--count",  "--attributes", "--schemas",
                                         "--dependencies", "--want", "--names", "--format",
                                         "--lang", "--out", "--questions", "--category",
                                         "--pass"};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The mode is already chosen by the time this runs, so the word is skipped wherever it stands.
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
    // The next argument is taken as the value whatever it looks like: in "--out --key" the folder
    // is named "--key", and no answer key is asked for.
    if (std::string h = ertekes(p, a, argv[++i]); !h.empty()) return h;
  }
  if (p.megoldasok && p.forma != "latex") return "--key needs --format latex";
  if (lossless::kivitel_forma(p.forma)) {
    // The form and language are copied after the loop because --format and --lang may come in any
    // order; kivitel_hiba then judges the completed settings.
    p.k.forma = p.forma, p.k.ny = p.b.ny;
    // Of the export forms, moodle alone may go to standard output.
    if (p.forma != "moodle" && p.mappa.empty()) return "--format " + p.forma + " needs --out FILE";
    return lossless::kivitel_hiba(p.k);
  }
  if (!p.mappa.empty() && p.forma != "text") return "--out writes text files only";
  return "";
}

// The language the locale asks for, as the explanation takes it.
lossless::nyelv helyi_nyelv() {  // local language
  // The first variable that is set and not empty decides, even if a later one names Hungarian:
  // LC_ALL=C with LANG=hu_HU.UTF-8 gives English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return std::strncmp(value, "hu", 2) == 0 ? lossless::kMagyar : lossless::kAngol;
  }
  return lossless::kAngol;
}

// Each exercise in its own file in `mappa`: exercise-01.txt, ...
int fajlokba(const lossless::gyartas_eredmeny& e, const parancs& p) {  // into files
  std::error_code ec;
  // The result in ec is not looked at: a folder that could not be made shows when the first file
  // in it fails to open, and is reported there.
  std::filesystem::create_directories(p.mappa, ec);
  // The width is that of the largest number, but at least two, so that names sort in the
  // exercises' order: 9 exercises start at exercise-01.txt, 100 at exercise-001.txt.
  const std::size_t szeles = std::max<std::size_t>(2, std::to_string(e.feladatok.size()).size());
  for (std::size_t i = 0; i < e.feladatok.size(); ++i) {
    std::string szam = std::to_string(i + 1);  // number
    szam.insert(0, szeles - szam.size(), '0');
    const std::filesystem::path f = std::filesystem::path(p.mappa) / ("exercise-" + szam + ".txt");
    std::ofstream ki(f, std::ios::binary);
    ki << lossless::feladat_fajl(e.feladatok[i], i + 1, p.b.ny);
    // Closing first pushes the buffered bytes out, so the test below also sees a write that fails
    // late, as on a full disk.
    ki.close();
    if (!ki) {
      std::fprintf(stderr, "lossless-explain: %s: cannot write\n", f.string().c_str());
      // The run ends at the first file that fails; the files written before it stay in the folder.
      return 2;
    }
  }
  return 0;
}

// The export's file, to --out (made whole in memory first, so that a
// failed run writes nothing).
int kivitel_fajlba(const std::string& tartalom, const parancs& p) {  // export into a file
  std::ofstream ki(std::filesystem::path(p.mappa), std::ios::binary);
  ki << tartalom;
  // Closed before the test for the same reason as in fajlokba.
  ki.close();
  if (!ki) {
    std::fprintf(stderr, "lossless-explain: %s: cannot write\n", p.mappa.c_str());
    return 2;
  }
  return 0;
}

int kiir(const lossless::gyartas_eredmeny& e, const parancs& p) {  // write out
  // The export forms come first because with them --out names one file; for text it names a
  // folder, which the next branch handles.
  if (lossless::kivitel_forma(p.forma)) {
    const std::string tartalom = lossless::kivitel(e, p.k);  // contents
    if (!p.mappa.empty()) return kivitel_fajlba(tartalom, p);
    std::cout << tartalom;
  } else if (!p.mappa.empty()) {
    return fajlokba(e, p);
  } else if (p.forma == "json") {
    lossless::json_ki(e, std::cout);
    std::cout << '\n';
  } else if (p.forma == "latex") {
    lossless::latex_ki(e, std::cout, p.b.ny, p.megoldasok);
  } else {
    lossless::szoveg_ki(e, std::cout, p.b.ny);
  }
  // Output may still sit in the buffer, so a failure can be seen only after the flush.
  std::cout.flush();
  if (!std::cout) {
    std::fprintf(stderr, "lossless-explain: standard output: %s\n", std::strerror(errno));
    return 2;
  }
  return 0;
}

}  // namespace

// Looks at whole arguments and skips the program's name. A value spelt "--generate" counts as
// well, since options and values are not told apart here.
bool gyartas_kert(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
    if (std::strcmp(argv[i], "--generate") == 0) return true;
  return false;
}

int gyartas_parancs(int argc, char** argv) {
  parancs p;
  // Set before the arguments are read, so that --lang can replace it.
  p.b.ny = helyi_nyelv();
  if (const std::string h = olvas(argc, argv, p); h == "--help") {
    std::fputs(kHasznalat, stdout);
    std::fputs(kSugo, stdout);
    // The help counts as done only if it was really written: a closed or full output gives 2.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
  } else if (!h.empty()) {
    return hiba(h);
  }
  if (!p.van_kezdoertek) {
    // The clock's ticks mixed, so that a coarse clock still gives all digits;
    // kept to nine digits, easy to copy.
    lossless::veletlen ora = lossless::uj_veletlen(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    // The remainder lies in 0..999999999. It is shown so that the same exercises can be made again
    // with --seed.
    p.b.kezdoertek = lossless::kovetkezo(ora) % 1000000000u;
    std::fprintf(stderr, "lossless-explain: seed %llu\n",
                 static_cast<unsigned long long>(p.b.kezdoertek));
  }
  // Covers both the making and the writing, so an exception from either becomes a message and
  // status 2.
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
