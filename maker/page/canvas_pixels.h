// Direct access to a canvas's pixels, for the two whole-canvas steps Wine's GDI+ makes slow: filling it with
// one colour and encoding it. Drawing itself always goes through the graphics.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "drawing/second/graphics.h"

namespace page {

// The canvas's 32-bit pixels, bottom-up as the DIB section holds them; null bits without a canvas.
struct CanvasPixels {
  uint8_t* bits = nullptr;
  int32_t stride = 0;  // bytes from one row to the next in memory
  int32_t width = 0;
  int32_t height = 0;
  // Pixel (x, y) counted from the top, as 0xAARRGGBB; 0 outside the canvas.
  uint32_t at(int32_t x, int32_t y) const;
};
// Flushes GDI first, so the pixels hold what was drawn.
CanvasPixels canvas_pixels(const second::Gp2Graphics& graphics);

// Every pixel of the canvas set to the colour; through GDI+ when the pixels cannot be reached.
void fill_canvas(second::Gp2Graphics& graphics, uint32_t argb);

// The canvas as a PNG without alpha, encoded straight from its pixels (EncodeCanvas first copies them all
// into a second bitmap, which doubles the memory a long list needs). Empty when there is no canvas or it
// cannot be encoded.
base::Bytes encode_canvas_png(second::Gp2Graphics& graphics);

}  // namespace page
