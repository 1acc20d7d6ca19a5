// The bill list page as two pictures: the head (status bar, title bar and the two strips under it, 1242 x
// 384) and the content (the bill rows, 197 pixels each, at least 2016 high). Both come back as PNG bytes.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/second/graphics.h"
#include "maker/bill_entry.h"
#include "maker/page/page_layout.h"
#include "maker/page/status_bar_painter.h"

namespace page {

class PageComposer {
 public:
  PageComposer() = default;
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

  Gp2Graphics& head() { return head_; }
  Gp2Graphics& content() { return content_; }

 private:
  struct RowStyle;
  int32_t draw_row(RowStyle& style, Point origin, const Text& avatar, const Text& lower, const Text& upper,
                   const Text& amount);

  Gp2Graphics head_;
  Gp2Graphics content_;
  StatusBarPainter painter_;
};

}  // namespace page
