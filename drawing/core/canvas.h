// The off-screen canvas of the graphics classes: a 32-bit bottom-up DIB section selected into a memory device
// context, with a GDI+ graphics on that context. It owns all three and releases them once.
// Statuses go to the status value the caller passes (its family's last status).
#pragma once

#include <cstdint>
#include <memory>

#include "drawing/core/gdip.h"

namespace drawing {

class Canvas {
 public:
  // A fresh canvas, all zero bytes (black, alpha 0); null when the size is not positive, too large, or a GDI
  // or GDI+ call fails.
  static std::shared_ptr<Canvas> Make(int32_t width, int32_t height, int32_t& status);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() { Release(); }

  // Puts the earlier bitmap back and frees bitmap, context and graphics; the graphics' release status.
  gp::Status Release();
  // A new empty picture of the new size on the same context. A bad size or a bitmap that cannot be made
  // leaves the canvas as it was; when the new graphics cannot be made the canvas is left without one.
  bool Resize(int32_t width, int32_t height, int32_t& status);
  // Black inside a one-pixel border of the GDI colour (0x00BBGGRR), all alpha 0.
  bool Frame(COLORREF colour);
  // The rectangle becomes transparent black.
  bool Erase(int32_t x, int32_t y, int32_t width, int32_t height, int32_t& status);
  // Whether the pixel leaves a mark when blended with its own alpha onto another picture.
  bool IsPixelOpaque(int32_t x, int32_t y, int32_t& status);

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  gp::GpGraphics* graphics() const { return graphics_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

 private:
  explicit Canvas(HDC dc) : dc_(dc) {}
  bool open(int32_t width, int32_t height, HBITMAP bitmap, int32_t& status);

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ kept_ = nullptr;  // selected before the canvas bitmap
  gp::GpGraphics* graphics_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

// AlphaBlend with a blend function built from its parts: the given constant alpha (255 when not given), and
// per-pixel alpha when asked. A failure sets status 1 (GenericError).
bool Blend(HDC to, int32_t x, int32_t y, int32_t width, int32_t height, HDC from, int32_t fromX,
           int32_t fromY, int32_t fromWidth, int32_t fromHeight, BYTE alpha, bool alphaGiven,
           bool perPixelAlpha, int32_t& status);

// GDI colour 0x00BBGGRR as an opaque ARGB colour.
inline gp::ARGB ArgbOf(COLORREF colour) {
  return 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

}  // namespace drawing
