#include "maker/page/picture_scale.h"

#include <algorithm>
#include <vector>

namespace page {

namespace {

// Weights in 1/16384ths; whole numbers keep the loops fast on the x87 this program is built for.
constexpr int32_t kOne = 1 << 14;

// One target pixel's share of the source: the source pixels from `first`, each weighted by the part of it
// inside the target pixel's span; the weights sum to kOne.
struct Span {
  int32_t first = 0;
  std::vector<uint32_t> weights;
};

std::vector<Span> spans(int32_t from, int32_t to) {
  std::vector<Span> out(static_cast<size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int32_t i = 0; i < to; ++i) {
    const double begin = i * scale, end = (i + 1) * scale;
    Span& s = out[static_cast<size_t>(i)];
    s.first = static_cast<int32_t>(begin);
    uint32_t total = 0;
    for (int32_t p = s.first; p < from && p < end; ++p) {
      const double part = std::min<double>(p + 1, end) - std::max<double>(p, begin);
      s.weights.push_back(static_cast<uint32_t>(part / scale * kOne + 0.5));
      total += s.weights.back();
    }
    auto largest = std::max_element(s.weights.begin(), s.weights.end());
    if (largest != s.weights.end()) *largest += kOne - total;  // rounding left over
  }
  return out;
}

}  // namespace

bool shrink_picture(drawing::ImageBase<second::Family>& image, int32_t width, int32_t height,
                    second::Gp2Bitmap& target) {
  const int32_t sw = image.GetWidth(), sh = image.GetHeight();
  if (width <= 0 || height <= 0 || sw < width || sh < height) return false;
  gp::BitmapData in{};
  if (!image.LockBits(nullptr, gp::ImageLockModeRead, PixelFormat32bppPARGB, in)) return false;

  // Across first, into sh rows of width pixels in 1/256ths; then down. Premultiplied, so averaging is right
  // for transparent pixels too.
  const std::vector<Span> across = spans(sw, width), down = spans(sh, height);
  const size_t n = static_cast<size_t>(width) * 4;
  std::vector<uint32_t> rows(static_cast<size_t>(sh) * n);
  for (int32_t y = 0; y < sh; ++y) {
    const auto* line = static_cast<const uint8_t*>(in.Scan0) + static_cast<ptrdiff_t>(y) * in.Stride;
    uint32_t* out = &rows[static_cast<size_t>(y) * n];
    for (int32_t x = 0; x < width; ++x, out += 4) {
      const Span& s = across[static_cast<size_t>(x)];
      uint32_t sum[4] = {};
      const uint8_t* p = line + s.first * 4;
      for (uint32_t w : s.weights) {
        for (int c = 0; c < 4; ++c) sum[c] += w * p[c];
        p += 4;
      }
      for (int c = 0; c < 4; ++c) out[c] = (sum[c] + (1 << 5)) >> 6;
    }
  }
  image.UnlockBits(in);

  // Straight ARGB out: Wine's GDI+ draws it three times as fast as premultiplied pixels.
  if (!target.Create(width, height, PixelFormat32bppARGB)) return false;
  gp::BitmapData out{};
  const gp::Rect all(0, 0, width, height);
  if (!target.LockBits(&all, gp::ImageLockModeWrite, PixelFormat32bppARGB, out)) return false;
  std::vector<uint32_t> sum(n);
  for (int32_t y = 0; y < height; ++y) {
    const Span& s = down[static_cast<size_t>(y)];
    std::fill(sum.begin(), sum.end(), 0u);
    for (size_t k = 0; k < s.weights.size(); ++k) {
      const uint32_t w = s.weights[k];
      const uint32_t* row = &rows[(static_cast<size_t>(s.first) + k) * n];
      for (size_t i = 0; i < n; ++i) sum[i] += w * row[i];
    }
    auto* line = static_cast<uint8_t*>(out.Scan0) + static_cast<ptrdiff_t>(y) * out.Stride;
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
  return target.UnlockBits(out);
}

}  // namespace page
