// Pictures read back pixel by pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace test {

// Size and pixels (0x00RRGGBB) of picture bytes; false for bytes that are no picture.
struct Decoded {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};
bool decode(const base::Bytes& bytes, Decoded& out);

}  // namespace test
