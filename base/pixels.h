// Blocks of 32-bit pixels (0xAARRGGBB, top row first) and shrinking them by averaging: each target pixel is
// the mean of the source area it covers, so thin lines fade instead of breaking up as sampled scaling does.
#pragma once

#include <cstdint>
#include <vector>

namespace base {

struct Pixels {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> argb;  // width x height, row after row
  uint32_t* row(int32_t y) { return argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  const uint32_t* row(int32_t y) const {
    return argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
  }
};

// A view of pixels held elsewhere: `stride` bytes from one row to the next (negative for bottom-up memory).
struct PixelView {
  const uint8_t* top = nullptr;  // the top row
  int32_t stride = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The source, with premultiplied alpha, shrunk to width x height as straight ARGB into `out` (rows
// `out_stride` bytes apart). False, and nothing written, when the source is smaller than the target in
// either direction or either is empty.
bool shrink_pixels(const PixelView& source, int32_t width, int32_t height, uint8_t* out, int32_t out_stride);

}  // namespace base
