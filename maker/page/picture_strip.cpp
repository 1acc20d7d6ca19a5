#include "maker/page/picture_strip.h"

#include "drawing/core/encoders.h"
#include "drawing/second/bitmap.h"
#include "maker/page/page_resources.h"

namespace page {

PictureStrip digitStripA, digitStripB;
std::vector<Gp2Image> stripCellsA, stripCellsB;

template <class Cell>
void PictureStrip::cut_cells(const base::Bytes& strip, int32_t cw, int32_t ch, Cell cell) {
  Gp2Image picture;
  picture.CreateFromBytes(strip);
  if (!picture.IsLoaded() || cw <= 0 || ch <= 0) return;
  const int32_t columns = picture.GetWidth() / cw, rows = picture.GetHeight() / ch;
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t col = 0; col < columns; ++col) {
      Gp2Image area;
      if (picture.CloneArea(static_cast<float>(col * cw), static_cast<float>(row * ch),
                            static_cast<float>(cw), static_cast<float>(ch), PixelFormat32bppPARGB, &area))
        cell(area);
    }
}

void PictureStrip::cut(const base::Bytes& strip, int32_t cw, int32_t ch, std::vector<Gp2Image>& output) {
  cells_.clear();
  cut_cells(strip, cw, ch, [&](Gp2Image& area) { cells_.push_back(area); });
  output = cells_;
}

void PictureStrip::cut_to_png(const base::Bytes& strip, int32_t cw, int32_t ch,
                              std::vector<base::Bytes>& output) {
  cellPngs_.clear();
  cut_cells(strip, cw, ch, [&](Gp2Image& area) {
    HBITMAP handle = area.GetHBITMAP();
    cellPngs_.push_back(encode_bitmap_handle(handle, drawing::kPngFormat));
    if (handle) DeleteObject(handle);
  });
  output = cellPngs_;
}

namespace {
template <class Make>
base::Bytes encode(const base::Text& format, Make make) {
  second::Gp2Bitmap bitmap;
  if (!make(bitmap)) return {};
  // One all-zero parameter entry, as the encoder list is handed over.
  drawing::EncoderParameters parameters;
  parameters.Count = 1;
  parameters.Parameter.resize(1);
  return bitmap.SaveToBytes(format, &parameters);
}
}  // namespace

base::Bytes encode_bitmap_handle(HBITMAP handle, const base::Text& format) {
  return encode(format, [&](second::Gp2Bitmap& b) { return b.CreateFromHBITMAP(handle); });
}

base::Bytes encode_icon_handle(HICON handle, const base::Text& format) {
  return encode(format, [&](second::Gp2Bitmap& b) { return b.CreateFromHICON(handle); });
}

void cut_battery_strips() {
  digitStripA.cut(page_resource("BATTERY_NORMAL"), 75, 31, stripCellsA);
  digitStripB.cut(page_resource("BATTERY_CHARGING"), 75, 31, stripCellsB);
}

}  // namespace page
