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

void registerShapeBox() {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = shapeProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kShapeClass;
  RegisterClassExA(&wc);
}

}  // namespace rt
