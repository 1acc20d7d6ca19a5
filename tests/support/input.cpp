#include "support/input.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/window.h"
#include "support/support.h"

namespace test {

namespace {

// The control's window when a user could reach it (with the mouse: when it has an area to point at); a
// failure of the test otherwise.
HWND reachable(const char* window, const char* control, bool byMouse = true) {
  const HWND h = rt::control_handle(window, control);
  const std::string name = std::string(window) + "/" + control;
  if (!h) {
    ADD_FAILURE() << name << " does not exist";
    return nullptr;
  }
  if (!IsWindowVisible(h) || !IsWindowEnabled(h) || !IsWindowEnabled(GetAncestor(h, GA_ROOT))) {
    ADD_FAILURE() << name << " is hidden or disabled: no user can reach it";
    return nullptr;
  }
  RECT area;
  if (byMouse && (!GetClientRect(h, &area) || IsRectEmpty(&area))) {
    ADD_FAILURE() << name << " has no size: no mouse can point at it";
    return nullptr;
  }
  return h;
}

POINT middle(HWND h) {
  RECT r;
  GetClientRect(h, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

LPARAM at(POINT p) {
  return MAKELPARAM(p.x, p.y);
}

bool isList(HWND h) {
  char cls[32] = "";
  GetClassNameA(h, cls, sizeof cls);
  return lstrcmpiA(cls, WC_LISTVIEWA) == 0;
}

int rowAt(HWND list, POINT p) {
  LVHITTESTINFO hit{};
  hit.pt = p;
  return static_cast<int>(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

// Where on a list the mouse hits row `row`; for -1 a place in the list that hits no row.
bool rowPoint(HWND list, int row, POINT& p) {
  if (row >= 0) {
    SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE);
    RECT icon{LVIR_ICON, 0, 0, 0};
    SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&icon));
    p = {(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2};
    if (rowAt(list, p) == row) return true;
    ADD_FAILURE() << "row " << row << " cannot be hit";
    return false;
  }
  RECT client, head{};  // column captions are no place beside the rows
  GetClientRect(list, &client);
  if (HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
      IsWindowVisible(header)) {
    GetWindowRect(header, &head);
    MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&head), 2);
  }
  for (int y = client.bottom - 2; y > head.bottom; y -= 3)
    for (int x = client.right - 2; x > 0; x -= 3)
      if (rowAt(list, {x, y}) < 0) {
        p = {x, y};
        return true;
      }
  ADD_FAILURE() << "the rows leave no place beside them";
  return false;
}

// Mouse messages reach a window through its queue; a list control that waits for a button's release (to
// tell a click from a drag) finds the release there.
void post(HWND h, UINT message, WPARAM keys, POINT p) {
  PostMessageA(h, message, keys, at(p));
}

// A mouse button pressed and let go at one place.
void pressAndRelease(HWND h, UINT down, UINT up, WPARAM held, POINT p) {
  post(h, down, held, p);
  post(h, up, 0, p);
}

// The character a key types with no Shift held; 0 for a key that types none.
WPARAM typed(int key) {
  if (key >= 'A' && key <= 'Z') return static_cast<WPARAM>(key - 'A' + 'a');
  if (key >= '0' && key <= '9') return static_cast<WPARAM>(key);
  switch (key) {
    case VK_RETURN:
      return '\r';
    case VK_TAB:
      return '\t';
    case VK_SPACE:
      return ' ';
    case VK_BACK:
      return '\b';
    case VK_ESCAPE:
      return 0x1B;
    default:
      return 0;
  }
}

// The focus goes to the control, as a click in it or Tab would give it; the keyboard talks to whoever has it.
HWND focused(const char* window, const char* control) {
  if (!reachable(window, control, false)) return nullptr;
  rt::focus(window, control);
  const HWND to = GetFocus();
  if (!to) ADD_FAILURE() << window << "/" << control << " takes no focus";
  return to;
}

}  // namespace

void click(const char* window, const char* control) {
  const HWND h = reachable(window, control);
  if (!h) return;
  pressAndRelease(h, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, middle(h));
  pump(1, 0);
}

void rightClick(const char* window, const char* control, int row) {
  const HWND h = reachable(window, control);
  if (!h) return;
  POINT p = middle(h);
  if (isList(h) && !rowPoint(h, row, p)) return;
  pressAndRelease(h, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, p);
  pump(1, 0);
}

void doubleClick(const char* window, const char* control, int row) {
  const HWND h = reachable(window, control);
  POINT p;
  if (!h || !rowPoint(h, row, p)) return;
  pressAndRelease(h, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, p);
  // The second press, as the system tells it.
  pressAndRelease(h, WM_LBUTTONDBLCLK, WM_LBUTTONUP, MK_LBUTTON, p);
  pump(1, 0);
}

void press(const char* window, const char* control, int key) {
  const HWND to = focused(window, control);
  if (!to) return;
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
  SendMessageA(to, WM_KEYDOWN, static_cast<WPARAM>(key), scan | 1);
  // The character goes where the key went down; the release, to where the key moved the focus.
  if (const WPARAM ch = typed(key); ch && IsWindow(to)) SendMessageA(to, WM_CHAR, ch, scan | 1);
  if (HWND now = GetFocus()) SendMessageA(now, WM_KEYUP, static_cast<WPARAM>(key), scan | 0xC0000001);
  pump(1, 0);
}

void wheel(const char* window, const char* control, int notches) {
  const HWND to = focused(window, control);
  if (!to) return;
  POINT p = middle(to);
  ClientToScreen(to, &p);
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
    SendMessageA(to, WM_MOUSEWHEEL, MAKEWPARAM(0, notches < 0 ? -WHEEL_DELTA : WHEEL_DELTA), at(p));
  pump(1, 0);
}

void wheelOver(const char* window, const char* control, const char* focused, int notches) {
  const HWND over = reachable(window, control), to = focused ? test::focused(window, focused) : nullptr;
  if (!over || (focused && !to)) return;
  POINT p = middle(over);
  ClientToScreen(over, &p);
  const HWND target = to ? to : GetAncestor(over, GA_ROOT);
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
    SendMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(0, notches < 0 ? -WHEEL_DELTA : WHEEL_DELTA), at(p));
  pump(1, 0);
}

void clickScrollBar(const char* window, const char* control, BarPart part) {
  const HWND h = reachable(window, control);
  if (!h) return;
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  if (!GetScrollBarInfo(h, OBJID_CLIENT, &bar)) {
    ADD_FAILURE() << control << " tells nothing of its parts";
    return;
  }
  RECT r;
  GetClientRect(h, &r);
  const int arrow = bar.dxyLineButton, x = r.right / 2;
  int y = 0;
  switch (part) {
    case BarPart::UpArrow:
      y = arrow / 2;
      break;
    case BarPart::DownArrow:
      y = r.bottom - arrow / 2 - 1;
      break;
    case BarPart::TrackAbove:
      y = (arrow + bar.xyThumbTop) / 2;
      if (bar.xyThumbTop - arrow < 2) return (void)(ADD_FAILURE() << "no track above the thumb");
      break;
    case BarPart::TrackBelow:
      y = (bar.xyThumbBottom + r.bottom - arrow) / 2;
      if (r.bottom - arrow - bar.xyThumbBottom < 2)
        return (void)(ADD_FAILURE() << "no track below the thumb");
      break;
  }
  pressAndRelease(h, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, {x, y});
  pump(1, 0);
}

void drag(const char* window, const char* control, POINT from, POINT to) {
  const HWND h = reachable(window, control);
  if (!h) return;
  post(h, WM_LBUTTONDOWN, MK_LBUTTON, from);
  post(h, WM_MOUSEMOVE, MK_LBUTTON, {(from.x + to.x) / 2, (from.y + to.y) / 2});
  post(h, WM_MOUSEMOVE, MK_LBUTTON, to);
  post(h, WM_LBUTTONUP, 0, to);
  pump(1, 0);
}

}  // namespace test
