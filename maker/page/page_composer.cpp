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

// A picture the program carries, drawn at its own size.
void draw_resource(Gp2Graphics& g, const char* name, float x, float y) {
  second::Gp2Image picture;
  picture.CreateFromBytes(page_resource(name));
  if (picture.IsLoaded()) g.DrawImageAt(&picture, x, y);
}

void text(Gp2Graphics& g, const PageFont& font, uint32_t colour, int32_t x, int32_t y, int32_t spacing,
          const Text& s) {
  second::Gp2SolidBrush brush;
  brush.Create(colour);
  draw_rich_text(g, font.font, brush, x, y, spacing, s, font.wide_or_null());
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

int32_t PageComposer::draw_row(Point origin, const Text& avatar, const Text& lower, const Text& upper,
                               const Text& amount, const Text&) {
  Gp2Graphics& g = content_;
  const int32_t x = origin.x, y = origin.y;
  g.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);

  second::Gp2Image face;
  face.CreateFromBytes(read_file_bytes(avatar));
  if (face.IsLoaded()) {
    second::Gp2Bitmap small;
    if (shrink_picture(face, 119, 119, small))
      g.DrawImageAt(&small, static_cast<float>(x + 38), static_cast<float>(y + 36));
    else
      g.DrawImageRect(&face, static_cast<float>(x + 38), static_cast<float>(y + 36), 119, 119);
  }
  draw_resource(g, "AVATAR_MASK", static_cast<float>(x + 38), static_cast<float>(y + 36));

  text(g, page_font(row_font_small, 36), kGrey, x + 188, y + 108, -11, lower);
  text(g, page_font(row_font_title, 44), kDark, x + 188, y + 39, -14, upper);

  const Text shown = format_amount(amount, true, true);
  const PageFont amount_font = page_font(row_font_amount, 43);
  const int32_t w = text_width(shown, amount_font.font, -13, amount_font.wide_or_null());
  text(g, amount_font, kAmount, x + metric(0) - (w + 54), y + 42, -13, shown);

  text(g, page_font(row_font_title, 36, 1), kGrey, x + 1047, y + 107, -13, "交易成功");

  second::Gp2Pen pen;
  pen.Create(kSeparator, 1.0f, 0);
  g.DrawLine(&pen, static_cast<float>(x + 196), static_cast<float>(y + 193),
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
  int32_t y = 0;
  for (const maker::BillEntry& e : entries)
    y += draw_row({0, y}, e.avatar, e.date, e.content, e.amount, e.spare);
  Bytes png = encode_canvas_png(content_);
  if (!png.empty()) out_height = height;
  return png;
}

}  // namespace page
