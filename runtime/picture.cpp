#include "runtime/picture.h"

#include "runtime/image_codec.h"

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

}  // namespace

Picture::Picture(const base::Bytes& bytes) {
  codec::GpBitmap* image = codec::decode(bytes);
  int w = 0, h = 0;
  HBITMAP dib = codec::size(image, w, h) ? codec::toBitmap(image, w, h, RGB(255, 255, 255)) : nullptr;
  codec::release(image);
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
