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

// The picture averaged down to w x h; false when it is not larger than that or its pixels cannot be read.
bool shrunk(const first::GpBitmap& picture, int w, int h, first::GpBitmap& out) {
  auto& source = const_cast<first::GpBitmap&>(picture);  // read only
  if (picture.GetWidth() < w || picture.GetHeight() < h ||
      (picture.GetWidth() == w && picture.GetHeight() == h))
    return false;
  Gdiplus::BitmapData in{}, to{};
  if (!source.LockBits(nullptr, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, in)) return false;
  const Gdiplus::Rect all(0, 0, w, h);
  bool made = out.Create(w, h, PixelFormat32bppARGB) &&
              out.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, to);
  if (made) {
    made = base::shrink_pixels({static_cast<const uint8_t*>(in.Scan0), in.Stride,
                                static_cast<int32_t>(in.Width), static_cast<int32_t>(in.Height)},
                               w, h, static_cast<uint8_t*>(to.Scan0), to.Stride);
    made = out.UnlockBits(to) && made;
  }
  source.UnlockBits(in);
  return made;
}

}  // namespace

// A larger picture is averaged down: GDI+'s own shrinking breaks thin lines and strokes up.
HBITMAP stretchedBitmap(const first::GpBitmap& picture, int w, int h, COLORREF background) {
  first::GpImage canvas;
  if (!picture.IsLoaded() || !plainCanvas(canvas, w, h, background)) return nullptr;
  first::GpBitmap small;
  const bool drawn = shrunk(picture, w, h, small) ? drawInto(canvas, small, 0, 0, w, h)
                                                  : drawInto(canvas, picture, 0, 0, w, h);
  return drawn ? canvas.GetHBITMAP(opaque(background)) : nullptr;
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
