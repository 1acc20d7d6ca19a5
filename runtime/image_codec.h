// Pictures in and out of byte sets through GDI+ (started by the program, never here).
#pragma once

#include <windows.h>

#include <algorithm>

// The headers' C++ helpers use unqualified min and max, which NOMINMAX removes.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus

#include <gdiplus.h>

#include "base/bytes.h"

namespace rt::codec {

using Gdiplus::GpBitmap;

// A decoded copy that needs no stream behind it; null for bytes that are no picture.
GpBitmap* decode(const base::Bytes& bytes);
void release(GpBitmap* bitmap);
bool size(GpBitmap* bitmap, int& w, int& h);
// The picture drawn into w x h (stretched) over a background colour, as a 32-bit DIB section.
HBITMAP toBitmap(GpBitmap* bitmap, int w, int h, COLORREF background);
// Top-down 32-bit pixels (alpha ignored) as a PNG file.
base::Bytes pngOfPixels(const void* pixels, int w, int h, int stride);
// Draws the picture into the rectangle of a device context.
void draw(HDC dc, GpBitmap* bitmap, int x, int y, int w, int h);

// A DIB section with its memory DC: the drawing board's canvas and the scratch of the converters.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  uint32_t* bits = nullptr;  // top-down, 0x00RRGGBB
  int w = 0, h = 0;
  bool make(int width, int height);  // filled with white
  void free();
  HBITMAP take();  // the bitmap, no longer owned
  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() { free(); }
};

}  // namespace rt::codec
