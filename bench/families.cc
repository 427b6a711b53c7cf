// Instance families for the benchmarks.
#include "families.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string_view>

namespace lossless {

namespace {

// Names of one width, so that none is a prefix of another.
std::string name(char letter, int i) {
  std::string digits = std::to_string(i);
  // name('A', 12) gives five zeros and so "A0000012"; the min keeps the unsigned subtraction from
  // wrapping once i has eight digits, where the name just grows to nine bytes.
  return letter + std::string(7 - std::min<std::size_t>(7, digits.size()), '0') + digits;
}

std::string a(int i) { return name('A', i); }

}  // namespace

std::string chain(int m) {
  std::string s;
  for (int i = 1; i <= m; ++i) s += a(i - 1) + "," + a(i) + "\n";
  s += "\n";
  // For m = 3 this lists A2->A3, A1->A2, A0->A1, so one pass in file order can carry a value from
  // row 1 only one link further.
  for (int i = m; i >= 1; --i) s += a(i - 1) + "->" + a(i) + "\n";
  return s;
}

std::string decoy(int m) {
  std::string rows, deps;
  for (int i = 1; i <= m; ++i) rows += a(i - 1) + "," + a(i) + "\n";
  for (int i = m; i >= 1; --i) deps += a(i - 1) + "->" + a(i) + "\n";
  // "Z\n\n" is both the last row and the blank line that ends the rows, which is why rows and deps
  // are built apart.
  return rows + "Z\n\n" + deps + "Z->" + a(0) + "\n";
}

std::string star(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "K," + name('V', i) + "\n";
  s += "\n";
  // For n = 1000 the step is 125 and the right sides are V0, V125, ..., V875, all held by some
  // row. Below n = 8 the step is 0 and all eight lines name V0.
  for (int j = 0; j < 8; ++j) s += "K->" + name('V', j * (n / 8)) + "\n";
  return s;
}

std::string star_fifty(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "K," + name('V', i) + "\n";
  s += "\n";
  for (int j = 0; j < 50; ++j) s += "K->" + name('V', j * (n / 50)) + "\n";
  return s;
}

std::string commas(int n) { return std::string(static_cast<std::size_t>(n), ',') + "\n"; }

std::string wide(int m) {
  std::string s;
  for (int i = 0; i < m; ++i) {
    for (int k = 0; k <= 8; ++k) s += (k ? "," : "") + a(i + k);
    s += "\n";
  }
  s += "\n";
  // Stops at 1 because row 0 already holds A0..A8. Rows i - 1 and i share exactly the left side
  // A(i)..A(i+7), so row 0 gains A9 from i = 1, then A10 from i = 2, and so on.
  for (int i = m - 1; i >= 1; --i) {
    for (int k = 0; k < 8; ++k) s += (k ? "," : "") + a(i + k);
    s += "->" + a(i + 8) + "\n";
  }
  return s;
}

std::string random_family(int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  // Needs n >= 1 for a valid range. Draws are independent, so a row or a left side may repeat a
  // name.
  std::uniform_int_distribution<int> pick(0, n - 1);
  std::string s;
  for (int i = 0; i < n / 2; ++i) {
    const int k = 2 + static_cast<int>(rng() % 2);
    for (int j = 0; j < k; ++j) s += (j ? "," : "") + a(pick(rng));
    s += "\n";
  }
  s += "\n";
  for (int i = 0; i < n; ++i) {
    const int k = 1 + static_cast<int>(rng() % 2);
    for (int j = 0; j < k; ++j) s += (j ? "," : "") + a(pick(rng));
    s += "->" + a(pick(rng)) + "\n";
  }
  return s;
}

std::string chain_unpadded(int m) {
  auto u = [](int i) { return "A" + std::to_string(i); };
  std::string s;
  // Rows and dependencies keep the shape and order of chain, so that a time ratio between the two
  // families shows the cost of the names alone.
  for (int i = 1; i <= m; ++i) s += u(i - 1) + "," + u(i) + "\n";
  s += "\n";
  for (int i = m; i >= 1; --i) s += u(i - 1) + "->" + u(i) + "\n";
  return s;
}

std::string line_unpadded(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? ",c" : "c") + std::to_string(i);
  return s + "\n";
}

std::string line_padded(int n) {
  // The largest index is n - 1, which never has more digits than n, so the subtraction below
  // cannot wrap. For n = 100000 the names run from c000000 to c099999.
  const std::size_t width = std::to_string(n).size();
  std::string s;
  for (int i = 0; i < n; ++i) {
    const std::string digits = std::to_string(i);
    s += (i ? ",c" : "c") + std::string(width - digits.size(), '0') + digits;
  }
  return s + "\n";
}

std::string short_rows(int n) {
  std::mt19937 rng(3);
  std::string s;
  // The longest line, "K999,V999\n", has 10 bytes, so the text never outgrows this.
  s.reserve(static_cast<std::size_t>(n) * 10);
  for (int i = 0; i < n; ++i) {
    s += "K" + std::to_string(rng() % 1000) + ",V" + std::to_string(rng() % 1000) + "\n";
  }
  return s;
}

std::string many_deps(int n) {
  std::mt19937 rng(4);
  auto u = [&] { return std::string(1, static_cast<char>('A' + rng() % 26)); };
  std::string s;
  for (int i = 0; i < 20; ++i) s += u() + "," + u() + "," + u() + "\n";
  s += "\n";
  // A line has 5 or 7 bytes with equal chance, 6 on average, so this is an estimate and the string
  // may still grow.
  s.reserve(static_cast<std::size_t>(n) * 6);
  for (int i = 0; i < n; ++i) s += (rng() % 2 ? u() + "," : "") + u() + "->" + u() + "\n";
  return s;
}

std::string shared_key(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += name('X', i) + ",Y\n";
  s += "\nY->K\n";
  // Y->K stands before these lines, so a chase that takes them in order has already merged the K
  // cells when it meets the first one.
  for (int i = 0; i < n; ++i) s += "K->\n";
  return s + "K->W\n";
}

std::string idle_rules(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "W," + name('V', i) + "\n";
  s += "\n";
  for (int j = 0; j < n; ++j) s += "K," + name('Z', j) + "->Y\n";
  // Listed last, so in file order the K cells are still distinct while the n rules above are first
  // looked at.
  return s + "W->K\n";
}

std::string long_left(int n) {
  std::string names;
  for (int i = 0; i < n; ++i) names += (i ? "," : "") + name('N', i);
  // The two rows agree on all n names, so the dependency gives the second row its B and that row
  // is then complete. Needs n >= 1, or the rows would start with an empty name.
  return names + ",B\n" + names + ",C\n\n" + names + "->B\n";
}

std::string warned_names(int n) {
  std::string s = "A,B\nB,C\n\n";
  // Each line takes 19 bytes; the spare byte per line covers the 9-byte head from n = 9 on.
  s.reserve(static_cast<std::size_t>(n) * 20);
  for (int i = 0; i < n; ++i) s += name('U', i) + "->" + name('V', i) + "\n";
  return s;
}

std::string long_right(int n) {
  std::string s = "A,B\nB,C\n\nA->";
  s.reserve(static_cast<std::size_t>(n) * 9 + 16);
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + name('V', i);
  return s + "\n";
}

std::string unknown_left(int n) {
  std::string s = "A,B\nB,C\n\n";
  s.reserve(static_cast<std::size_t>(n) * 9 + 16);
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + name('V', i);
  return s + "->B\n";
}

std::string thirty_attributes(int n) {
  std::mt19937 rng(7);
  auto u = [&] { return a(static_cast<int>(rng() % 30)); };
  std::string s;
  // The fixed triples 3i, 3i+1, 3i+2 cover A0 to A29 once each, so every attribute is in some row
  // whatever the random fourth name is, even if it repeats one of the three.
  for (int i = 0; i < 10; ++i)
    s += a(3 * i) + "," + a(3 * i + 1) + "," + a(3 * i + 2) + "," + u() + "\n";
  s += "\n";
  s.reserve(s.size() + static_cast<std::size_t>(n) * 24);
  for (int i = 0; i < n; ++i) s += (rng() % 2 ? u() + "," : "") + u() + "->" + u() + "\n";
  return s;
}

namespace {

// The standard library's string hash on 64-bit Linux (MurmurHash64A with
// its fixed seed), and what is needed to steer it.
constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995ULL;
constexpr std::uint64_t kSeed = 0xc70f6907ULL;

// Its own inverse: the shift is over half the width, so a second application cancels the first (v
// >> 94 would be zero). unmix depends on this.
std::uint64_t shift_mix(std::uint64_t v) { return v ^ (v >> 47); }

std::uint64_t inverse(std::uint64_t a) {  // of an odd number, mod 2^64
  std::uint64_t x = a;
  // Newton's step doubles the number of correct low bits. An odd a is its own inverse mod 8, so x
  // starts with 3 right bits and goes through 6, 12, 24 and 48 to all 64 at the fifth step; the
  // sixth changes nothing.
  for (int i = 0; i < 6; ++i) x *= 2 - a * x;
  return x;
}

// The block value whose mixed form is `mixed`.
std::uint64_t unmix(std::uint64_t mixed) {
  const std::uint64_t inv = inverse(kMul);
  // Undoes the steps of mix in reverse order, so unmix(mix(b)) == b for every block; a change to
  // mix must be mirrored here.
  return shift_mix(mixed * inv) * inv;
}

std::uint64_t mix(std::uint64_t block) { return shift_mix(block * kMul) * kMul; }

bool usable(std::uint64_t block) {  // no byte that the input format treats specially
  for (int i = 0; i < 8; ++i) {
    // Refusing '-' by itself also rules out an arrow formed across the border of two blocks. Zero
    // bytes pass.
    const unsigned char b = static_cast<unsigned char>(block >> (8 * i));
    if (b == ',' || b == '\n' || b == '\r' || b == ' ' || b == '-' || b == 0x1A)
      return false;
  }
  return true;
}

// n distinct 24-byte names made of three 8-byte blocks. With `collide`, the
// third block is solved for so that all names share one hash value.
std::string names24(int n, bool collide) {
  std::mt19937_64 rng(collide ? 5 : 6);
  const std::uint64_t first = 0x4141414141414141ULL;  // "AAAAAAAA"
  // The hash mixes the length into its starting state, so 24 must match the bytes appended per
  // name. Being a multiple of 8, it leaves no tail bytes, and three rounds are the whole loop.
  const std::uint64_t h0 = kSeed ^ (24 * kMul);
  // The value itself is free: what the hash does after the last block depends on this state alone,
  // so equal states give equal hashes.
  const std::uint64_t target = 0x1234567812345678ULL;  // state after the third block
  std::string s;
  // made counts accepted names only. A candidate has 16 random bytes with 6 of 256 values barred,
  // so about 68 in 100 pass.
  for (int made = 0; made < n;) {
    const std::uint64_t second = rng();
    std::uint64_t third = rng();
    if (collide) {
      // Runs the hash forward over the first two blocks; the third is then the one block that
      // leads from this state to target. Since second varies, the names still differ.
      std::uint64_t h = (h0 ^ mix(first)) * kMul;
      h = (h ^ mix(second)) * kMul;
      // (h ^ mix(third)) * kMul == target
      third = unmix(h ^ (target * inverse(kMul)));
    }
    // The solved third block can hold a barred byte and cannot be adjusted without losing the
    // collision, so the whole candidate is dropped and a new second drawn.
    if (!usable(second) || !usable(third)) continue;
    char bytes[24];
    std::memcpy(bytes, &first, 8);
    std::memcpy(bytes + 8, &second, 8);
    std::memcpy(bytes + 16, &third, 8);
    // The explicit length is needed because the blocks may contain zero bytes, at which a C string
    // would end.
    s.append(bytes, 24);
    s += '\n';
    ++made;
  }
  return s;
}

}  // namespace

std::string colliding_names(int n) { return names24(n, true); }
std::string random_names(int n) { return names24(n, false); }

std::string dense(int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  // The attribute count stays at 620 for every n, so a larger n makes the instance denser, not
  // wider.
  std::uniform_int_distribution<int> pick(0, 619);
  std::string s;
  for (int i = 0; i < n; ++i) {
    const int k = 2 + static_cast<int>(rng() % 5);
    for (int j = 0; j < k; ++j) s += (j ? "," : "") + a(pick(rng));
    s += "\n";
  }
  s += "\n";
  for (int i = 0; i < n; ++i) {
    const int l = 1 + static_cast<int>(rng() % 2), r = 1 + static_cast<int>(rng() % 2);
    for (int j = 0; j < l; ++j) s += (j ? "," : "") + a(pick(rng));
    s += "->";
    for (int j = 0; j < r; ++j) s += (j ? "," : "") + a(pick(rng));
    s += "\n";
  }
  return s;
}

std::string wide_random(int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pick(0, 63);
  auto names = [&](int k) {  // k distinct names
    std::vector<int> all(64);
    for (int i = 0; i < 64; ++i) all[i] = i;
    // Taking the first k of a shuffled list gives distinct names, which separate draws would not;
    // k must not exceed 64.
    std::shuffle(all.begin(), all.end(), rng);
    std::string s;
    for (int j = 0; j < k; ++j) s += (j ? "," : "") + a(all[j]);
    return s;
  };
  std::string s;
  for (int i = 0; i < n; ++i) s += names(20) + "\n";
  s += "\n";
  // The right side is drawn apart from the left and may be one of its eight names, which makes
  // that dependency trivial.
  for (int i = 0; i < 200; ++i) s += names(8) + "->" + a(pick(rng)) + "\n";
  return s;
}

std::string repeated_dependency(int n) {
  std::string s = chain_unpadded(2000);
  // The chain's text ends inside its dependency section, so lines appended here are read as
  // dependencies.
  for (int i = 0; i < n; ++i) s += "A0->A2000\n";
  return s;
}

std::string run_together(int n) {
  const std::string name(256, 'a');
  std::string s = name + "\n\n";
  // The left side is as long as the attribute and differs only in its last byte, so a comparison
  // from the front has to go through all 255 "a"s to tell them apart.
  for (int i = 0; i < n; ++i) s += std::string(255, 'a') + "b->a\n";
  return s;
}

std::string repeated_right(int n) {
  std::string s;
  for (int i = 1; i <= 98; ++i) s += "K," + a(i - 1) + "," + a(i) + "\n";
  s += "\nK->" + a(1);
  // Starts at 1 because the line above has already written A(1) once; n is the total count.
  for (int i = 1; i < n; ++i) s += "," + a(1);
  s += "\n";
  for (int i = 98; i >= 1; --i) s += a(i - 1) + "->" + a(i) + "\n";
  return s;
}

std::string long_implication(int m) {
  std::string s;
  // The last name is Z for every m, so a query can name the chain's end without knowing its
  // length. For m = 3 the rows are A0,A1 and A1,A2 and A2,Z.
  for (int i = 1; i <= m; ++i) s += a(i - 1) + "," + (i < m ? a(i) : "Z") + "\n";
  s += "\n";
  for (int i = m; i >= 1; --i) s += a(i - 1) + "->" + (i < m ? a(i) : "Z") + "\n";
  for (int j = 0; j < 200000; ++j) s += name('B', j) + "->" + name('C', j) + "\n";
  return s;
}

std::string mvd_star(int n) {
  std::string rows, deps;
  for (int i = 0; i < n; ++i) {
    rows += "K," + a(i) + "\n";
    deps += "K->>" + a(i) + "\n";
  }
  return rows + "K\nD\n\n" + deps;
}

std::string mvd_trivial(int m) {
  const std::string c = chain(m);
  // No row is empty, so the first double newline is the separator. For m = 2 the two 18-byte rows
  // put it at 35, and the dependencies start at 37.
  const std::size_t deps = c.find("\n\n") + 2;  // where the dependencies start
  return c.substr(0, deps) + "Q->>Q\n" + c.substr(deps);
}

// Seeds are fixed here, so a name and a size settle the text. A new family needs its own line
// below, or it yields the empty string.
std::string family(const std::string& name, int n) {
  if (name == "repeated_right") return repeated_right(n);
  if (name == "long_implication") return long_implication(n);
  if (name == "dense") return dense(n, 1);
  if (name == "wide_random") return wide_random(n, 1);
  if (name == "repeated_dependency") return repeated_dependency(n);
  if (name == "run_together") return run_together(n);
  if (name == "chain") return chain(n);
  if (name == "decoy") return decoy(n);
  if (name == "star") return star(n);
  if (name == "wide") return wide(n);
  if (name == "star_fifty") return star_fifty(n);
  if (name == "commas") return commas(n);
  if (name == "random") return random_family(n, 1);
  if (name == "chain_unpadded") return chain_unpadded(n);
  if (name == "line_unpadded") return line_unpadded(n);
  if (name == "line_padded") return line_padded(n);
  if (name == "short_rows") return short_rows(n);
  if (name == "many_deps") return many_deps(n);
  if (name == "shared_key") return shared_key(n);
  if (name == "idle_rules") return idle_rules(n);
  if (name == "long_left") return long_left(n);
  if (name == "colliding_names") return colliding_names(n);
  if (name == "random_names") return random_names(n);
  if (name == "mvd_star") return mvd_star(n);
  if (name == "mvd_trivial") return mvd_trivial(n);
  if (name == "warned_names") return warned_names(n);
  if (name == "long_right") return long_right(n);
  if (name == "unknown_left") return unknown_left(n);
  if (name == "thirty_attributes") return thirty_attributes(n);
  return std::string();
}

}  // namespace lossless
