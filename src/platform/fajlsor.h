// Several files written into one directory as a whole or not at all, as a
// run of the generator writes its exercises: each goes to a temporary file
// beside its place, and only once every one is written and flushed are they
// renamed into place, one after another.
#ifndef LOSSLESS_FAJLSOR_H_
#define LOSSLESS_FAJLSOR_H_

#include <string>
#include <vector>

namespace lossless {

struct irando {          // to be written
  std::string nev;       // name: the file's name within the directory
  std::string tartalom;  // content
};

// Writes `fajlok` into the directory `mappa`, made first when it is not
// there. True when every file is in place. False when one cannot be
// written (its path in `hibas`): then no temporary file is left, no file of
// the directory has changed, and a directory made for the run is removed
// again. Only a rename failing after the others succeeded leaves those
// before it in place. On POSIX a signal removes only the last temporary
// file opened.
bool fajlsort_ir(const std::string& mappa, const std::vector<irando>& fajlok,
                 std::string& hibas);  // write the row of files

}  // namespace lossless

#endif  // LOSSLESS_FAJLSOR_H_
