// A short list of columns, kept inline up to four: a sub-schema or a
// dependency side, of which an input may hold millions.
#ifndef LOSSLESS_OSZLOP_VEKTOR_H_
#define LOSSLESS_OSZLOP_VEKTOR_H_

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lossless {

using oszlop_t = std::uint32_t;  // column

// A vector of columns that needs no allocation for up to kBelso of them:
// the same 24 bytes as a std::vector, without the 32-byte block the heap
// would add for a list of two or three. Pointers into it stay valid until
// it grows or is assigned.
class oszlop_vektor {
 public:
  static constexpr std::uint32_t kBelso = 4;  // kept inline

  oszlop_vektor() = default;
  oszlop_vektor(std::initializer_list<oszlop_t> l) { assign(l.begin(), l.end()); }
  oszlop_vektor(const std::vector<oszlop_t>& v) { assign(v.data(), v.data() + v.size()); }
  oszlop_vektor(const oszlop_t* eleje, const oszlop_t* vege) { assign(eleje, vege); }
  oszlop_vektor(const oszlop_vektor& o) { assign(o.begin(), o.end()); }
  oszlop_vektor(oszlop_vektor&& o) noexcept { atvesz(o); }
  oszlop_vektor& operator=(const oszlop_vektor& o) {
    if (this != &o) clear(), assign(o.begin(), o.end());
    return *this;
  }
  oszlop_vektor& operator=(oszlop_vektor&& o) noexcept {
    if (this != &o) felszabadit(), atvesz(o);
    return *this;
  }
  ~oszlop_vektor() { felszabadit(); }

  // The columns as a std::vector, for the code that works on those.
  explicit operator std::vector<oszlop_t>() const { return {begin(), end()}; }

  std::size_t size() const { return meret_; }
  bool empty() const { return meret_ == 0; }
  const oszlop_t* data() const { return kulso() ? t_.kulso : t_.belso; }
  oszlop_t* data() { return kulso() ? t_.kulso : t_.belso; }
  const oszlop_t* begin() const { return data(); }
  const oszlop_t* end() const { return data() + meret_; }
  oszlop_t* begin() { return data(); }
  oszlop_t* end() { return data() + meret_; }
  const oszlop_t& operator[](std::size_t i) const { return assert(i < meret_), data()[i]; }
  oszlop_t& operator[](std::size_t i) { return assert(i < meret_), data()[i]; }
  const oszlop_t& front() const { return (*this)[0]; }
  const oszlop_t& back() const { return (*this)[meret_ - 1]; }

  void clear() { meret_ = 0; }
  void reserve(std::size_t n) {
    if (n > kapacitas_) noveszt(static_cast<std::uint32_t>(n));
  }
  void push_back(oszlop_t c) {
    if (meret_ == kapacitas_) noveszt(2 * kapacitas_);
    data()[meret_++] = c;
  }
  void assign(const oszlop_t* eleje, const oszlop_t* vege) {
    clear();
    reserve(static_cast<std::size_t>(vege - eleje));
    std::copy(eleje, vege, data());
    meret_ = static_cast<std::uint32_t>(vege - eleje);
  }

  friend bool operator==(const oszlop_vektor& a, const oszlop_vektor& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator!=(const oszlop_vektor& a, const oszlop_vektor& b) { return !(a == b); }

 private:
  bool kulso() const { return kapacitas_ > kBelso; }  // on the heap
  void noveszt(std::uint32_t uj) {                    // grow to `uj` places
    oszlop_t* hely = new oszlop_t[uj];                // place
    std::copy(begin(), end(), hely);
    felszabadit();
    t_.kulso = hely;
    kapacitas_ = uj;
  }
  void felszabadit() {  // frees the heap block
    if (kulso()) delete[] t_.kulso;
    kapacitas_ = kBelso;
  }
  void atvesz(oszlop_vektor& o) {  // takes over o's columns
    meret_ = o.meret_;
    kapacitas_ = o.kapacitas_;
    t_ = o.t_;  // the inline columns or the heap block, whichever it holds
    o.meret_ = 0;
    o.kapacitas_ = kBelso;
  }

  std::uint32_t meret_ = 0;          // size
  std::uint32_t kapacitas_ = kBelso;  // capacity
  union {
    oszlop_t belso[kBelso];  // inline
    oszlop_t* kulso;         // on the heap
  } t_{};
};

// A view of columns held by an oszlop_vektor or a std::vector, for code that
// only reads them; valid as long as what it views is not changed.
struct oszlop_szelet {
  const oszlop_t* eleje = nullptr;  // start
  const oszlop_t* vege = nullptr;   // end
  oszlop_szelet() = default;
  oszlop_szelet(const oszlop_vektor& v) : eleje(v.begin()), vege(v.end()) {}
  oszlop_szelet(const std::vector<oszlop_t>& v) : eleje(v.data()), vege(v.data() + v.size()) {}
  oszlop_szelet(const oszlop_t* e, const oszlop_t* v) : eleje(e), vege(v) {}
  const oszlop_t* begin() const { return eleje; }
  const oszlop_t* end() const { return vege; }
  std::size_t size() const { return static_cast<std::size_t>(vege - eleje); }
  bool empty() const { return eleje == vege; }
  const oszlop_t& operator[](std::size_t i) const { return assert(i < size()), eleje[i]; }
};

}  // namespace lossless

#endif  // LOSSLESS_OSZLOP_VEKTOR_H_
