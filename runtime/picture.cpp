#include "runtime/picture.h"

#include "drawing/first/attributes.h"
#include "drawing/first/image.h"
#include "runtime/internal.h"

namespace rt {

namespace {

// A device bitmap, as the clipboard wants one: a DIB section given as CF_BITMAP cannot be read back by
// other programs under Wine.
HBITMAP deviceBitmap(HBITMAP dib, int w, int h) {
  HDC screen = GetDC(nullptr);
  HBITMAP out = CreateCompatibleBitmap(screen, w, h);
  HDC from = CreateCompatibleDC(screen), to = CreateCompatibleDC(screen);
  if (out && from && to) {
    HGDIOBJ oldFrom = SelectObject(from, dib), oldTo = SelectObject(to, out);
    BitBlt(to, 0, 0, w, h, from, 0, 0, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
  }
  if (from) DeleteDC(from);
  if (to) DeleteDC(to);
  ReleaseDC(nullptr, screen);
  return out;
}

uint32_t opaque(COLORREF colour) {
  return 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// The whole picture into the rectangle, in high quality: its edges mirrored, or a stretched picture fades
// out towards its border.
template <class Surface>
bool drawInto(Surface& surface, const first::GpBitmap& picture, int x, int y, int w, int h) {
  const int pw = picture.GetWidth(), ph = picture.GetHeight();
  if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0) return false;
  surface.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  surface.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  first::GpImageAttributes mirrored;
  if (mirrored.Create()) mirrored.SetWrapMode(Gdiplus::WrapModeTileFlipXY, 0);
  return surface.DrawImageRectRectI(&picture, x, y, w, h, 0, 0, pw, ph, Gdiplus::UnitPixel,
                                    mirrored.IsCreated() ? &mirrored : nullptr);
}

// A w x h picture of one colour, ready to draw on.
bool plainCanvas(first::GpImage& canvas, int w, int h, COLORREF colour) {
  return w > 0 && h > 0 && canvas.Create(w, h, PixelFormat32bppARGB) && canvas.Clear(opaque(colour));
}

}  // namespace

HBITMAP stretchedBitmap(const first::GpBitmap& picture, int w, int h, COLORREF background) {
  first::GpImage canvas;
  if (!picture.IsLoaded() || !plainCanvas(canvas, w, h, background) || !drawInto(canvas, picture, 0, 0, w, h))
    return nullptr;
  return canvas.GetHBITMAP(opaque(background));
}

HBITMAP stretchedBitmap(const first::GpBitmap& picture, COLORREF background) {
  return stretchedBitmap(picture, picture.GetWidth(), picture.GetHeight(), background);
}

HBITMAP plainBitmap(int w, int h, COLORREF colour) {
  first::GpImage canvas;
  return plainCanvas(canvas, w, h, colour) ? canvas.GetHBITMAP(opaque(colour)) : nullptr;
}

bool drawStretched(first::GpGraphics& canvas, const first::GpBitmap& picture, int x, int y, int w, int h) {
  if (!picture.IsLoaded() || !drawInto(canvas, picture, x, y, w, h)) return false;
  canvas.Flush(Gdiplus::FlushIntentionSync);  // the board goes on with GDI calls on the same bitmap
  return true;
}

Picture::Picture(const base::Bytes& bytes) {
  first::GpBitmap image;
  image.CreateFromBytes(bytes);
  const int w = image.GetWidth(), h = image.GetHeight();
  HBITMAP dib = stretchedBitmap(image, RGB(255, 255, 255));
  if (!dib) return;
  handle_ = deviceBitmap(dib, w, h);
  DeleteObject(dib);
  if (handle_) {
    width_ = w;
    height_ = h;
  }
}

Picture::~Picture() {
  if (handle_) DeleteObject(handle_);
}

HBITMAP Picture::Detach() {
  HBITMAP h = handle_;
  handle_ = nullptr;
  return h;
}

}  // namespace rt
