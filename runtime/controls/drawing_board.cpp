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
      if (c && c->board)
        BitBlt(dc, 0, 0, c->board->GetCanvasWidth(), c->board->GetCanvasHeight(), c->board->GetCanvasDC(), 0,
               0, SRCCOPY);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SIZE:
      if (c) resizeBoard(c, LOWORD(lp), HIWORD(lp));
      break;
  }
  return DefWindowProcA(hwnd, message, wp, lp);
}

first::GpGraphics* boardOf(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c && c->def.kind == Kind::DrawingBoard && c->board ? c->board.get() : nullptr;
}

void fill(first::GpGraphics& board, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  RECT all{0, 0, board.GetCanvasWidth(), board.GetCanvasHeight()};
  FillRect(board.GetCanvasDC(), &all, brush);
  DeleteObject(brush);
}

void redraw(const char* window, const char* control) {
  if (HWND h = control_handle(window, control)) InvalidateRect(h, nullptr, FALSE);
}

}  // namespace

void registerDrawingBoard() { registerClass(kBoardClass, boardProc, IDC_CROSS, nullptr); }

void resizeBoard(Control* c, int w, int h) {
  if (c->board && c->board->GetCanvasWidth() == w && c->board->GetCanvasHeight() == h) return;
  auto next = std::make_unique<first::GpGraphics>();
  if (!next->CreateCanvas(w, h)) {
    c->board.reset();
    return;
  }
  fill(*next, RGB(255, 255, 255));
  if (c->board)
    BitBlt(next->GetCanvasDC(), 0, 0, c->board->GetCanvasWidth(), c->board->GetCanvasHeight(),
           c->board->GetCanvasDC(), 0, 0, SRCCOPY);
  c->board = std::move(next);
  if (c->hwnd) InvalidateRect(c->hwnd, nullptr, FALSE);
}

void board_resize(const char* window, const char* control, int w, int h) {
  Control* c = lookup(window, control);
  if (c && c->def.kind == Kind::DrawingBoard) move(window, control, -1, -1, std::max(0, w), std::max(0, h));
}

void board_clear(const char* window, const char* control, COLORREF colour) {
  first::GpGraphics* b = boardOf(window, control);
  if (!b) return;
  fill(*b, colour);
  redraw(window, control);
}

bool board_draw_picture(const char* window, const char* control, const Bytes& picture, int x, int y, int w,
                        int h) {
  first::GpGraphics* b = boardOf(window, control);
  first::GpBitmap image;
  if (!b || !image.CreateFromBytes(picture)) return false;
  const bool ok = drawStretched(*b, image, x, y, w > 0 ? w : image.GetWidth(), h > 0 ? h : image.GetHeight());
  if (ok) redraw(window, control);
  return ok;
}

bool board_draw_picture_stretched(const char* window, const char* control, const Bytes& picture) {
  first::GpGraphics* b = boardOf(window, control);
  return b && board_draw_picture(window, control, picture, 0, 0, b->GetCanvasWidth(), b->GetCanvasHeight());
}

void board_draw_rect(const char* window, const char* control, int x0, int y0, int x1, int y1, COLORREF colour,
                     int width) {
  first::GpGraphics* b = boardOf(window, control);
  if (!b) return;
  HDC dc = b->GetCanvasDC();
  HPEN pen = CreatePen(PS_SOLID | PS_INSIDEFRAME, std::max(1, width), colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  redraw(window, control);
}

void board_copy(const char* window, const char* control, int x, int y, int w, int h, int toX, int toY) {
  first::GpGraphics* b = boardOf(window, control);
  if (!b || w <= 0 || h <= 0) return;
  BitBlt(b->GetCanvasDC(), toX, toY, w, h, b->GetCanvasDC(), x, y, SRCCOPY);
  redraw(window, control);
}

Bytes board_part(const char* window, const char* control, int x, int y, int w, int h) {
  first::GpGraphics* b = boardOf(window, control);
  if (!b) return {};
  const int left = std::max(0, x), top = std::max(0, y);
  const int right = std::min(b->GetCanvasWidth(), x + std::max(0, w));
  const int bottom = std::min(b->GetCanvasHeight(), y + std::max(0, h));
  if (right <= left || bottom <= top) return {};
  GdiFlush();
  first::GpBitmap whole, part;
  if (!whole.CreateFromHBITMAP(b->GetCanvasBitmap()) ||
      !whole.CloneAreaI(left, top, right - left, bottom - top, PixelFormat32bppRGB, &part))
    return {};
  return part.SaveToBytes();
}

Bytes board_picture(const char* window, const char* control) {
  first::GpGraphics* b = boardOf(window, control);
  return b ? board_part(window, control, 0, 0, b->GetCanvasWidth(), b->GetCanvasHeight()) : Bytes{};
}

COLORREF board_pixel(const char* window, const char* control, int x, int y) {
  first::GpGraphics* b = boardOf(window, control);
  if (!b || x < 0 || y < 0 || x >= b->GetCanvasWidth() || y >= b->GetCanvasHeight()) return 0;
  return GetPixel(b->GetCanvasDC(), x, y);
}

SIZE board_size(const char* window, const char* control) {
  first::GpGraphics* b = boardOf(window, control);
  return b ? SIZE{b->GetCanvasWidth(), b->GetCanvasHeight()} : SIZE{0, 0};
}

}  // namespace rt
