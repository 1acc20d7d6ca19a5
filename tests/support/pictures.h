// Pictures the tests make and read back, through the first drawing family: pixels to PNG bytes, picture
// bytes to pixels, and what the display shows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace test {

// Size and pixels (0x00RRGGBB, top-down) of a picture.
struct Decoded {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};
// False for bytes that are no picture.
bool decode(const base::Bytes& bytes, Decoded& out);
// Top-down 32-bit pixels (alpha ignored) as a PNG file.
base::Bytes pngOfPixels(const uint32_t* pixels, int w, int h);
// What the display shows in the rectangle (screen coordinates); false when it cannot be read.
bool grabScreen(const RECT& area, Decoded& out);

}  // namespace test
