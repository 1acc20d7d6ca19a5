#include "maker/page/status_bar_painter.h"

#include "drawing/core/encoders.h"
#include "drawing/second/brush.h"
#include "drawing/second/font.h"
#include "drawing/second/image.h"
#include "maker/page/page_resources.h"
#include "maker/page/picture_strip.h"
#include "maker/page/rich_text.h"
#include "maker/page/status_fonts.h"
#include "maker/page/text_drawer.h"

namespace page {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int32_t kMargin = 20;    // both runs keep this far from the canvas's edges
constexpr int32_t kLeftGap = 12;   // between the left items
constexpr int32_t kRightGap = 8;   // between the right items, besides their own x
constexpr int32_t kLeftTop = 22;   // left items' y is counted from here
constexpr int32_t kRightTop = 10;  // right items sit centred on the 60-pixel bar from here

const char* const kPresetOperators[] = {"中国联通", "中国移动", "中国电信"};

Bytes picture_by_number(const char* prefix, int32_t n) {
  return page_resource((Text(prefix) + base::toText(static_cast<int64_t>(n))).c_str());
}

// The preset operator the bytes name: the 32-bit number, or one of the three names as the combo gives them.
int32_t preset_operator(const Bytes& operator_name) {
  if (operator_name.size() == 4) {
    const int32_t n = base::readAt<int32_t>(operator_name, 0);
    if (n >= 0 && n <= 2) return n;
  }
  const Text text = base::textOf(operator_name);
  for (int32_t i = 0; i < 3; ++i)
    if (text == kPresetOperators[i]) return i;
  return -1;
}

}  // namespace

void StatusBarPainter::set_font_family(const Text& name) {
  static second::PageFontFamily scratch;
  if (!name.empty() && scratch.CreateFromName(name, second::Gp2FontCollection())) {
    row_font_small = scratch;
    row_font_amount = scratch;
    row_font_title = scratch;
    status_font_extra = default_family(1);
    return;
  }
  row_font_small = default_family(1);
  row_font_amount = default_family(2);
  status_font_extra = default_family(3);
  row_font_title = default_family(4);
}

std::vector<StatusItem> StatusBarPainter::left_items(const StatusSettings& s) {
  std::vector<StatusItem> items;
  items.push_back(
      {s.signal >= 1 && s.signal <= 5 ? picture_by_number("SIGNAL_", s.signal) : Bytes(), 0, 0, ""});
  const int32_t preset = preset_operator(s.operator_name);
  items.push_back(
      {preset >= 0 ? picture_by_number("OPERATOR_", preset) : s.operator_name, -9, -1, "network"});
  static const char* const kNetworks[] = {"NET_3G", "NET_4G", "NET_WIFI"};
  items.push_back(
      {s.network >= 0 && s.network <= 2 ? page_resource(kNetworks[s.network]) : Bytes(), 2, -6, ""});
  return items;
}

std::vector<StatusItem> StatusBarPainter::right_items(const StatusSettings& s) {
  std::vector<StatusItem> items;
  if (s.charging) items.push_back({page_resource("CHARGING_MARK"), 0, 4, ""});
  // Cell k (from 1) of a strip shows (k - 1) x 10 per cent, so level / 10 + 1 picks it.
  const std::vector<Gp2Image>& cells = s.charging ? stripCellsB : stripCellsA;
  const size_t cell = static_cast<size_t>(clamp_battery(s.battery) / 10);
  items.push_back({cell < cells.size() ? cells[cell].SaveToBytes(drawing::kPngFormat) : Bytes(), 0, 4, ""});
  if (s.percentage == 1) items.push_back({Bytes(), 18, 1, "power_nu"});
  if (s.gps) items.push_back({page_resource("ICON_GPS"), 13, 7, ""});
  if (s.alarm) items.push_back({page_resource("ICON_ALARM"), 13, 7, ""});
  if (s.lock) items.push_back({page_resource("ICON_LOCK"), 13, 7, ""});
  if (s.icon_360) items.push_back({page_resource("ICON_360"), 0, 0, ""});
  return items;
}

void StatusBarPainter::draw_items(Point origin, const std::vector<StatusItem>& left,
                                  const std::vector<StatusItem>& right, const Text& clock,
                                  const Text& battery) {
  if (!canvas_.HasGraphics()) return;
  Gp2Graphics& g = canvas_;
  const int32_t x0 = origin.x, y0 = origin.y, width = g.GetCanvasWidth();
  g.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  Gp2SolidBrush white;
  white.Create(kWhite);

  // Centred on what is drawn: the width counts the spacing after the last character too, which would put
  // the clock half a spacing right of the middle.
  const PageFont clock_font = page_font(row_font_amount, 34);
  const int32_t w = text_width(clock, clock_font.font, -11, clock_font.wide_or_null()) + 11;
  draw_rich_text(g, clock_font.font, white, x0 + (width - w) / 2, y0 + 12, -11, clock,
                 clock_font.wide_or_null());

  const PageFont operator_font = page_font(row_font_title, 36);
  int32_t run = kMargin;
  for (const StatusItem& item : left) {
    const int32_t x = x0 + run + item.x;
    Gp2Image picture;
    picture.CreateFromBytes(item.picture);
    int32_t item_width = 0;
    if (picture.IsLoaded()) {
      g.DrawImageAt(&picture, static_cast<float>(x), static_cast<float>(y0 + item.y + kLeftTop));
      item_width = picture.GetWidth();
    } else if (item.kind == "network" && !item.picture.empty()) {
      // Only the operator's own text is drawn as text; a preset is its picture.
      // Drawn as far as the bar reaches, and passed by what was drawn (an emoji code takes its picture's
      // width, not that of its five characters).
      const Text text = text_within(base::textOf(item.picture), operator_font.font, -13, width - x,
                                    operator_font.wide_or_null());
      item_width = draw_rich_text(g, operator_font.font, white, x, y0 + item.y + 11, -13, text,
                                  operator_font.wide_or_null());
    }
    if (item_width > 0) run += item.x + item_width + kLeftGap;
  }

  const PageFont number_font = page_font(row_font_small, 34);
  run = width - kMargin;
  for (const StatusItem& item : right) {
    const int32_t y = y0 + item.y + kRightTop;
    if (item.kind == "power_nu") {
      const Text number = battery + "%";
      const int32_t number_width = text_width(number, number_font.font, -11, number_font.wide_or_null());
      run -= item.x + number_width;
      draw_rich_text(g, number_font.font, white, x0 + run, y, -11, number, number_font.wide_or_null());
      run -= kRightGap;
      continue;
    }
    Gp2Image picture;
    picture.CreateFromBytes(item.picture);
    if (!picture.IsLoaded()) continue;
    run -= item.x + picture.GetWidth();
    g.DrawImageAt(&picture, static_cast<float>(x0 + run), static_cast<float>(y));
    run -= kRightGap;
  }
}

void StatusBarPainter::draw_status_bar(Point origin, const StatusSettings& settings) {
  const Text battery = base::toText(static_cast<int64_t>(clamp_battery(settings.battery)));
  draw_items(origin, left_items(settings), right_items(settings), to_half_width(settings.clock), battery);
}

}  // namespace page
