#include "runtime/drawing_board.h"

#include <algorithm>

#include "runtime/internal.h"

namespace rt {

namespace {

LRESULT CALLBACK boardProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  Control* c = controlOf(hwnd);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (c && c->board) BitBlt(dc, 0, 0, c->board->w, c->board->h, c->board->dc, 0, 0, SRCCOPY);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SIZE:
      if (c) resizeBoard(c, LOWORD(lp), HIWORD(lp));
      break;
  }
  return DefWindowProcA(hwnd, message, wp, lp);
}

codec::Canvas* boardOf(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c && c->def.kind == Kind::DrawingBoard && c->board ? c->board.get() : nullptr;
}

void redraw(const char* window, const char* control) {
  if (HWND h = control_handle(window, control)) InvalidateRect(h, nullptr, FALSE);
}

}  // namespace

void registerDrawingBoard() { registerClass(kBoardClass, boardProc, IDC_CROSS, nullptr); }

void resizeBoard(Control* c, int w, int h) {
  if (c->board && c->board->w == w && c->board->h == h) return;
  auto next = std::make_unique<codec::Canvas>();
  if (!next->make(w, h)) {
    c->board.reset();
    return;
  }
  if (c->board) BitBlt(next->dc, 0, 0, c->board->w, c->board->h, c->board->dc, 0, 0, SRCCOPY);
  c->board = std::move(next);
  if (c->hwnd) InvalidateRect(c->hwnd, nullptr, FALSE);
}

void board_resize(const char* window, const char* control, int w, int h) {
  Control* c = lookup(window, control);
  if (c && c->def.kind == Kind::DrawingBoard) move(window, control, -1, -1, std::max(0, w), std::max(0, h));
}

void board_clear(const char* window, const char* control, COLORREF colour) {
  codec::Canvas* b = boardOf(window, control);
  if (!b) return;
  HBRUSH brush = CreateSolidBrush(colour);
  RECT all{0, 0, b->w, b->h};
  FillRect(b->dc, &all, brush);
  DeleteObject(brush);
  redraw(window, control);
}

bool board_draw_picture(const char* window, const char* control, const Bytes& picture, int x, int y, int w,
                        int h) {
  codec::Canvas* b = boardOf(window, control);
  codec::GpBitmap* image = b ? codec::decode(picture) : nullptr;
  int pw = 0, ph = 0;
  const bool ok = codec::size(image, pw, ph);
  if (ok) codec::draw(b->dc, image, x, y, w > 0 ? w : pw, h > 0 ? h : ph);
  codec::release(image);
  if (ok) redraw(window, control);
  return ok;
}

bool board_draw_picture_stretched(const char* window, const char* control, const Bytes& picture) {
  codec::Canvas* b = boardOf(window, control);
  return b && board_draw_picture(window, control, picture, 0, 0, b->w, b->h);
}

void board_draw_rect(const char* window, const char* control, int x0, int y0, int x1, int y1, COLORREF colour,
                     int width) {
  codec::Canvas* b = boardOf(window, control);
  if (!b) return;
  HPEN pen = CreatePen(PS_SOLID | PS_INSIDEFRAME, std::max(1, width), colour);
  HGDIOBJ oldPen = SelectObject(b->dc, pen);
  HGDIOBJ oldBrush = SelectObject(b->dc, GetStockObject(NULL_BRUSH));
  Rectangle(b->dc, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1);
  SelectObject(b->dc, oldBrush);
  SelectObject(b->dc, oldPen);
  DeleteObject(pen);
  redraw(window, control);
}

void board_copy(const char* window, const char* control, int x, int y, int w, int h, int toX, int toY) {
  codec::Canvas* b = boardOf(window, control);
  if (!b || w <= 0 || h <= 0) return;
  BitBlt(b->dc, toX, toY, w, h, b->dc, x, y, SRCCOPY);
  redraw(window, control);
}

Bytes board_part(const char* window, const char* control, int x, int y, int w, int h) {
  codec::Canvas* b = boardOf(window, control);
  if (!b) return {};
  const int left = std::max(0, x), top = std::max(0, y);
  const int right = std::min(b->w, x + std::max(0, w)), bottom = std::min(b->h, y + std::max(0, h));
  if (right <= left || bottom <= top) return {};
  GdiFlush();
  return codec::pngOfPixels(b->bits + static_cast<size_t>(top) * b->w + left, right - left, bottom - top,
                            b->w * 4);
}

Bytes board_picture(const char* window, const char* control) {
  codec::Canvas* b = boardOf(window, control);
  return b ? board_part(window, control, 0, 0, b->w, b->h) : Bytes{};
}

COLORREF board_pixel(const char* window, const char* control, int x, int y) {
  codec::Canvas* b = boardOf(window, control);
  if (!b || x < 0 || y < 0 || x >= b->w || y >= b->h) return 0;
  GdiFlush();
  const uint32_t p = b->bits[static_cast<size_t>(y) * b->w + x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

SIZE board_size(const char* window, const char* control) {
  codec::Canvas* b = boardOf(window, control);
  return b ? SIZE{b->w, b->h} : SIZE{0, 0};
}

}  // namespace rt
