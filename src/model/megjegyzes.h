// Comment lines: the explainer skips every line that starts with "#" before
// the core's readers see the input, and keeps the file's line numbers for
// everything it reports. (lossless itself reads no comments.)
#ifndef LOSSLESS_MEGJEGYZES_H_
#define LOSSLESS_MEGJEGYZES_H_

#include <streambuf>
#include <utility>
#include <vector>

namespace lossless {

// Where the lines the readers get stand in the file: from line `olvasott`
// they read (counted from 1 without the comments) on, `kihagyott` comment
// lines stand before each, until the next jump. ("sor terkep": line map)
struct sor_terkep {
  std::vector<std::pair<int, int>> ugrasok;  // jumps: (olvasott, kihagyott), ascending
};

// The file's number of line `olvasott` (counted from 1) of the lines read.
int eredeti_sor(const sor_terkep* t, int olvasott);  // original line

// A stream buffer over `forras` that leaves out the lines starting with
// "#" (the line feed ending one included) and notes in `terkep` where the
// lines it passes on stand.
class megjegyzes_szuro : public std::streambuf {  // comment filter
 public:
  megjegyzes_szuro(std::streambuf* forras, sor_terkep& terkep)
      : forras_(forras), terkep_(terkep) {}

 protected:
  int_type underflow() override;

 private:
  std::streambuf* forras_;  // source
  sor_terkep& terkep_;      // map
  bool sor_eleje_ = true;   // at a line's start
  bool kihagy_ = false;     // skipping a comment line
  int olvasott_ = 0;        // lines passed on (begun)
  int kihagyott_ = 0;       // comment lines skipped
  char be_[1 << 14];        // in
  char ki_[1 << 14];        // out
};

}  // namespace lossless

#endif  // LOSSLESS_MEGJEGYZES_H_
