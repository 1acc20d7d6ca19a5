#include "maker/page/page_composer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>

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

// An avatar file as the rows draw it: shrunk to its square, or as read when it is no larger than that.
struct Avatar {
  second::Gp2Bitmap small;
  second::Gp2Image face;
};

// What every row draws with, made once for a whole list: the fonts, brushes and mask are the same in each
// row, and so are the widths of the characters they measure. Each avatar file is read, decoded and shrunk
// once: a large picture on many rows costs as on one. The user may change a file between two pictures, so
// nothing outlives the list's drawing.
struct PageComposer::RowStyle {
  PageFont small = page_font(row_font_small, 36);
  PageFont title = page_font(row_font_title, 44);
  PageFont amount = page_font(row_font_amount, 43);
  PageFont status = page_font(row_font_title, 36, 1);
  second::Gp2SolidBrush grey = solid(kGrey), dark = solid(kDark), amount_brush = solid(kAmount);
  second::Gp2Pen separator;
  second::Gp2Image mask;
  CharacterWidths widths;
  std::map<Text, std::unique_ptr<Avatar>> avatars;
  RowStyle() {
    separator.Create(kSeparator, 1.0f, 0);
    mask.CreateFromBytes(page_resource("AVATAR_MASK"));
  }
  const Avatar& avatar(const Text& path) {
    std::unique_ptr<Avatar>& a = avatars[path];
    if (a) return *a;
    if (avatars.size() > kKeptAvatars) {  // a list of many faces keeps the last few only
      avatars.clear();
      return avatar(path);
    }
    a = std::make_unique<Avatar>();
    a->face.CreateFromBytes(read_file_bytes(path));
    if (a->face.IsLoaded() && shrink_picture(a->face, 119, 119, a->small)) a->face.Dispose();
    return *a;
  }
  static constexpr size_t kKeptAvatars = 64;
};

// A row as the window draws it, kept with the entry it shows.
struct PageComposer::DrawnRow {
  size_t index = 0;
  maker::BillEntry entry;
  std::vector<uint32_t> pixels;  // 1242 x 197, top row first
};

PageComposer::PageComposer() = default;
PageComposer::~PageComposer() = default;

int32_t PageComposer::draw_row(Point origin, const Text& avatar, const Text& lower, const Text& upper,
                               const Text& amount, const Text&) {
  RowStyle style;
  return draw_row(style, content_, origin, avatar, lower, upper, amount);
}

int32_t PageComposer::draw_row(RowStyle& style, Gp2Graphics& g, Point origin, const Text& avatar,
                               const Text& lower, const Text& upper, const Text& amount) {
  const int32_t x = origin.x, y = origin.y;
  g.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);

  const Avatar& face = style.avatar(avatar);
  if (face.small.IsLoaded())
    g.DrawImageAt(&face.small, static_cast<float>(x + 38), static_cast<float>(y + 36));
  else if (face.face.IsLoaded())
    g.DrawImageRect(&face.face, static_cast<float>(x + 38), static_cast<float>(y + 36), 119, 119);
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
    y += draw_row(style, content_, {0, y}, e.avatar, e.date, e.content, e.amount);
  Bytes png = encode_canvas_png(content_);
  if (!png.empty()) out_height = height;
  return png;
}

void PageComposer::begin_rows() {
  style_.reset();
  rows_.clear();
  row_.DeleteCanvas();
}

namespace {

// Rows kept between two windows: three screens' worth, so that scrolling back and forth draws little.
constexpr size_t kKeptRows = 36;

bool same_entry(const maker::BillEntry& a, const maker::BillEntry& b) {
  return a.avatar == b.avatar && a.date == b.date && a.content == b.content && a.amount == b.amount;
}

}  // namespace

const PageComposer::DrawnRow* PageComposer::kept_row(const maker::BillEntries& entries, size_t index) {
  for (auto it = rows_.begin(); it != rows_.end(); ++it)
    if ((*it)->index == index && same_entry((*it)->entry, entries[index])) {
      std::rotate(it, it + 1, rows_.end());  // used last
      return rows_.back().get();
    }
  return nullptr;
}

const PageComposer::DrawnRow* PageComposer::row_pixels(const maker::BillEntries& entries, size_t index) {
  if (const DrawnRow* kept = kept_row(entries, index)) return kept;
  const maker::BillEntry& e = entries[index];
  if (!has_canvas(row_) && !row_.CreateCanvas(metric(0), kRowHeight)) return nullptr;
  const CanvasPixels p = canvas_pixels(row_);
  if (!p.bits) return nullptr;
  if (!style_) style_ = std::make_unique<RowStyle>();
  // Drawn at the top of its own canvas, a row is the same as in the content picture: nothing a row draws
  // reaches past its 197 pixels.
  fill_canvas(row_, kBackground);
  draw_row(*style_, row_, {0, 0}, e.avatar, e.date, e.content, e.amount);
  GdiFlush();
  std::unique_ptr<DrawnRow> drawn =
      rows_.size() >= kKeptRows ? std::move(rows_.front()) : std::make_unique<DrawnRow>();
  if (rows_.size() >= kKeptRows) rows_.erase(rows_.begin());
  drawn->index = index;
  drawn->entry = e;
  drawn->pixels.resize(static_cast<size_t>(p.width) * kRowHeight);
  for (int32_t y = 0; y < kRowHeight; ++y) {
    const auto* from =
        reinterpret_cast<const uint32_t*>(p.bits + static_cast<ptrdiff_t>(p.height - 1 - y) * p.stride);
    uint32_t* to = drawn->pixels.data() + static_cast<size_t>(y) * p.width;
    for (int32_t x = 0; x < p.width; ++x) to[x] = from[x] | 0xFF000000u;  // the canvas keeps no alpha
  }
  rows_.push_back(std::move(drawn));
  return rows_.back().get();
}

bool PageComposer::draw_next_row(const maker::BillEntries& entries, int32_t offset, int32_t height) try {
  const int64_t first = std::max<int64_t>(0, offset - height) / kRowHeight;
  const int64_t shown = std::max<int64_t>(0, offset) / kRowHeight;
  const int64_t end = std::min<int64_t>(static_cast<int64_t>(entries.size()),
                                        (static_cast<int64_t>(offset) + 2 * height) / kRowHeight + 1);
  // Below the screen first: a list is mostly read downwards. Never more than the rows kept, or the rows on
  // the screen would make way.
  std::vector<int64_t> wanted;
  for (int64_t i = shown; i < end; ++i) wanted.push_back(i);
  for (int64_t i = shown - 1; i >= first; --i) wanted.push_back(i);
  if (wanted.size() > kKeptRows) wanted.resize(kKeptRows);
  for (int64_t i : wanted) {
    if (kept_row(entries, static_cast<size_t>(i))) continue;
    row_pixels(entries, static_cast<size_t>(i));
    return true;
  }
  return false;
} catch (const std::bad_alloc&) {
  return false;  // the screen's own rows are drawn when it is shown
}

base::Pixels PageComposer::content_window(const maker::BillEntries& entries, int32_t offset, int32_t height) {
  try {
    return window_of(entries, offset, height);
  } catch (const std::bad_alloc&) {
    rows_.clear();  // what the rows held is free again
    return {};
  }
}

base::Pixels PageComposer::window_of(const maker::BillEntries& entries, int32_t offset, int32_t height) {
  base::Pixels window;
  window.width = metric(0);
  window.height = std::max(0, height);
  const size_t all = static_cast<size_t>(window.width) * window.height;
  window.argb.reserve(all);  // each pixel written once: rows, then white below the last
  offset = std::max(0, offset);
  for (int64_t index = offset / kRowHeight; index < static_cast<int64_t>(entries.size()); ++index) {
    const int64_t top = index * kRowHeight - offset;  // the row's top on the window
    if (top >= window.height) break;
    const int32_t from = static_cast<int32_t>(std::max<int64_t>(0, -top));
    const int32_t to = static_cast<int32_t>(std::min<int64_t>(kRowHeight, window.height - top));
    const size_t lines = static_cast<size_t>(to - from) * window.width;
    if (const DrawnRow* row = row_pixels(entries, static_cast<size_t>(index)))
      window.argb.insert(window.argb.end(), row->pixels.begin() + static_cast<ptrdiff_t>(from) * window.width,
                         row->pixels.begin() + static_cast<ptrdiff_t>(from) * window.width + lines);
    else
      window.argb.insert(window.argb.end(), lines, kBackground);  // no canvas for it: left white
  }
  window.argb.resize(all, kBackground);
  return window;
}

}  // namespace page
