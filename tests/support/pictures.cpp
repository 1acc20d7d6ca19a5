#include "support/pictures.h"

#include "drawing/first/bitmap.h"
#include "drawing/first/graphics.h"

namespace test {

namespace {

// Whole rows at once: GetPixel for millions of pixels would take minutes under Wine.
bool pixelsOf(first::GpBitmap& picture, Decoded& out) {
  const int w = picture.GetWidth(), h = picture.GetHeight();
  if (w <= 0 || h <= 0) return false;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  const Gdiplus::Rect all(0, 0, w, h);
  Gdiplus::BitmapData data{};
  data.Width = w;
  data.Height = h;
  data.Stride = w * 4;
  data.PixelFormat = PixelFormat32bppRGB;
  data.Scan0 = pixels.data();
  if (!picture.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                        PixelFormat32bppRGB, data))
    return false;
  picture.UnlockBits(data);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  out.w = w;
  out.h = h;
  out.pixels = std::move(pixels);
  return true;
}

}  // namespace

bool decode(const base::Bytes& bytes, Decoded& out) {
  first::GpBitmap picture;
  return picture.CreateFromBytes(bytes) && pixelsOf(picture, out);
}

base::Bytes pngOfPixels(const uint32_t* pixels, int w, int h) {
  first::GpBitmap picture;
  if (!pixels || !picture.Create2(w, h, PixelFormat32bppRGB, w * 4,
                                  reinterpret_cast<BYTE*>(const_cast<uint32_t*>(pixels))))
    return {};
  return picture.SaveToBytes();
}

bool grabScreen(const RECT& area, Decoded& out) {
  first::GpGraphics canvas;
  if (!canvas.CreateCanvas(area.right - area.left, area.bottom - area.top)) return false;
  HDC screen = GetDC(nullptr);
  const bool copied = BitBlt(canvas.GetCanvasDC(), 0, 0, canvas.GetCanvasWidth(), canvas.GetCanvasHeight(),
                             screen, area.left, area.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  GdiFlush();
  first::GpBitmap picture;
  return copied && picture.CreateFromHBITMAP(canvas.GetCanvasBitmap()) && pixelsOf(picture, out);
}

}  // namespace test
