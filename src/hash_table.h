// Open-addressing hash table of 64-bit keys and 32-bit values: the tableau's
// changed cells, and the chase's tables of keys and of nodes.
#ifndef LOSSLESS_HASH_TABLE_H_
#define LOSSLESS_HASH_TABLE_H_

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

// Linear probing, at most half full, deletion by backward shift. A key is a
// 64-bit word and a 32-bit group, so that several tables can share one.
// Keys may repeat; a look-up walks the keys equal to its own and lets the
// caller pick among their values. The word kUres marks an empty slot and is
// never stored.
//
// Slots: a look-up answers with a slot index, through which the caller may
// read the entry or change its value (never its key or group). The index,
// and any reference into `rekeszek`, stays valid only until the table next
// changes shape: `ht_betesz` may grow the table and move every entry,
// `ht_torol` shifts entries back, `ht_novel` moves every entry. Changing a
// value in place invalidates nothing.
struct rekesz {           // slot
  std::uint64_t hasito;    // hashed key
  std::uint32_t ertek;    // value
  std::uint32_t csoport;  // group
};

struct hash_tabla {              // hash table
  std::vector<rekesz> rekeszek;  // slots; their number is a power of two, or 0
  std::size_t db = 0;            // count of entries
};

inline constexpr std::uint64_t kUres = ~std::uint64_t{0};  // empty

// A well-mixed 64-bit hash of x (the splitmix64 finaliser); never kUres.
inline std::uint64_t kever(std::uint64_t x) {  // mix
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x == kUres ? 0 : x;
}

// Where the probe for (key, group) starts, before masking.
inline std::size_t ht_hely(std::uint64_t key, std::uint32_t group) {  // place
  return static_cast<std::size_t>(kever(key ^ (std::uint64_t{group} << 40 | group)));
}

// The index of a slot holding (key, group) whose value satisfies `pick`,
// or -1 when there is none (a miss; always so in an empty table). `pick` may
// read the table but not change it. A result other than -1 is valid until
// the table next changes shape (see above).
template <typename Pick>
std::ptrdiff_t ht_keres(const hash_tabla& t, std::uint64_t key, std::uint32_t group,
                        Pick pick) {  // look up
  if (t.rekeszek.empty()) return -1;
  const std::size_t mask = t.rekeszek.size() - 1;
  for (std::size_t i = ht_hely(key, group) & mask;; i = (i + 1) & mask) {
    const rekesz& e = t.rekeszek[i];
    if (e.hasito == kUres) return -1;
    if (e.hasito == key && e.csoport == group && pick(e.ertek)) {
      return static_cast<std::ptrdiff_t>(i);
    }
  }
}

// ht_keres taking the first slot holding (key, group), whatever its value.
inline std::ptrdiff_t ht_keres(const hash_tabla& t, std::uint64_t key,
                               std::uint32_t group = 0) {
  return ht_keres(t, key, group, [](std::uint32_t) { return true; });
}

void ht_novel(hash_tabla& t, std::size_t slots);

// Adds ((key, group), value) without looking for an existing entry. `key`
// must not be kUres. May grow the table, moving every entry: every slot
// index and reference taken before is invalid after.
inline void ht_betesz(hash_tabla& t, std::uint64_t key, std::uint32_t value,
                      std::uint32_t group = 0) {  // put in
  assert(key != kUres);
  if (2 * (t.db + 1) > t.rekeszek.size()) {
    ht_novel(t, t.rekeszek.empty() ? 4 : 2 * t.rekeszek.size());
  }
  const std::size_t mask = t.rekeszek.size() - 1;
  std::size_t i = ht_hely(key, group) & mask;
  while (t.rekeszek[i].hasito != kUres) i = (i + 1) & mask;
  t.rekeszek[i] = {key, value, group};
  ++t.db;
}

// Removes the entry in `slot`, which must hold one (a result of ht_keres
// other than -1), shifting later entries of its probe run back: slot indices
// taken before are invalid after.
inline void ht_torol(hash_tabla& t, std::size_t slot) {  // delete
  assert(slot < t.rekeszek.size() && t.rekeszek[slot].hasito != kUres);
  const std::size_t mask = t.rekeszek.size() - 1;
  std::size_t hole = slot;
  for (std::size_t i = (slot + 1) & mask; t.rekeszek[i].hasito != kUres;
       i = (i + 1) & mask) {
    const std::size_t home = ht_hely(t.rekeszek[i].hasito, t.rekeszek[i].csoport) & mask;
    // The entry at i may fill the hole unless its home lies in (hole, i].
    if (((i - home) & mask) >= ((i - hole) & mask)) {
      t.rekeszek[hole] = t.rekeszek[i];
      hole = i;
    }
  }
  t.rekeszek[hole].hasito = kUres;
  --t.db;
}

// Rebuilds the table with `slots` slots, a power of two at least 2 * db,
// moving every entry.
inline void ht_novel(hash_tabla& t, std::size_t slots) {  // grow
  assert(slots != 0 && (slots & (slots - 1)) == 0 && slots >= 2 * t.db);
  hash_tabla n;
  n.rekeszek.assign(slots, rekesz{kUres, 0, 0});
  const std::size_t mask = slots - 1;
  for (const rekesz& e : t.rekeszek) {
    if (e.hasito == kUres) continue;
    std::size_t i = ht_hely(e.hasito, e.csoport) & mask;
    while (n.rekeszek[i].hasito != kUres) i = (i + 1) & mask;
    n.rekeszek[i] = e;
  }
  n.db = t.db;
  t = std::move(n);
}

}  // namespace lossless

#endif  // LOSSLESS_HASH_TABLE_H_
