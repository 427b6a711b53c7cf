// Names and symbols as people see them: valid UTF-8 or Latin-1, control
// characters made visible, tableau symbols as text.
#ifndef LOSSLESS_MEGJELENITES_H_
#define LOSSLESS_MEGJELENITES_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "suru_tabla.h"

namespace lossless {

// A name for the JSON output (and so the page): itself when it is valid
// UTF-8, otherwise as lathato writes it, bytes from 0x80 up as \xNN. Read
// as ISO 8859-1, the byte E9 would show as "é", just like the UTF-8 name
// "é", although the two are different names.
std::string megjelenit(const std::string& name);  // display

// A name for messages, the text form and the LaTeX form, every byte of it
// told apart: ASCII control characters written as \t, \r, \n or \xNN (and a
// backslash as \\); in a name that is not valid UTF-8, every byte from 0x80
// up as \xNN, so that it never looks like a UTF-8 name; in valid UTF-8, the
// C1 controls, the no-break and zero-width spaces and the soft hyphen as
// \uNNNN.
std::string lathato(const std::string& name);  // visible

// `name` in double quotes, as lathato shows it.
std::string idezett(const std::string& name);  // quoted

// Whether `s` is valid UTF-8 (no overlong forms, surrogates or code points
// above U+10FFFF).
bool ervenyes_utf8(const std::string& s);  // valid UTF-8

// The length of the UTF-8 sequence at s[i] (1 for an ASCII byte), or 0 when
// no valid one starts there (overlong forms, surrogates and code points
// above U+10FFFF included).
std::size_t utf8_hossz(std::string_view s, std::size_t i);

// The code point of the valid UTF-8 sequence of `n` bytes at s[i].
unsigned kodpont(std::string_view s, std::size_t i, std::size_t n);  // code point

// A symbol as text: "a3", "b2.3" (column c counted from 0 here, shown from 1).
std::string jel_szoveg(jel j, std::size_t c);  // symbol text

// A symbol as the text form's tableau shows it: with the compact subscripts
// (b13) while the tableau has fewer than ten rows (sub-schemas, `sor_db`)
// and ten columns (`oszlop_db`), otherwise as jel_szoveg writes it.
std::string jel_rovid_szoveg(jel j, std::size_t c, std::size_t sor_db,
                             std::size_t oszlop_db);  // short symbol text

// Characters on screen, roughly: the code points of UTF-8 text.
std::size_t szelesseg(const std::string& s);  // width

// Writes `text` and a line end to `out`, wrapped at spaces to lines of at
// most 79 characters where it can be; leading spaces stay, and the lines
// after the first are indented by `behuz` spaces.
void bekezdes(std::ostream& out, const std::string& text, std::size_t behuz);  // paragraph

}  // namespace lossless

#endif  // LOSSLESS_MEGJELENITES_H_
