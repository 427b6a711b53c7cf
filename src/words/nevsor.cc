// The names of a set joined by ", ", the empty set by its sign.
#include "nevsor.h"

namespace lossless {

namespace {

// Each set writer tests for the empty set itself and returns the bare sign, and the dependency
// writers build both sides from nevsor or nevsor_latex, so an empty side gets that sign too.
constexpr const char* kUresSzoveg = "\xE2\x88\x85";     // the empty set in text: ∅
constexpr const char* kUresLatex = "$\\emptyset$";      // in LaTeX

// Columns {0, 1} over names A, B, C give "A, B". Names go in unescaped, so LaTeX callers must pass
// protected ones; at() throws std::out_of_range for a column without a name.
std::string felsorol(const nev_lista& nevek, oszlop_szelet v) {  // list them
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + nevek.at(v[i]);
  return s;
}

}  // namespace

std::string nevsor(const nev_lista& nevek, oszlop_szelet v) {
  return v.empty() ? kUresSzoveg : felsorol(nevek, v);
}

std::string kapcsos(const nev_lista& nevek, oszlop_szelet v) {
  return v.empty() ? kUresSzoveg : "{" + felsorol(nevek, v) + "}";
}

std::string fugg_szoveg(const nev_lista& nevek, oszlop_szelet bal, oszlop_szelet jobb,
                        bool tobberteku) {
  // The spaces make the arrow a word of its own, which bekezdes needs to keep it off a line's
  // edge.
  return nevsor(nevek, bal) + (tobberteku ? " ->> " : " -> ") + nevsor(nevek, jobb);
}

std::string fugg_szoveg(const nev_lista& nevek, const fuggoseg& f) {
  return fugg_szoveg(nevek, f.bal, f.jobb, f.tobberteku);
}

std::string fugg_szoveg(const nev_lista& nevek, const ff& f) {
  return fugg_szoveg(nevek, f.bal, f.jobb);
}

std::string nevsor_latex(const nev_lista& nevek, oszlop_szelet v) {
  return v.empty() ? kUresLatex : felsorol(nevek, v);
}

std::string kapcsos_latex(const nev_lista& nevek, oszlop_szelet v) {
  // Unescaped braces would only group in LaTeX and print nothing.
  return v.empty() ? kUresLatex : "\\{" + felsorol(nevek, v) + "\\}";
}

std::string fugg_latex(const nev_lista& nevek, oszlop_szelet bal, oszlop_szelet jobb,
                       bool tobberteku) {
  // Each \! is a negative thin space, pulling the two arrows together into one double-headed sign.
  return nevsor_latex(nevek, bal) +
         (tobberteku ? " $\\rightarrow\\!\\!\\!\\rightarrow$ " : " $\\rightarrow$ ") +
         nevsor_latex(nevek, jobb);
}

std::string fugg_latex(const nev_lista& nevek, const fuggoseg& f) {
  return fugg_latex(nevek, f.bal, f.jobb, f.tobberteku);
}

std::string fugg_latex(const nev_lista& nevek, const ff& f) {
  // An ff carries no multivalued flag, so the default gives the single arrow.
  return fugg_latex(nevek, f.bal, f.jobb);
}

}  // namespace lossless
