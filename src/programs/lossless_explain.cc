// The lossless-explain command: explains the verdict of lossless on one input
// file, as text, as JSON or as a LaTeX fragment, in English or Hungarian.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>

#include "explain.h"
#include "explain_output.h"
#include "valasz_futtat.h"
#include "gyartas_parancs.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef __MINGW32__
// Let the C run time expand * and ? in the arguments, as for lossless.
int _dowildcard = -1;
#endif

#ifndef LOSSLESS_VERSION
#define LOSSLESS_VERSION "unknown"
#endif

namespace {

const char kUsage[] =
    "Usage: lossless-explain [--format text|json|latex] [--implies DEP] [--closure X]\n"
    "                        [--lang hu|en] INPUT\n"
    "       lossless-explain --check ANSWERS [--reveal] [--json] [--lang hu|en] INPUT\n"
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
    "  --lang LANG    hu or en; by default from LC_ALL, LC_MESSAGES or LANG\n"
    "  --check ANSWERS  check a student's answers (one \"question: answer\" a line)\n"
    "                 against INPUT instead of explaining; text or json; exit status\n"
    "                 0 when every answer is correct, 1 when any is not\n"
    "  --reveal       with --check, add the expected answer to each wrong one\n"
    "  --generate     make exercises instead (lossless-explain --generate --help)\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n";

struct options {
  std::string format = "text";
  lossless::nyelv lang = lossless::kAngol;
  std::string implies, input;
  bool has_closure = false;
  std::string closure;
  int inputs = 0;
  bool check = false;        // --check given
  valasz_beallitas answers;  // its answers file and settings
};

// The language of the program's own messages on standard error: --lang when
// given (looked for before anything else is read), else the locale's.
lossless::nyelv g_lang = lossless::kAngol;

std::string say(lossless::forditando message, std::initializer_list<std::string_view> values) {
  return lossless::formaz(g_lang, message, values);
}

int usage_error(const std::string& message) {
  std::fprintf(stderr,
               "lossless-explain: %s\n%s lossless-explain [--format text|json|latex] "
               "[--implies DEP] [--closure X] [--lang hu|en] INPUT\n",
               message.c_str(), lossless::ford(g_lang, N_("Usage:")));
  return 2;
}

// The language the locale asks for: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides; Hungarian when it starts "hu".
lossless::nyelv locale_language() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return std::strncmp(value, "hu", 2) == 0 ? lossless::kMagyar : lossless::kAngol;
  }
  return lossless::kAngol;
}

// --check and --reveal against the other options; -1 to go on.
int check_options(options& o) {
  if (!o.check) return o.answers.felfed ? usage_error(say(N_("{1} needs {2}"), {"--reveal", "--check"})) : -1;
  if (o.format == "latex") return usage_error(say(N_("{1} writes text or JSON"), {"--check"}));
  if (!o.implies.empty()) return usage_error(say(N_("{1} and {2} do not go together"), {"--check", "--implies"}));
  o.answers.json = o.format == "json";
  o.answers.ny = o.lang;
  return -1;
}

// The language asked for by the last "--lang hu|en" before "--", if any.
void early_language(int argc, char** argv) {
  g_lang = locale_language();
  for (int i = 1; i + 1 < argc && std::strcmp(argv[i], "--") != 0; ++i)
    if (std::strcmp(argv[i], "--lang") == 0 && (std::strcmp(argv[i + 1], "hu") == 0 ||
                                                std::strcmp(argv[i + 1], "en") == 0))
      g_lang = argv[i + 1][0] == 'h' ? lossless::kMagyar : lossless::kAngol;
}

// Parses the arguments; returns -1 to go on, or the exit status.
int parse(int argc, char** argv, options& o) {
  early_language(argc, argv);
  o.lang = g_lang;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool option = !options_done && arg.size() > 1 && arg[0] == '-';
    if (!option) {
      o.input = arg;
      ++o.inputs;
    } else if (arg == "--") {
      options_done = true;
    } else if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    } else if (arg == "--version") {
      std::printf("lossless-explain %s\n", LOSSLESS_VERSION);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    } else if (arg == "--json") {
      o.format = "json";
    } else if (arg == "--reveal") {
      o.answers.felfed = true;
    } else if (arg == "--check" && i + 1 < argc) {
      o.check = true;
      o.answers.fajl = argv[++i];
    } else if ((arg == "--implies" || arg == "--lang" || arg == "--format" ||
                arg == "--check" || arg == "--closure") &&
               i + 1 >= argc) {
      return usage_error(say(N_("{1} needs a value"), {arg}));
    } else if (arg == "--implies") {
      o.implies = argv[++i];
      if (o.implies.empty()) return usage_error(say(N_("{1} needs a dependency"), {arg}));
    } else if (arg == "--closure") {
      o.has_closure = true;
      o.closure = argv[++i];
    } else if (arg == "--format") {
      o.format = argv[++i];
      if (o.format != "text" && o.format != "json" && o.format != "latex")
        return usage_error(say(N_("unknown format {1}"), {o.format}));
    } else if (arg == "--lang") {
      const std::string lang = argv[++i];
      if (lang != "hu" && lang != "en")
        return usage_error(say(N_("unknown language {1}"), {lang}));
      o.lang = lang == "hu" ? lossless::kMagyar : lossless::kAngol;
    } else {
      return usage_error(say(N_("unknown option {1}"), {arg}));
    }
  }
  if (o.inputs != 1)
    return usage_error(lossless::ford(
        g_lang, o.inputs == 0 ? N_("no input file") : N_("more than one input file")));
  return check_options(o);
}

// A large explanation builds and frees big blocks one after another (the
// tableau, the model, the analyses' lists). glibc maps each such block from
// the system afresh and returns it when freed, so every one faults its pages
// in again: on a million short lines that was a quarter of the run. Kept in
// the heap instead, they are reused.
void kupac_ujrahasznal() {  // reuse the heap
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  kupac_ujrahasznal();
  if (gyartas_kert(argc, argv)) return gyartas_parancs(argc, argv);
  options o;
  if (const int status = parse(argc, argv, o); status >= 0) return status;
  std::error_code ec;
  errno = 0;
  std::ifstream input;
  if (std::filesystem::is_directory(o.input, ec))
    errno = EISDIR;
  else
    input.open(o.input, std::ios::binary);
  if (!input.is_open()) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", o.input.c_str(),
                 std::strerror(errno != 0 ? errno : ENOENT));
    return 2;
  }
  std::ios::sync_with_stdio(false);
  try {
    if (o.check) return valaszok_futtat(o.answers, input, o.input);
    lossless::beallitasok settings;
    settings.kovetkezmeny = o.implies;
    settings.van_lezaras = o.has_closure;
    settings.lezaras = o.closure;
    const lossless::magyarazat m = lossless::magyaraz(input, settings);
    if (input.bad()) {
      std::fprintf(stderr, "lossless-explain: %s: %s\n", o.input.c_str(),
                   std::strerror(EIO));
      return 2;
    }
    if (o.format == "json") {
      lossless::json_forma(m, std::cout, o.lang);
      std::cout << '\n';
    } else if (o.format == "latex") {
      lossless::latex_forma(m, std::cout, o.lang);
    } else {
      lossless::szoveg_forma(m, std::cout, o.lang);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", o.input.c_str(),
                 say(N_("internal error: {1}"), {e.what()}).c_str());
    return 2;
  }
  std::cout.flush();
  if (!std::cout) {
    std::fprintf(stderr, "lossless-explain: %s: %s\n", lossless::ford(g_lang, N_("standard output")),
                 std::strerror(errno));
    return 2;
  }
  return 0;
}
