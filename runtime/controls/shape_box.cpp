// Shape box: a frame that draws nothing but its border (it may hold other controls).
#include "runtime/internal.h"

namespace rt {

namespace {

LRESULT CALLBACK shapeProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    EndPaint(hwnd, &ps);
    return 0;
  }
  if (message == WM_SIZE) InvalidateRect(hwnd, nullptr, TRUE);
  return DefWindowProcA(hwnd, message, wp, lp);
}

}  // namespace

void registerShapeBox() { registerClass(kShapeClass, shapeProc); }

}  // namespace rt
