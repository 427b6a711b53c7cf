// Text and JSON of the exercises made.
#include "gyartas_iras.h"

#include <string_view>

#include "gyartas_peldany.h"
#include "json_iro.h"

namespace lossless {

// Turns a list of generated exercises into input files, links or a JSON array, each written in
// list order to the caller's stream. feladat_fajl builds one exercise's text from heading, input
// and questions, and szoveg_ki joins these; linkek_ki and json_ki use the exercise's input
// directly.
std::string feladat_fajl(const gyartott& g, std::size_t sorszam, nyelv ny) {
  return "# " + fejlec(sorszam, g.kezdoertek, ny) + "\n" + g.bemenet + kerdesek_szoveg(g.p, ny);
}

void szoveg_ki(const gyartas_eredmeny& e, std::ostream& out, nyelv ny) {
  for (std::size_t i = 0; i < e.feladatok.size(); ++i)
    out << (i > 0 ? "\n" : "") << feladat_fajl(e.feladatok[i], i + 1, ny);
}

std::string link_kodol(const std::string& s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string ki;  // out
  // The byte must be unsigned: a negative char would give a negative index into kHex below.
  for (unsigned char c : s) {
    const bool marad = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
    if (marad) {
      ki += static_cast<char>(c);
    } else {
      ki += '%';
      // High four bits first, then the low four: a comma, 0x2C, becomes "%2C".
      ki += kHex[c >> 4];
      ki += kHex[c & 15];
    }
  }
  return ki;
}

void linkek_ki(const gyartas_eredmeny& e, std::ostream& out, const std::string& weblap) {
  // `weblap` is written as given; only the exercise's text is encoded.
  for (const gyartott& g : e.feladatok) out << weblap << "#input=" << link_kodol(g.bemenet) << "&mode=practise\n";
}

void json_ki(const gyartas_eredmeny& e, std::ostream& out) {
  json_iro w = uj_json_iro(out);
  tomb_kezd(w);
  for (const gyartott& g : e.feladatok) {
    objektum_kezd(w);
    mezo(w, "seed");
    // Seeds reach 2^64 - 1: written as digits, past what a signed number holds.
    nyers(w, std::to_string(g.kezdoertek));
    mezo(w, "input");
    szoveg(w, g.bemenet);
    mezo(w, "properties");
    objektum_kezd(w);
    mezo(w, "lossless");
    logikai(w, g.t.vesztesegmentes);
    mezo(w, "preserves");
    logikai(w, g.t.megorzo);
    mezo(w, "normal_form");
    szoveg(w, forma_nev(g.t.forma));
    mezo(w, "keys");
    szam(w, static_cast<long long>(g.t.kulcs_db));
    mezo(w, "mvd");
    logikai(w, g.t.tobberteku);
    objektum_zar(w);
    // Exercises without questions get no questions part at all, rather than an empty one.
    if (van_kerdes(g.p)) kerdesek_json(w, g.p);
    objektum_zar(w);
  }
  tomb_zar(w);
  json_vege(w);
}

}  // namespace lossless
