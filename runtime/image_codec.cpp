#include "runtime/image_codec.h"

#include <objbase.h>

#include <cstring>

namespace rt::codec {

namespace gpf = Gdiplus::DllExports;
using base::Bytes;

namespace {

// The built-in PNG encoder.
constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

IStream* streamOf(const Bytes& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return nullptr;
  if (void* p = GlobalLock(memory)) {
    std::memcpy(p, bytes.data(), bytes.size());
    GlobalUnlock(memory);
  }
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return nullptr;
  }
  return stream;
}

Bytes bytesOf(IStream* stream) {
  Bytes out;
  HGLOBAL memory = nullptr;
  STATSTG stat{};
  if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(stream, &memory)))
    return out;
  const void* p = GlobalLock(memory);
  if (p) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.assign(b, b + stat.cbSize.QuadPart);
    GlobalUnlock(memory);
  }
  return out;
}

}  // namespace

GpBitmap* decode(const Bytes& bytes) {
  if (bytes.empty()) return nullptr;
  IStream* stream = streamOf(bytes);
  if (!stream) return nullptr;
  GpBitmap* source = nullptr;
  GpBitmap* copy = nullptr;
  if (gpf::GdipCreateBitmapFromStream(stream, &source) == Gdiplus::Ok) {
    int w = 0, h = 0;
    if (size(source, w, h) &&
        gpf::GdipCreateBitmapFromScan0(w, h, 0, PixelFormat32bppPARGB, nullptr, &copy) == Gdiplus::Ok) {
      Gdiplus::GpGraphics* g = nullptr;
      if (gpf::GdipGetImageGraphicsContext(copy, &g) == Gdiplus::Ok) {
        gpf::GdipSetCompositingMode(g, Gdiplus::CompositingModeSourceCopy);
        gpf::GdipDrawImageRectI(g, source, 0, 0, w, h);
        gpf::GdipDeleteGraphics(g);
      }
    }
    gpf::GdipDisposeImage(source);
  }
  stream->Release();
  return copy;
}

void release(GpBitmap* bitmap) {
  if (bitmap) gpf::GdipDisposeImage(bitmap);
}

bool size(GpBitmap* bitmap, int& w, int& h) {
  UINT width = 0, height = 0;
  if (!bitmap || gpf::GdipGetImageWidth(bitmap, &width) != Gdiplus::Ok ||
      gpf::GdipGetImageHeight(bitmap, &height) != Gdiplus::Ok || width == 0 || height == 0)
    return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

void draw(HDC dc, GpBitmap* bitmap, int x, int y, int w, int h) {
  if (!bitmap || w <= 0 || h <= 0) return;
  Gdiplus::GpGraphics* g = nullptr;
  if (gpf::GdipCreateFromHDC(dc, &g) != Gdiplus::Ok) return;
  gpf::GdipSetInterpolationMode(g, Gdiplus::InterpolationModeHighQualityBicubic);
  gpf::GdipSetPixelOffsetMode(g, Gdiplus::PixelOffsetModeHalf);
  // Mirrored edges, or a stretched picture fades out towards its border.
  Gdiplus::GpImageAttributes* attributes = nullptr;
  gpf::GdipCreateImageAttributes(&attributes);
  if (attributes) gpf::GdipSetImageAttributesWrapMode(attributes, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
  int pw = 0, ph = 0;
  size(bitmap, pw, ph);
  gpf::GdipDrawImageRectRectI(g, bitmap, x, y, w, h, 0, 0, pw, ph, Gdiplus::UnitPixel, attributes, nullptr,
                              nullptr);
  if (attributes) gpf::GdipDisposeImageAttributes(attributes);
  gpf::GdipDeleteGraphics(g);
}

HBITMAP toBitmap(GpBitmap* bitmap, int w, int h, COLORREF background) {
  Canvas canvas;
  if (!bitmap || !canvas.make(w, h)) return nullptr;
  HBRUSH brush = CreateSolidBrush(background);
  RECT all{0, 0, w, h};
  FillRect(canvas.dc, &all, brush);
  DeleteObject(brush);
  draw(canvas.dc, bitmap, 0, 0, w, h);
  return canvas.take();
}

Bytes pngOfPixels(const void* pixels, int w, int h, int stride) {
  Bytes out;
  GpBitmap* bitmap = nullptr;
  if (!pixels || w <= 0 || h <= 0 ||
      gpf::GdipCreateBitmapFromScan0(w, h, stride, PixelFormat32bppRGB,
                                     static_cast<BYTE*>(const_cast<void*>(pixels)), &bitmap) != Gdiplus::Ok)
    return out;
  IStream* stream = nullptr;
  if (SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) {
    if (gpf::GdipSaveImageToStream(bitmap, stream, &kPngEncoder, nullptr) == Gdiplus::Ok)
      out = bytesOf(stream);
    stream->Release();
  }
  gpf::GdipDisposeImage(bitmap);
  return out;
}

bool Canvas::make(int width, int height) {
  free();
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* p = nullptr;
  bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &p, nullptr, 0);
  if (!bitmap) return false;
  dc = CreateCompatibleDC(nullptr);
  if (!dc) {
    DeleteObject(bitmap);
    bitmap = nullptr;
    return false;
  }
  old = SelectObject(dc, bitmap);
  bits = static_cast<uint32_t*>(p);
  w = width;
  h = height;
  std::memset(bits, 0xFF, static_cast<size_t>(w) * h * 4);
  return true;
}

void Canvas::free() {
  if (dc) {
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  if (bitmap) DeleteObject(bitmap);
  dc = nullptr;
  bitmap = nullptr;
  old = nullptr;
  bits = nullptr;
  w = h = 0;
}

HBITMAP Canvas::take() {
  HBITMAP out = bitmap;
  if (dc) {
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  dc = nullptr;
  bitmap = nullptr;
  old = nullptr;
  bits = nullptr;
  w = h = 0;
  return out;
}

}  // namespace rt::codec
