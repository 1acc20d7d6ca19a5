// What the page tests share: GDI+ with the page's fonts and battery strips, and reading pictures back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/bytes.h"
#include "drawing/second/bitmap.h"
#include "maker/page/canvas_pixels.h"

namespace pagetest {

// A PNG read back; width 0 when the bytes are no picture.
struct Picture {
  second::Gp2Bitmap bitmap;
  int32_t width = 0, height = 0;
  explicit Picture(const base::Bytes& png);
  uint32_t rgb(int32_t x, int32_t y) { return bitmap.GetPixel(x, y) & 0xFFFFFF; }
};

inline uint32_t rgb(const page::CanvasPixels& p, int32_t x, int32_t y) {
  return p.at(x, y) & 0xFFFFFF;
}

// A rectangle of pixels, edges included; empty when right < left.
struct Box {
  int32_t left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left || bottom < top; }
  int32_t width() const { return right - left + 1; }
};

// Whether a pixel (0xRRGGBB) belongs to what was drawn.
using IsInk = std::function<bool(int32_t x, int32_t y, uint32_t rgb)>;
// Pixels that differ from one colour by more than a little in any channel (anti-aliased edges fade out).
IsInk differs_from(uint32_t background, int tolerance = 40);
// Pixels that differ from another canvas's pixel at the same place.
IsInk differs_from(const page::CanvasPixels& background, int tolerance = 40);

// The smallest box around the ink inside the area.
Box ink_box(const page::CanvasPixels& p, Box area, const IsInk& ink);
// Boxes of the ink inside the area, from left to right, split where at least gap columns hold no ink.
std::vector<Box> ink_runs(const page::CanvasPixels& p, Box area, const IsInk& ink, int32_t gap);
// The colour most of the ink inside the area has (the full-strength colour of text, not its edges).
uint32_t dominant_colour(const page::CanvasPixels& p, Box area, const IsInk& ink);
// Largest difference of one channel.
int colour_distance(uint32_t a, uint32_t b);

}  // namespace pagetest
