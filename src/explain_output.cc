// The explanation written out: as one JSON object, and as English text.
#include <algorithm>
#include <string>

#include "explain.h"

namespace lossless {

namespace {

// The length of the UTF-8 sequence at s[i], or 0 when none starts there
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t utf8_hossz(const std::string& s, std::size_t i) {  // UTF-8 length
  // Where char is signed, bytes from 0x80 up would be negative and fail the range tests below;
  // hence the cast.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    // After E0 a second byte below A0 would encode a code point that fits in two bytes; after ED
    // one above 9F would give a surrogate (ED A0 80 is U+D800).
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    // The same for four bytes: F0 needs at least 90 to reach U+10000, and F4 at most 8F, since F4
    // 8F BF BF is U+10FFFF.
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads of the later bytes: "\xE2\x86" asks for 3 bytes but has 2, and
  // gives 0.
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return n;
}

bool ervenyes_utf8(const std::string& s) {  // valid UTF-8
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8_hossz(s, i);
    // Besides marking the text invalid, this return keeps the loop from standing still on a length
    // of 0. The empty string passes.
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// Characters on screen, roughly: code points of valid UTF-8.
std::size_t szelesseg(const std::string& s) {  // width
  std::size_t w = 0;
  // Continuation bytes have the form 10xxxxxx and are not counted, so "é" (C3 A9) adds 1, not 2.
  // Wide and combining characters count as 1 too.
  for (unsigned char c : s) w += (c & 0xC0) != 0x80;
  return w;
}

// `text` (UTF-8) as a JSON string literal, appended to `out`.
void json_szoveg(std::string& out, const std::string& text) {  // JSON string
  // Bytes from 0x80 up are copied unchanged, so the result is valid JSON only if `text` is valid
  // UTF-8; column names therefore go through megjelenit first.
  out += '"';
  std::size_t kesz = 0;  // bytes of `text` already written
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Ordinary bytes are only passed over here and copied in one run when an escape or the end is
    // reached. For a"b the quote at i = 1 writes a, then \", and sets kesz to 2; the last append
    // writes b.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, kesz, i - kesz);
    kesz = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default: {
        static const char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
  }
  out.append(text, kesz, std::string::npos);
  out += '"';
}

void json_szam(std::string& out, long long x) { out += std::to_string(x); }  // JSON number

// The output is written straight into one string, keys in their fixed
// order; each column's name is escaped once and then copied where used.
void json_nevek(std::string& out, const std::vector<std::string>& oszlop_json,
                const std::vector<std::size_t>& v) {  // JSON name list
  out += '[';
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) out += ',';
    // `v` holds column indexes, which must be below oszlop_json.size(). Their order and repeats
    // are kept, so a name written twice in a sub-schema appears twice.
    out += oszlop_json[v[i]];
  }
  out += ']';
}

void json_tabla(std::string& out, const tablazat& t) {  // JSON table
  out += '[';
  for (std::size_t r = 0; r < t.size(); ++r) {
    out += r ? ",[" : "[";
    for (std::size_t c = 0; c < t[r].size(); ++c) {
      if (c) out += ',';
      json_szoveg(out, jel_szoveg(t[r][c], c));
    }
    out += ']';
  }
  out += ']';
}

// ---- text ---------------------------------------------------------------

const char kVerdikt[] = "vesztes\xC3\xA9gmentes";  // "veszteségmentes" in UTF-8

// An empty name is legal in the input and is shown as a pair of quotes; otherwise a list would
// have an unexplained gap.
std::string nev(const magyarazat& m, std::size_t c) {  // a column's name for text
  const std::string& n = m.oszlopok[c];
  return n.empty() ? std::string("\"\"") : megjelenit(n);
}

std::string nevsor(const magyarazat& m, const std::vector<std::size_t>& v) {  // name list
  if (v.empty()) return "(nothing)";
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + nev(m, v[i]);
  return s;
}

std::string fugg_szoveg(const magyarazat& m, const fuggoseg& f) {  // dependency text
  return nevsor(m, f.bal) + " -> " + nevsor(m, f.jobb);
}

// The dependency read from line `sor` (the list is in line order).
const fuggoseg& fugg_soron(const magyarazat& m, int sor) {  // dependency on a line
  // The result is dereferenced without a test against end(), so `sor` must be the line of a listed
  // dependency. Steps and unpreserved dependencies refer to theirs by line, which is what the
  // callers pass.
  return *std::lower_bound(m.fuggosegek.begin(), m.fuggosegek.end(), sor,
                           [](const fuggoseg& f, int s) { return f.sor < s; });
}

// Symbols with the compact subscripts (b13) while rows and columns stay
// below ten, otherwise with a dot between them (b1.13).
std::string jel_rovid(const magyarazat& m, jel j, std::size_t c) {  // short symbol
  // With ten or more rows or columns the compact form would be ambiguous: b111 could be row 1,
  // column 11 or row 11, column 1. An "a" symbol carries the column number alone and needs no dot.
  const bool tomor = m.reszsemak.size() < 10 && m.oszlopok.size() < 10;
  if (j == 0 || !tomor) return jel_szoveg(j, c);
  return "b" + std::to_string(j) + std::to_string(c + 1);
}

// Works in two passes: first each column's width from its name and all its symbols, then the
// padded lines. Every row of `t` must have a symbol for each column of `m`.
void tabla_szoveg(std::string& out, const magyarazat& m, const tablazat& t) {
  const std::size_t c_db = m.oszlopok.size();
  std::vector<std::size_t> w(c_db);
  for (std::size_t c = 0; c < c_db; ++c) {
    w[c] = szelesseg(nev(m, c));
    // Symbols are ASCII, so their size in bytes is their width; names may not be, and are measured
    // by szelesseg.
    for (const std::vector<jel>& row : t) w[c] = std::max(w[c], jel_rovid(m, row[c], c).size());
  }
  // "row " takes 4 characters, and the last row's number is the longest: 12 rows give a width of
  // 6.
  const std::size_t rw = std::to_string(t.size()).size() + 4;
  auto pad = [&](const std::string& s, std::size_t width) {
    // Pads on the left by characters rather than bytes, so accented names stay aligned. The test
    // avoids unsigned wraparound when the text is wider than the field; such text is not cut.
    const std::size_t n = szelesseg(s);
    out += std::string(width > n ? width - n : 0, ' ') + s;
  };
  pad("", rw);
  for (std::size_t c = 0; c < c_db; ++c) {
    out += "  ";
    pad(nev(m, c), w[c]);
  }
  out += "\n";
  for (std::size_t r = 0; r < t.size(); ++r) {
    pad("row " + std::to_string(r + 1), rw);
    for (std::size_t c = 0; c < c_db; ++c) {
      out += "  ";
      pad(jel_rovid(m, t[r][c], c), w[c]);
    }
    out += "\n";
  }
}

}  // namespace

std::string megjelenit(const std::string& name) {
  // The choice is made for the whole name: one invalid byte makes all of it Latin-1, including
  // parts that would be valid UTF-8 by themselves.
  if (ervenyes_utf8(name)) return name;
  std::string s;
  s.reserve(name.size() * 2);
  for (unsigned char c : name) {
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else {
      // Splits a byte from 0x80 up into two: E9 gives C0 | 3 = C3 and 80 | 29 = A9 (hex), which is
      // "é".
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return s;
}

std::string jel_szoveg(jel j, std::size_t c) {
  // Symbol 0 is the "a" of its column; any other number is the row whose "b" it was at first.
  // Columns are numbered from 0 inside and from 1 in the output: j = 1, c = 2 gives b1.3.
  if (j == 0) return "a" + std::to_string(c + 1);
  return "b" + std::to_string(j) + "." + std::to_string(c + 1);
}

std::string json_forma(const magyarazat& m) {
  // Converted and escaped here once per column; the sub-schemas, dependencies and steps below copy
  // from this list by index.
  std::vector<std::string> oszlop_json(m.oszlopok.size());
  for (std::size_t c = 0; c < m.oszlopok.size(); ++c)
    json_szoveg(oszlop_json[c], megjelenit(m.oszlopok[c]));
  // Indexed by a bool, which converts to 0 or 1, so "false" must come first.
  const char* const igen_nem[] = {"false", "true"};  // JSON booleans
  std::string out;
  out += "{\"lossless\":";
  out += igen_nem[m.vesztesegmentes];
  out += ",\"verdict\":";
  json_szoveg(out, std::string(m.vesztesegmentes ? "" : "nem ") + kVerdikt);
  out += ",\"diagnostics\":[";
  for (std::size_t i = 0; i < m.figyelmeztetesek.size(); ++i) {
    const figyelmeztetes& f = m.figyelmeztetesek[i];
    out += i ? ",{\"line\":" : "{\"line\":";
    json_szam(out, f.sor);
    out += ",\"kind\":";
    json_szoveg(out, f.fajta);
    out += ",\"message\":";
    json_szoveg(out, f.uzenet);
    out += '}';
  }
  out += "],\"columns\":[";
  for (std::size_t c = 0; c < oszlop_json.size(); ++c) {
    if (c) out += ',';
    out += oszlop_json[c];
  }
  out += "],\"attribute_count\":";
  json_szam(out, static_cast<long long>(m.attributumok));
  out += ",\"schemas\":[";
  for (std::size_t i = 0; i < m.reszsemak.size(); ++i) {
    out += i ? ",{\"line\":" : "{\"line\":";
    json_szam(out, m.reszsemak[i].sor);
    out += ",\"names\":";
    json_nevek(out, oszlop_json, m.reszsemak[i].nevek);
    out += '}';
  }
  out += "],\"dependencies\":[";
  for (std::size_t i = 0; i < m.fuggosegek.size(); ++i) {
    const fuggoseg& f = m.fuggosegek[i];
    out += i ? ",{\"line\":" : "{\"line\":";
    json_szam(out, f.sor);
    out += ",\"lhs\":";
    json_nevek(out, oszlop_json, f.bal);
    out += ",\"rhs\":";
    json_nevek(out, oszlop_json, f.jobb);
    out += '}';
  }
  out += "],\"truncated\":";
  out += igen_nem[m.csonkitva];
  out += ",\"tableau\":";
  // A truncated explanation gives null, which a reader can tell from [], the form of a table
  // without rows.
  if (m.csonkitva) out += "null";
  else json_tabla(out, m.kezdo);
  out += ",\"steps\":[";
  for (std::size_t i = 0; i < m.lepesek.size(); ++i) {
    const lepes& l = m.lepesek[i];
    out += i ? ",{\"line\":" : "{\"line\":";
    json_szam(out, l.sor);
    out += ",\"rows\":[";
    // l.r and l.s already count from 1, while l.oszlop counts from 0 and is raised by one below.
    json_szam(out, l.r);
    out += ',';
    json_szam(out, l.s);
    out += "],\"column\":";
    out += oszlop_json[l.oszlop];
    out += ",\"column_index\":";
    // The index is needed beside the name, because two columns can look alike: the byte E9 and the
    // UTF-8 bytes C3 A9 are different names, both shown as "é".
    json_szam(out, static_cast<long long>(l.oszlop + 1));
    out += ",\"from\":";
    json_szoveg(out, jel_szoveg(l.honnan, l.oszlop));
    out += ",\"to\":";
    json_szoveg(out, jel_szoveg(l.hova, l.oszlop));
    out += '}';
  }
  out += "],\"witness\":";
  // Rows count from 1, so 0 is free to mean that no witness row is recorded.
  if (m.tanu != 0) json_szam(out, m.tanu);
  else out += "null";
  out += ",\"counterexample\":";
  if (m.van_ellenpelda) json_tabla(out, m.ellenpelda);
  else out += "null";
  out += ",\"preserves\":";
  out += igen_nem[m.megorzi];
  out += ",\"not_preserved\":[";
  for (std::size_t i = 0; i < m.nem_megorzott.size(); ++i) {
    if (i) out += ',';
    json_szam(out, m.nem_megorzott[i]);
  }
  out += "]}";
  return out;
}

std::string magyarazat_json(const std::string& input_text) {
  return json_forma(magyaraz(input_text));
}

std::string szoveg_forma(const magyarazat& m) {
  std::string out;
  const std::size_t r_db = m.reszsemak.size(), c_db = m.oszlopok.size();

  if (m.figyelmeztetesek.empty()) {
    out += "Warnings: none.\n";
  } else {
    out += "Warnings: lines that probably do not mean what was meant:\n";
    for (const figyelmeztetes& f : m.figyelmeztetesek)
      out += "  line " + std::to_string(f.sor) + " (" + f.fajta + "): " + f.uzenet + "\n";
  }

  out += "\nColumns: ";
  for (std::size_t c = 0; c < c_db; ++c) {
    // Columns are ordered with the attributes first, so the index equal to their number starts the
    // names found only in dependencies. With 3 attributes of 4 columns: "A, B, C; only in
    // dependencies: D".
    if (c == m.attributumok) out += "; only in dependencies: ";
    else if (c > 0) out += ", ";
    out += nev(m, c);
  }
  if (c_db == 0) out += "none";
  out += "\n";

  // Only this middle part depends on truncation; the warnings and columns above, and the verdict
  // and preservation below, are written in both cases.
  if (m.csonkitva) {
    out += "\nThe input has " + std::to_string(r_db) + " sub-schemas, " + std::to_string(c_db) +
           " columns and " + std::to_string(m.fuggosegek.size()) +
           " dependencies. Above " + std::to_string(kMaxSorok) + " sub-schemas, " +
           std::to_string(kMaxOszlopok) + " columns or " + std::to_string(kMaxFuggosegek) +
           " dependencies the sub-schemas, the tableau and the chase are not shown; the "
           "verdict, the warnings and the preservation test below are exact.\n";
  } else {
    out += "\nSub-schemas, one tableau row each:\n";
    for (std::size_t r = 0; r < r_db; ++r)
      out += "  row " + std::to_string(r + 1) + " (line " + std::to_string(m.reszsemak[r].sor) +
             "): " + nevsor(m, m.reszsemak[r].nevek) + "\n";
    if (r_db == 0) out += "  none\n";
    out += "\nDependencies:\n";
    for (const fuggoseg& f : m.fuggosegek)
      out += "  line " + std::to_string(f.sor) + ": " + fugg_szoveg(m, f) + "\n";
    if (m.fuggosegek.empty()) out += "  none\n";

    out += "\nInitial tableau (\"a\" where the sub-schema has the column, \"b\" elsewhere):\n";
    tabla_szoveg(out, m, m.kezdo);

    out += "\nThe chase: where two rows agree on a dependency's left side, their symbols in "
           "each right-side column become one (an \"a\" wins; of two \"b\", the earlier "
           "row's), renamed throughout that column.\n";
    // No steps can mean two opposite things, told apart by the witness: a row was all "a" from the
    // start, or no dependency could change anything.
    if (m.lepesek.empty())
      out += m.tanu != 0 ? "  No step is needed.\n"
                         : "  No dependency makes two rows agree where they still differ: "
                           "no step.\n";
    for (std::size_t i = 0; i < m.lepesek.size(); ++i) {
      const lepes& l = m.lepesek[i];
      // A step stores only the line of its dependency, so the two sides are looked up for the
      // sentence. An empty left side is worded separately, since any two rows agree on it.
      const fuggoseg& f = fugg_soron(m, l.sor);
      out += "  " + std::to_string(i + 1) + ". line " + std::to_string(l.sor) + ", " +
             fugg_szoveg(m, f) + ": rows " + std::to_string(l.r) + " and " +
             std::to_string(l.s) + " agree on " +
             (f.bal.empty() ? std::string("the empty left side") : nevsor(m, f.bal)) +
             "; in column " + nev(m, l.oszlop) + ", " + jel_rovid(m, l.honnan, l.oszlop) +
             " becomes " + jel_rovid(m, l.hova, l.oszlop) + ".\n";
    }
  }

  out += "\nVerdict: ";
  if (m.vesztesegmentes) {
    out += std::string("lossless (") + kVerdikt + ").\n";
    // Lossless does not by itself promise a row to name, so the sentence depends on the witness.
    // "Now" is added only if steps came before it.
    if (m.tanu != 0)
      out += "  Row " + std::to_string(m.tanu) +
             (m.lepesek.empty() ? " holds" : " now holds") +
             " only \"a\" symbols: every relation that satisfies the dependencies is the "
             "join of its projections onto the sub-schemas.\n";
  } else {
    out += std::string("not lossless (nem ") + kVerdikt + ").\n";
    if (m.van_ellenpelda) {
      out += "  Counterexample: read the final tableau below as a relation. It satisfies "
             "every dependency, and no row of it is all \"a\"; yet each sub-schema's row "
             "keeps its \"a\" symbols, so the join of its projections holds the all-\"a\" "
             "row that the relation lacks.\n";
      // The same layout as the initial tableau, so the two can be compared cell by cell.
      tabla_szoveg(out, m, m.ellenpelda);
    } else if (!m.csonkitva) {
      out += "  There are no sub-schemas.\n";
    }
  }

  out += "\nDependency preservation: ";
  if (m.megorzi) {
    out += "preserved: every dependency follows from the dependencies that hold within "
           "the sub-schemas.\n";
  } else {
    out += "not preserved. These dependencies do not follow from the dependencies that "
           "hold within the sub-schemas:\n";
    // The list holds line numbers, not indexes into the dependencies, so each is looked up by its
    // line.
    for (int sor : m.nem_megorzott)
      out += "  line " + std::to_string(sor) + ": " + fugg_szoveg(m, fugg_soron(m, sor)) +
             "\n";
  }
  return out;
}

}  // namespace lossless
