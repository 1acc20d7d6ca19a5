// Picture box: shows its picture stretched to its size. Buttons can show a picture in place of a caption.
#include "runtime/internal.h"

namespace rt {

namespace {

// Opaque pixels averaged down to w x h as a DIB section; null when they are no larger than that.
HBITMAP shrunkBitmap(const base::Pixels& p, int w, int h) {
  if (p.width < w || p.height < h || (p.width == w && p.height == h)) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib) return nullptr;
  const base::PixelView from{reinterpret_cast<const uint8_t*>(p.argb.data()), p.width * 4, p.width, p.height};
  if (base::shrink_pixels(from, w, h, static_cast<uint8_t*>(bits), w * 4)) return dib;
  DeleteObject(dib);
  return nullptr;
}

// Scaled once per picture and size; a scroll only moves the box and blits. False when there is no picture
// or it cannot be scaled (a picture too large for the memory left).
bool scaleForBox(Control* c) {
  RECT r{};
  if (!c->hwnd || !c->image.IsLoaded() || !GetClientRect(c->hwnd, &r)) return false;
  BITMAP shown{};
  if (c->bitmap) GetObjectA(c->bitmap, sizeof(shown), &shown);
  if (!c->bitmap || shown.bmWidth != r.right || shown.bmHeight != r.bottom) {
    if (c->bitmap) DeleteObject(c->bitmap);
    c->bitmap = c->pixels.argb.empty() ? nullptr : shrunkBitmap(c->pixels, r.right, r.bottom);
    if (!c->bitmap) c->bitmap = stretchedBitmap(c->image, r.right, r.bottom, GetSysColor(COLOR_BTNFACE));
  }
  return c->bitmap != nullptr;
}

LRESULT CALLBACK pictureProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painted whole, without flicker
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      if (Control* c = controlOf(hwnd)) {
        HDC source = scaleForBox(c) ? CreateCompatibleDC(dc) : nullptr;
        if (source) {
          HGDIOBJ old = SelectObject(source, c->bitmap);
          BitBlt(dc, 0, 0, r.right, r.bottom, source, 0, 0, SRCCOPY);
          SelectObject(source, old);
          DeleteDC(source);
        } else {
          FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        }
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SIZE:
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
  }
  return DefWindowProcA(hwnd, message, wp, lp);
}

}  // namespace

void registerPictureBox() {
  registerClass(kPictureClass, pictureProc, IDC_ARROW, nullptr);
}

void setPictureBoxBytes(Control* c, const Bytes& png) {
  c->picture = png;
  c->image.CreateFromBytes(png);  // bytes that are no picture leave it empty
  c->pixels = {};
  if (c->bitmap) DeleteObject(c->bitmap);
  c->bitmap = nullptr;
  if (c->hwnd) InvalidateRect(c->hwnd, nullptr, FALSE);
}

void setPictureBoxPixels(Control* c, base::Pixels pixels) {
  c->image.Dispose();  // before the pixels it is made over go
  c->picture.clear();
  c->pixels = std::move(pixels);
  base::Pixels& p = c->pixels;
  if (p.width > 0 && p.height > 0 && p.argb.size() == static_cast<size_t>(p.width) * p.height)
    c->image.Create2(p.width, p.height, PixelFormat32bppARGB, p.width * 4,
                     reinterpret_cast<BYTE*>(p.argb.data()));
  if (c->bitmap) DeleteObject(c->bitmap);
  c->bitmap = nullptr;
  if (c->hwnd) InvalidateRect(c->hwnd, nullptr, FALSE);
}

bool pictureBoxShows(Control* c) {
  return scaleForBox(c);
}

void setButtonPicture(Control* c, const Bytes& png) {
  c->picture = png;
  first::GpBitmap image;
  image.CreateFromBytes(png);
  HBITMAP shown = stretchedBitmap(image, GetSysColor(COLOR_BTNFACE));
  if (!c->hwnd) {
    if (shown) DeleteObject(shown);
    return;
  }
  SetWindowLongA(c->hwnd, GWL_STYLE, GetWindowLongA(c->hwnd, GWL_STYLE) | BS_BITMAP);
  SendMessageA(c->hwnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown));
  if (c->bitmap) DeleteObject(c->bitmap);
  c->bitmap = shown;
}

}  // namespace rt
