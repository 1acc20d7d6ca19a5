#include "maker/page/canvas_pixels.h"

#include <cstring>

#include "drawing/core/encoders.h"
#include "drawing/second/bitmap.h"
#include "drawing/second/brush.h"

namespace page {

uint32_t CanvasPixels::at(int32_t x, int32_t y) const {
  if (!bits || x < 0 || y < 0 || x >= width || y >= height) return 0;
  uint32_t pixel;
  std::memcpy(&pixel, bits + static_cast<ptrdiff_t>(height - 1 - y) * stride + x * 4, 4);
  return pixel;
}

CanvasPixels canvas_pixels(const second::Gp2Graphics& graphics) {
  DIBSECTION dib{};
  GdiFlush();
  HBITMAP bitmap = graphics.GetCanvasBitmap();
  if (!bitmap || GetObject(bitmap, sizeof dib, &dib) != sizeof dib || !dib.dsBm.bmBits) return {};
  return {static_cast<uint8_t*>(dib.dsBm.bmBits), dib.dsBm.bmWidthBytes, dib.dsBm.bmWidth, dib.dsBm.bmHeight};
}

void fill_canvas(second::Gp2Graphics& graphics, uint32_t argb) {
  const CanvasPixels p = canvas_pixels(graphics);
  if (!p.bits) {
    second::Gp2SolidBrush brush;
    brush.Create(argb);
    graphics.FillRectangle(&brush, 0, 0, static_cast<float>(graphics.GetCanvasWidth()),
                           static_cast<float>(graphics.GetCanvasHeight()));
    return;
  }
  // Wine's GDI+ fills about 18 ns a pixel: 450 ms for a hundred rows.
  uint32_t* row = reinterpret_cast<uint32_t*>(p.bits);
  for (int32_t x = 0; x < p.width; ++x) row[x] = argb;
  for (int32_t y = 1; y < p.height; ++y)
    std::memcpy(p.bits + static_cast<ptrdiff_t>(y) * p.stride, p.bits, p.width * 4);
}

base::Bytes encode_canvas_png(second::Gp2Graphics& graphics) {
  const CanvasPixels p = canvas_pixels(graphics);
  if (!p.bits) return graphics.EncodeCanvas(drawing::kPngFormat);
  // A bitmap over the canvas's own rows, top row first: the last row in memory, stepping backwards.
  second::Gp2Bitmap picture;
  if (!picture.Create2(p.width, p.height, PixelFormat32bppRGB, -p.stride,
                       p.bits + static_cast<ptrdiff_t>(p.height - 1) * p.stride))
    return graphics.EncodeCanvas(drawing::kPngFormat);
  return picture.SaveToBytes(drawing::kPngFormat);
}

}  // namespace page
