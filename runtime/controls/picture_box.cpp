// Picture box: shows its picture stretched to its size. Buttons can show a picture in place of a caption.
#include "runtime/internal.h"

namespace rt {

namespace {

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
        // Scaled once per picture and size; a scroll only moves the box and blits.
        BITMAP shown{};
        if (c->bitmap) GetObjectA(c->bitmap, sizeof(shown), &shown);
        if (c->image && (!c->bitmap || shown.bmWidth != r.right || shown.bmHeight != r.bottom)) {
          if (c->bitmap) DeleteObject(c->bitmap);
          c->bitmap = codec::toBitmap(c->image, r.right, r.bottom, GetSysColor(COLOR_BTNFACE));
        }
        HDC source = c->bitmap ? CreateCompatibleDC(dc) : nullptr;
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

void registerPictureBox() { registerClass(kPictureClass, pictureProc, IDC_ARROW, nullptr); }

void setPictureBoxBytes(Control* c, const Bytes& png) {
  c->picture = png;
  codec::release(c->image);
  c->image = codec::decode(png);
  if (c->bitmap) DeleteObject(c->bitmap);
  c->bitmap = nullptr;
  if (c->hwnd) InvalidateRect(c->hwnd, nullptr, FALSE);
}

void setButtonPicture(Control* c, const Bytes& png) {
  c->picture = png;
  codec::GpBitmap* image = codec::decode(png);
  int w = 0, h = 0;
  HBITMAP shown =
      codec::size(image, w, h) ? codec::toBitmap(image, w, h, GetSysColor(COLOR_BTNFACE)) : nullptr;
  codec::release(image);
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
