// Where the program puts what the user made when the file it belongs in cannot be replaced: a file of its
// own beside that one, never over another, so that quitting loses nothing.
#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace maker {

class CopyBeside {
 public:
  // The copy of `file` is named "name.mark.ext" (or with a number after the mark when that is taken).
  CopyBeside(const char* mark) : mark_(mark) {}
  // Writes the bytes beside `file`; gives a sentence for the user saying where they are, or which file
  // could not be written and why. A later call of the same run writes the same copy again while it holds
  // what this run put there.
  bool write(const base::Text& file, const base::Bytes& bytes, base::Text& said);

 private:
  const char* mark_;
  base::Text path_;
  base::Bytes holds_;
};

}  // namespace maker
