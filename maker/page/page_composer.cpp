#include "maker/page/page_composer.h"

#include "drawing/second/brush.h"
#include "drawing/second/font.h"
#include "drawing/second/image.h"
#include "drawing/second/pen.h"
#include "maker/page/canvas_pixels.h"
#include "maker/page/page_files.h"
#include "maker/page/page_resources.h"
#include "maker/page/picture_scale.h"
#include "maker/page/status_fonts.h"
#include "maker/page/text_drawer.h"

namespace page {

namespace {

constexpr uint32_t kGrey = 0xFF999999;  // lower line and the status label
constexpr uint32_t kDark = 0xFF464646;  // upper line
constexpr uint32_t kAmount = 0xFF3C3C3C;
constexpr uint32_t kSeparator = 0xFFCCCCCC;
constexpr uint32_t kBackground = 0xFFFFFFFF;
constexpr int32_t kTextLeft = 188;
// The upper line keeps as far from the amount as the texts keep from the avatar (38 + 119 to 188).
constexpr int32_t kAmountGap = kTextLeft - (38 + 119);

// A picture the program carries, drawn at its own size.
void draw_resource(Gp2Graphics& g, const char* name, float x, float y) {
  second::Gp2Image picture;
  picture.CreateFromBytes(page_resource(name));
  if (picture.IsLoaded()) g.DrawImageAt(&picture, x, y);
}

void text(Gp2Graphics& g, const PageFont& font, const second::Gp2SolidBrush& brush, int32_t x, int32_t y,
          int32_t spacing, const Text& s, CharacterWidths* widths) {
  draw_rich_text(g, font.font, brush, x, y, spacing, s, font.wide_or_null(), widths);
}

second::Gp2SolidBrush solid(uint32_t colour) {
  second::Gp2SolidBrush brush;
  brush.Create(colour);
  return brush;
}

bool has_canvas(Gp2Graphics& g) {
  return g.GetCanvasBitmap() != nullptr;
}

}  // namespace

void PageComposer::begin_head() {
  head_.CreateCanvas(metric(0), metric(21));
  painter_.attach(head_);
}

void PageComposer::draw_head(Point origin, const StatusSettings& settings) {
  draw_resource(head_, "HEAD_BACKGROUND", 0, 0);
  painter_.draw_status_bar(origin, settings);
}

// What every row draws with, made once for a whole list: the fonts, brushes and mask are the same in each
// row, and so are the widths of the characters they measure.
struct PageComposer::RowStyle {
  PageFont small = page_font(row_font_small, 36);
  PageFont title = page_font(row_font_title, 44);
  PageFont amount = page_font(row_font_amount, 43);
  PageFont status = page_font(row_font_title, 36, 1);
  second::Gp2SolidBrush grey = solid(kGrey), dark = solid(kDark), amount_brush = solid(kAmount);
  second::Gp2Pen separator;
  second::Gp2Image mask;
  CharacterWidths widths;
  RowStyle() {
    separator.Create(kSeparator, 1.0f, 0);
    mask.CreateFromBytes(page_resource("AVATAR_MASK"));
  }
};

int32_t PageComposer::draw_row(Point origin, const Text& avatar, const Text& lower, const Text& upper,
                               const Text& amount, const Text&) {
  RowStyle style;
  return draw_row(style, origin, avatar, lower, upper, amount);
}

int32_t PageComposer::draw_row(RowStyle& style, Point origin, const Text& avatar, const Text& lower,
                               const Text& upper, const Text& amount) {
  Gp2Graphics& g = content_;
  const int32_t x = origin.x, y = origin.y;
  g.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);

  // The avatar file is read anew for each row: the user may change it between two pictures.
  second::Gp2Image face;
  face.CreateFromBytes(read_file_bytes(avatar));
  if (face.IsLoaded()) {
    second::Gp2Bitmap small;
    if (shrink_picture(face, 119, 119, small))
      g.DrawImageAt(&small, static_cast<float>(x + 38), static_cast<float>(y + 36));
    else
      g.DrawImageRect(&face, static_cast<float>(x + 38), static_cast<float>(y + 36), 119, 119);
  }
  if (style.mask.IsLoaded())
    g.DrawImageAt(&style.mask, static_cast<float>(x + 38), static_cast<float>(y + 36));

  // Only what can be seen is measured and drawn: a line of half a million characters costs as one that fills
  // the row.
  CharacterWidths* widths = &style.widths;
  const int32_t page_right = g.GetCanvasWidth();
  const Text date = text_within(lower, style.small.font, -11, page_right - (x + kTextLeft),
                                style.small.wide_or_null(), widths);
  text(g, style.small, style.grey, x + kTextLeft, y + 108, -11, date, widths);

  // The amount ends 54 pixels before the page's right edge, whatever is cut off at its left.
  const Text shown = text_tail_within(format_amount(amount, true, true), style.amount.font, -13,
                                      x + metric(0) - 54, style.amount.wide_or_null(), widths);
  const int32_t w = text_width(shown, style.amount.font, -13, style.amount.wide_or_null(), widths);
  const int32_t amount_x = x + metric(0) - (w + 54);

  const Text name = text_cut_to_fit(upper, style.title.font, -14, amount_x - kAmountGap - (x + kTextLeft),
                                    style.title.wide_or_null(), widths);
  text(g, style.title, style.dark, x + kTextLeft, y + 39, -14, name, widths);
  text(g, style.amount, style.amount_brush, amount_x, y + 42, -13, shown, widths);

  text(g, style.status, style.grey, x + 1047, y + 107, -13, "交易成功", widths);

  g.DrawLine(&style.separator, static_cast<float>(x + 196), static_cast<float>(y + 193),
             static_cast<float>(x + g.GetCanvasWidth()), static_cast<float>(y + 193));
  return kRowHeight;
}

Bytes PageComposer::make_head_picture(const StatusSettings& settings) {
  if (!has_canvas(head_)) begin_head();
  draw_head({0, 0}, settings);
  draw_resource(head_, "STRIP_SEARCH", 0, static_cast<float>(metric(2)));
  draw_resource(head_, "STRIP_MONTH", 0, static_cast<float>(metric(2) + metric(22)));
  return encode_canvas_png(head_);
}

Bytes PageComposer::make_content_picture(const maker::BillEntries& entries, int32_t& out_height) {
  out_height = 0;
  const int32_t height = content_height(static_cast<int64_t>(entries.size()));
  content_.DeleteCanvas();
  content_.CreateCanvas(metric(0), height);
  // Past what memory holds the bitmap is not made though the graphics is: nothing to draw on.
  if (!has_canvas(content_)) {
    content_.DeleteCanvas();
    return {};
  }
  fill_canvas(content_, kBackground);
  RowStyle style;
  int32_t y = 0;
  for (const maker::BillEntry& e : entries)
    y += draw_row(style, {0, y}, e.avatar, e.date, e.content, e.amount);
  Bytes png = encode_canvas_png(content_);
  if (!png.empty()) out_height = height;
  return png;
}

}  // namespace page
