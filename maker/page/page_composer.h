// The bill list page as two pictures: the head (status bar, title bar and the two strips under it, 1242 x
// 384) and the content (the bill rows, 197 pixels each, at least 2016 high). Both come back as PNG bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/pixels.h"
#include "base/text.h"
#include "drawing/second/graphics.h"
#include "maker/bill_entry.h"
#include "maker/page/page_layout.h"
#include "maker/page/status_bar_painter.h"

namespace page {

class PageComposer {
 public:
  // One composer draws the page for the program's life; its canvases are not shared.
  PageComposer(const PageComposer&) = delete;
  PageComposer& operator=(const PageComposer&) = delete;

  static int32_t metric(int32_t index) { return page::metric(index); }

  // Makes the 1242 x 384 head canvas and gives it to the painter. Before any head drawing.
  void begin_head();
  void set_font_family(const Text& name) { painter_.set_font_family(name); }

  // Head background at (0, 0) and the status bar over it.
  void draw_head(Point origin, const StatusSettings& settings);
  // One bill row with its top-left at origin: avatar rounded by the mask, lower line (date), upper line
  // (name and note), amount ending 54 pixels before the page's right edge, "交易成功", separator. Returns
  // 197.
  int32_t draw_row(Point origin, const Text& avatar, const Text& lower, const Text& upper, const Text& amount,
                   const Text& fifth);

  // The head as PNG (the head canvas is made first when begin_head has not run).
  Bytes make_head_picture(const StatusSettings& settings);
  // All rows on a white canvas of 1242 x content_height(n), as PNG, and its height. A list too long for the
  // canvas (or its encoding) to be made gives no picture and a height of 0.
  Bytes make_content_picture(const maker::BillEntries& entries, int32_t& out_height);

  // The part of the content that a screen shows when the content is scrolled up by `offset` pixels: 1242 x
  // `height` opaque pixels, the same as those rows of the content picture; white below the last row. Only the
  // rows on it are drawn, each once until begin_rows: a list of any length costs as one screen. No pixels
  // when there is no memory for them.
  base::Pixels content_window(const maker::BillEntries& entries, int32_t offset, int32_t height);
  // Draws one row of the screens just below and above that window that is not kept yet, so that the next
  // scroll finds it ready; false when there is none left to draw.
  bool draw_next_row(const maker::BillEntries& entries, int32_t offset, int32_t height);
  // Forgets the rows and avatars drawn so far, so the next window reads the files and the font anew.
  void begin_rows();

  Gp2Graphics& head() { return head_; }
  Gp2Graphics& content() { return content_; }

  PageComposer();
  ~PageComposer();

 private:
  struct RowStyle;
  struct DrawnRow;
  int32_t draw_row(RowStyle& style, Gp2Graphics& g, Point origin, const Text& avatar, const Text& lower,
                   const Text& upper, const Text& amount);
  // Row `index`'s pixels, drawn now unless they are kept from before for the same entry.
  const DrawnRow* row_pixels(const maker::BillEntries& entries, size_t index);
  const DrawnRow* kept_row(const maker::BillEntries& entries, size_t index);
  base::Pixels window_of(const maker::BillEntries& entries, int32_t offset, int32_t height);

  Gp2Graphics head_;
  Gp2Graphics content_;
  StatusBarPainter painter_;
  Gp2Graphics row_;  // one row's canvas, for the window
  std::unique_ptr<RowStyle> style_;
  std::vector<std::unique_ptr<DrawnRow>> rows_;  // the most recently used last
};

}  // namespace page
