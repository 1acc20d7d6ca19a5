// What the page tests share: GDI+ with the page's fonts and battery strips, and reading pictures back.
#pragma once

#include <cstdint>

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

}  // namespace pagetest
