// Instance families for the benchmarks.
#include "families.h"

#include <algorithm>
#include <random>

namespace lossless {

namespace {

// Names of one width, so that none is a prefix of another.
std::string name(char letter, int i) {
  std::string digits = std::to_string(i);
  return letter + std::string(7 - std::min<std::size_t>(7, digits.size()), '0') + digits;
}

std::string a(int i) { return name('A', i); }

}  // namespace

std::string chain(int m) {
  std::string s;
  for (int i = 1; i <= m; ++i) s += a(i - 1) + "," + a(i) + "\n";
  s += "\n";
  for (int i = m; i >= 1; --i) s += a(i - 1) + "->" + a(i) + "\n";
  return s;
}

std::string decoy(int m) {
  std::string rows, deps;
  for (int i = 1; i <= m; ++i) rows += a(i - 1) + "," + a(i) + "\n";
  for (int i = m; i >= 1; --i) deps += a(i - 1) + "->" + a(i) + "\n";
  return rows + "Z\n\n" + deps + "Z->" + a(0) + "\n";
}

std::string star(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "K," + name('V', i) + "\n";
  s += "\n";
  for (int j = 0; j < 8; ++j) s += "K->" + name('V', j * (n / 8)) + "\n";
  return s;
}

std::string wide(int m) {
  std::string s;
  for (int i = 0; i < m; ++i) {
    for (int k = 0; k <= 8; ++k) s += (k ? "," : "") + a(i + k);
    s += "\n";
  }
  s += "\n";
  for (int i = m - 1; i >= 1; --i) {
    for (int k = 0; k < 8; ++k) s += (k ? "," : "") + a(i + k);
    s += "->" + a(i + 8) + "\n";
  }
  return s;
}

std::string random_family(int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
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

std::string family(const std::string& name, int n) {
  if (name == "chain") return chain(n);
  if (name == "decoy") return decoy(n);
  if (name == "star") return star(n);
  if (name == "wide") return wide(n);
  if (name == "random") return random_family(n, 1);
  return std::string();
}

}  // namespace lossless
