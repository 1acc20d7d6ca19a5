// The files the page reads: avatars, emoji pictures and the page font, beside the program.
#pragma once

#include "base/files.h"

namespace page {

using base::program_dir;

// The whole file; empty when it is missing, unreadable or larger than any picture of the page could be.
inline base::Bytes read_file_bytes(const base::Text& path) {
  base::Bytes bytes;
  base::read_file(path, bytes, 256u << 20);
  return bytes;
}

}  // namespace page
