#include "page_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "drawing/second/family.h"
#include "maker/page/picture_strip.h"
#include "maker/page/status_bar_painter.h"
#include "maker/page/status_fonts.h"

namespace pagetest {

Picture::Picture(const base::Bytes& png) {
  if (!bitmap.CreateFromBytes(png)) return;
  width = bitmap.GetWidth();
  height = bitmap.GetHeight();
}

int colour_distance(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most,
                    std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return most;
}

IsInk differs_from(uint32_t background, int tolerance) {
  return [=](int32_t, int32_t, uint32_t c) { return colour_distance(c, background) > tolerance; };
}

IsInk differs_from(const page::CanvasPixels& background, int tolerance) {
  return
      [=](int32_t x, int32_t y, uint32_t c) { return colour_distance(c, rgb(background, x, y)) > tolerance; };
}

namespace {
template <class Visit>
void each_ink(const page::CanvasPixels& p, Box area, const IsInk& ink, Visit visit) {
  for (int32_t y = std::max(area.top, 0); y <= std::min(area.bottom, p.height - 1); ++y)
    for (int32_t x = std::max(area.left, 0); x <= std::min(area.right, p.width - 1); ++x) {
      const uint32_t c = rgb(p, x, y);
      if (ink(x, y, c)) visit(x, y, c);
    }
}
void grow(Box& box, int32_t x, int32_t y) {
  if (box.empty()) {
    box = {x, y, x, y};
    return;
  }
  box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
}
}  // namespace

Box ink_box(const page::CanvasPixels& p, Box area, const IsInk& ink) {
  Box box;
  each_ink(p, area, ink, [&](int32_t x, int32_t y, uint32_t) { grow(box, x, y); });
  return box;
}

std::vector<Box> ink_runs(const page::CanvasPixels& p, Box area, const IsInk& ink, int32_t gap) {
  std::vector<Box> columns(static_cast<size_t>(std::max(area.width(), 0)));
  each_ink(p, area, ink, [&](int32_t x, int32_t y, uint32_t) { grow(columns[x - area.left], x, y); });
  std::vector<Box> runs;
  int32_t last = -1;  // column of the last ink seen
  for (int32_t x = area.left; x <= area.right; ++x) {
    const Box& column = columns[x - area.left];
    if (column.empty()) continue;
    if (runs.empty() || x - last > gap) runs.push_back(column);
    Box& run = runs.back();
    grow(run, column.left, column.top);
    grow(run, column.right, column.bottom);
    last = x;
  }
  return runs;
}

uint32_t dominant_colour(const page::CanvasPixels& p, Box area, const IsInk& ink) {
  std::map<uint32_t, int> counts;
  each_ink(p, area, ink, [&](int32_t, int32_t, uint32_t c) { ++counts[c]; });
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? 0xFFFFFFFFu : most->first;
}

namespace {
struct PageEnvironment : testing::Environment {
  void SetUp() override {
    second::Startup();
    page::load_status_fonts();
    page::cut_battery_strips();
    page::StatusBarPainter().set_font_family("");
  }
};
const auto* env = testing::AddGlobalTestEnvironment(new PageEnvironment);
}  // namespace

}  // namespace pagetest
