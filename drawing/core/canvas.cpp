/*
 * Builds a memory context, a DIB section and a GDI+ graphics in that order, and takes them down in
 * reverse. Make and Resize both end in open, which attaches the graphics to a bitmap already
 * selected into the context. Erase and IsPixelOpaque work through a short-lived second canvas and
 * Blend.
 */
#include "drawing/core/canvas.h"

namespace drawing {

namespace {

// Positive, and small enough that the pixel bytes fit a signed 32-bit size.
bool sizeOk(int32_t width, int32_t height) {
  // Widening before the multiplication keeps the product from wrapping: 23170 x 23170 is 536848900
  // pixels and passes, 23171 x 23171 exceeds the limit of 536870911.
  return width > 0 && height > 0 && static_cast<int64_t>(width) * height <= INT32_MAX / 4;
}

HBITMAP makeDib(int32_t width, int32_t height) {
  BITMAPINFO info{};  // one zero colour entry follows the header
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: rows run bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

}  // namespace

std::shared_ptr<Canvas> Canvas::Make(int32_t width, int32_t height, int32_t& status) {
  if (!sizeOk(width, height)) {
    status = gp::InvalidParameter;
    return nullptr;
  }
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) {
    status = gp::GenericError;
    return nullptr;
  }
  // From here the canvas owns the context, so each early return below frees it through the
  // destructor.
  std::shared_ptr<Canvas> canvas(new Canvas(dc));
  HBITMAP bitmap = makeDib(width, height);
  if (!bitmap) {
    status = gp::OutOfMemory;
    return nullptr;
  }
  // Stored before open can fail, because Release needs it to detach the bitmap.
  canvas->kept_ = SelectObject(dc, bitmap);
  if (!canvas->open(width, height, bitmap, status)) return nullptr;
  return canvas;
}

bool Canvas::open(int32_t width, int32_t height, HBITMAP bitmap, int32_t& status) {
  bitmap_ = bitmap;
  width_ = width;
  height_ = height;
  SetBkMode(dc_, TRANSPARENT);
  const gp::Status made = gpf::GdipCreateFromHDC(dc_, &graphics_);
  status = made;
  if (made != gp::Ok) graphics_ = nullptr;
  return graphics_ != nullptr;
}

gp::Status Canvas::Release() {
  // The graphics goes before the context it draws on.
  const gp::Status status = graphics_ ? gpf::GdipDeleteGraphics(graphics_) : gp::Ok;
  if (dc_) {
    // GDI does not delete a bitmap that is still selected into a context.
    SelectObject(dc_, kept_);
    if (bitmap_) DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  // With the fields cleared, a second call, such as the destructor's after an explicit Release,
  // does nothing and returns Ok.
  graphics_ = nullptr;
  dc_ = nullptr;
  bitmap_ = nullptr;
  kept_ = nullptr;
  width_ = height_ = 0;
  return status;
}

bool Canvas::Resize(int32_t width, int32_t height, int32_t& status) {
  if (!sizeOk(width, height)) {
    status = gp::InvalidParameter;
    return false;
  }
  HBITMAP fresh = makeDib(width, height);
  if (!fresh) {
    status = gp::OutOfMemory;
    return false;
  }
  if (graphics_) status = gpf::GdipDeleteGraphics(graphics_);
  graphics_ = nullptr;
  // kept_ stays as it is: it belongs to the context, not to the bitmap being replaced.
  SelectObject(dc_, fresh);
  DeleteObject(bitmap_);
  return open(width, height, fresh, status);
}

bool Canvas::Frame(COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 0, colour);
  if (!pen) return false;
  HGDIOBJ oldPen = SelectObject(dc_, pen);
  HGDIOBJ oldBrush = SelectObject(dc_, GetStockObject(BLACK_BRUSH));
  const bool drawn = Rectangle(dc_, 0, 0, width_, height_) != 0;
  SelectObject(dc_, oldPen);
  SelectObject(dc_, oldBrush);
  DeleteObject(pen);
  return drawn;
}

// Blending at constant 255 without per-pixel alpha copies the blank canvas as it is, zero alpha
// included; with per-pixel alpha the transparent source would change nothing. A failure ends as
// GenericError, even for a zero width, which Make reports as InvalidParameter.
bool Canvas::Erase(int32_t x, int32_t y, int32_t width, int32_t height, int32_t& status) {
  std::shared_ptr<Canvas> clear = Make(width, height, status);
  if (clear && Blend(dc_, x, y, width, height, clear->dc_, 0, 0, width, height, 255, true, false, status))
    return true;
  status = gp::GenericError;
  return false;
}

bool Canvas::IsPixelOpaque(int32_t x, int32_t y, int32_t& status) {
  constexpr COLORREF kFirst = 0xFF0000;
  constexpr COLORREF kSecond = 0x00FF00;
  std::shared_ptr<Canvas> probe = Make(2, 2, status);
  if (!probe) return false;
  gp::GpPen* pen = nullptr;
  status = gpf::GdipCreatePen1(ArgbOf(kFirst), 1.0f, gp::UnitWorld, &pen);
  if (status != gp::Ok) return false;
  status = gpf::GdipDrawLine(probe->graphics_, pen, 0, 0, 1, 1);
  bool opaque = false;
  // The constant alpha is 255, so only the pixel's own alpha counts: black with alpha 128 dims the
  // blue beneath it to about half, which already counts as opaque.
  if (Blend(probe->dc_, 0, 0, 1, 1, dc_, x, y, 1, 1, 255, false, true, status)) {
    if (GetPixel(probe->dc_, 0, 0) != kFirst) {
      opaque = true;
    } else {
      status = gpf::GdipSetPenColor(pen, ArgbOf(kSecond));
      status = gpf::GdipDrawLine(probe->graphics_, pen, 2, 2, 1, 1);
      opaque = GetPixel(probe->dc_, 1, 1) != kSecond;
    }
  }
  gpf::GdipDeletePen(pen);
  return opaque;
}

bool Blend(HDC to, int32_t x, int32_t y, int32_t width, int32_t height, HDC from, int32_t fromX,
           int32_t fromY, int32_t fromWidth, int32_t fromHeight, BYTE alpha, bool alphaGiven,
           bool perPixelAlpha, int32_t& status) {
  // `alpha` is ignored unless alphaGiven is set. Per-pixel alpha expects source colours already
  // multiplied by their alpha.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, alphaGiven ? alpha : BYTE{255},
                            static_cast<BYTE>(perPixelAlpha ? AC_SRC_ALPHA : 0)};
  if (AlphaBlend(to, x, y, width, height, from, fromX, fromY, fromWidth, fromHeight, blend)) return true;
  status = gp::GenericError;
  return false;
}

}  // namespace drawing
