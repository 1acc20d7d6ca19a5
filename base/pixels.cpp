#include "base/pixels.h"

#include <algorithm>

namespace base {

namespace {

// Weights in 1/16384ths; whole numbers keep the loops fast on the x87 this program is built for.
constexpr int32_t kOne = 1 << 14;

// Each target pixel's share of the source: `count` source pixels from `first`, each weighted by the part of
// it inside the target pixel's span; a pixel's weights sum to kOne. Kept in flat arrays: the loops over them
// run for every pixel of a preview.
struct Spans {
  std::vector<int32_t> first, count, start;  // start: where the pixel's weights begin in `weights`
  std::vector<uint32_t> weights;
};

Spans spans(int32_t from, int32_t to) {
  Spans out;
  const double scale = static_cast<double>(from) / to;
  for (int32_t i = 0; i < to; ++i) {
    const double begin = i * scale, end = (i + 1) * scale;
    const int32_t first = static_cast<int32_t>(begin);
    const size_t at = out.weights.size();
    uint32_t total = 0;
    for (int32_t p = first; p < from && p < end; ++p) {
      const double part = std::min<double>(p + 1, end) - std::max<double>(p, begin);
      out.weights.push_back(static_cast<uint32_t>(part / scale * kOne + 0.5));
      total += out.weights.back();
    }
    auto largest = std::max_element(out.weights.begin() + static_cast<ptrdiff_t>(at), out.weights.end());
    if (largest != out.weights.end()) *largest += kOne - total;  // rounding left over
    out.first.push_back(first);
    out.count.push_back(static_cast<int32_t>(out.weights.size() - at));
    out.start.push_back(static_cast<int32_t>(at));
  }
  return out;
}

}  // namespace

bool shrink_pixels(const PixelView& source, int32_t width, int32_t height, uint8_t* out, int32_t out_stride) {
  const int32_t sw = source.width, sh = source.height;
  if (width <= 0 || height <= 0 || sw < width || sh < height || !source.top || !out) return false;

  // Across first, into sh rows of width pixels in 1/256ths; then down.
  const Spans across = spans(sw, width), down = spans(sh, height);
  const size_t n = static_cast<size_t>(width) * 4;
  // Kept between calls (by each thread): the preview shrinks a screen at every scroll step.
  constexpr size_t kKeptRowValues = size_t{4} << 20;
  thread_local std::vector<uint32_t> rows;
  rows.resize(static_cast<size_t>(sh) * n);
  for (int32_t y = 0; y < sh; ++y) {
    const uint8_t* line = source.top + static_cast<ptrdiff_t>(y) * source.stride;
    uint32_t* to = &rows[static_cast<size_t>(y) * n];
    for (int32_t x = 0; x < width; ++x, to += 4) {
      const uint32_t* w = &across.weights[static_cast<size_t>(across.start[static_cast<size_t>(x)])];
      const uint8_t* p = line + across.first[static_cast<size_t>(x)] * 4;
      uint32_t b = 0, g = 0, r = 0, a = 0;
      for (int32_t k = across.count[static_cast<size_t>(x)]; k > 0; --k, ++w, p += 4) {
        b += *w * p[0];
        g += *w * p[1];
        r += *w * p[2];
        a += *w * p[3];
      }
      to[0] = (b + (1 << 5)) >> 6;
      to[1] = (g + (1 << 5)) >> 6;
      to[2] = (r + (1 << 5)) >> 6;
      to[3] = (a + (1 << 5)) >> 6;
    }
  }

  std::vector<uint32_t> sum(n);
  for (int32_t y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0u);
    const size_t first = static_cast<size_t>(down.first[static_cast<size_t>(y)]);
    for (int32_t k = 0; k < down.count[static_cast<size_t>(y)]; ++k) {
      const uint32_t w = down.weights[static_cast<size_t>(down.start[static_cast<size_t>(y)] + k)];
      const uint32_t* row = &rows[(first + static_cast<size_t>(k)) * n];
      for (size_t i = 0; i < n; ++i) sum[i] += w * row[i];
    }
    uint8_t* line = out + static_cast<ptrdiff_t>(y) * out_stride;
    for (size_t i = 0; i < n; i += 4) {
      const uint32_t a = std::min<uint32_t>((sum[i + 3] + (1u << 21)) >> 22, 255);
      for (int c = 0; c < 3; ++c) {
        const uint32_t v = (sum[i + c] + (1u << 21)) >> 22;
        line[i + c] =
            static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(a == 255 ? v : (v * 255 + a / 2) / a, 255));
      }
      line[i + 3] = static_cast<uint8_t>(a);
    }
  }
  if (rows.size() > kKeptRowValues) rows = {};  // a huge picture's rows are not kept
  return true;
}

}  // namespace base
