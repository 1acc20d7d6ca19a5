// Picture strips: equal cells side by side (and row under row) in one picture, cut into pictures or PNGs.
#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/second/image.h"

namespace page {

using second::Gp2Image;

class PictureStrip {
 public:
  // Cuts the strip into cells of cw x ch, row by row, left to right, each a 32-bit premultiplied ARGB
  // picture; pixels that fill no whole cell at the right or bottom are dropped. The cells of an earlier cut
  // go, and output ends up holding copies of the new ones. A strip that cannot be read gives no cells.
  void cut(const base::Bytes& strip, int32_t cw, int32_t ch, std::vector<Gp2Image>& output);
  // The same, each cell encoded as PNG through a GDI bitmap handle.
  void cut_to_png(const base::Bytes& strip, int32_t cw, int32_t ch, std::vector<base::Bytes>& output);

  const std::vector<Gp2Image>& cells() const { return cells_; }
  const std::vector<base::Bytes>& cellPngs() const { return cellPngs_; }

 private:
  template <class Cell>
  void cut_cells(const base::Bytes& strip, int32_t cw, int32_t ch, Cell cell);

  std::vector<Gp2Image> cells_;
  std::vector<base::Bytes> cellPngs_;
};

// The picture of a GDI bitmap or icon handle in the format a GUID text names; empty when the handle gives
// no picture.
base::Bytes encode_bitmap_handle(HBITMAP handle, const base::Text& format);
base::Bytes encode_icon_handle(HICON handle, const base::Text& format);

// The two battery strips carried in the program, cut into their twelve 75 x 31 cells: A is drawn while not
// charging, B while charging. Empty until cut_battery_strips runs.
extern PictureStrip digitStripA, digitStripB;
extern std::vector<Gp2Image> stripCellsA, stripCellsB;
void cut_battery_strips();

}  // namespace page
