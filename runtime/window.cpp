// Windows: the registry of loaded windows, their procedure, event routing and the message loops.
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/internal.h"

namespace rt {

namespace {

constexpr const char* kWindowClass = "OstrelWindow";
constexpr const char* kControlProp = "OstrelControl";
constexpr const char* kOldProcProp = "OstrelOldProc";
// A global atom of the window's or control's name, so that tools outside the process (end-to-end tests,
// accessibility tools) can find a control by the name it has in the window's table.
constexpr const char* kNameProp = "ostrel.name";
constexpr UINT kRunAfterMessage = WM_APP + 0x100;
constexpr UINT_PTR kIdleTimer = 0x4F49;  // run_when_idle's

std::vector<std::unique_ptr<Window>> live;
// Windows and controls that are gone but may still be on the stack of a running handler.
std::vector<std::unique_ptr<Window>> graveyard;
int handlerDepth = 0;
bool loopRunning = false;
Control* raising = nullptr;

bool same(const char* a, const char* b) {
  return a && b && std::strcmp(a, b) == 0;
}

void setName(HWND hwnd, const char* name) {
  const ATOM atom = name && *name ? GlobalAddAtomA(name) : 0;
  if (atom) SetPropA(hwnd, kNameProp, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
}

void dropName(HWND hwnd) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(RemovePropA(hwnd, kNameProp)));
  if (atom) GlobalDeleteAtom(atom);
}

void collectGarbage() {
  if (handlerDepth == 0) graveyard.clear();
}

// Keeps the raising control for the handler's run and puts back the one before it.
struct Raising {
  Control* before;
  explicit Raising(Control* c) : before(raising) {
    raising = c;
    ++handlerDepth;
  }
  ~Raising() {
    raising = before;
    --handlerDepth;
  }
};

void dispatchWindow(Window* w, Handler WindowDef::*which, Event& e) {
  Handler h = w->def.*which;
  if (!h) return;
  e.window = w;
  e.control = nullptr;
  runHandler(h, e, nullptr);
}

void unregister(Window* w) {
  auto it = std::find_if(live.begin(), live.end(), [&](const auto& p) { return p.get() == w; });
  if (it == live.end()) return;
  graveyard.push_back(std::move(*it));
  live.erase(it);
  w->hwnd = nullptr;
  if (w->modalDone) *w->modalDone = true;
  if (live.empty() && loopRunning) PostQuitMessage(0);
}

// The owner comes back before the window goes, so that it, not another program, is activated.
void destroy(Window* w) {
  if (w->modalDone && w->owner && w->owner->hwnd) EnableWindow(w->owner->hwnd, TRUE);
  if (w->hwnd) DestroyWindow(w->hwnd);
}

bool takesFocus(const Control* c) {
  switch (c->def.kind) {
    case Kind::Button:
    case Kind::Edit:
    case Kind::CheckBox:
    case Kind::ComboBox:
    case Kind::ListControl:
    case Kind::TabControl:
      return c->hwnd && IsWindowVisible(c->hwnd) && IsWindowEnabled(c->hwnd);
    default:
      return false;
  }
}

// Tab and Shift+Tab: the next (or previous) control that takes input in the order of the window's table,
// going round; from no control, the first (or last). An edit it reaches has its text selected, as in a
// dialog.
void tabFocus(Window* w, const Control* from, bool back) {
  const int n = static_cast<int>(w->controls.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (w->controls[static_cast<size_t>(i)].get() == from) at = i;
  for (int step = 1; step <= n; ++step) {
    const int i = at < 0 ? (back ? n - step : step - 1) : ((at + (back ? -step : step)) % n + n) % n;
    Control* c = w->controls[static_cast<size_t>(i)].get();
    if (!takesFocus(c)) continue;
    SetFocus(c->hwnd);
    if (c->def.kind == Kind::Edit) SendMessageA(c->hwnd, EM_SETSEL, 0, -1);
    return;
  }
}

bool isTabKey(WPARAM key) {
  return key == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

void runAfterActions(Window* w) {
  std::vector<std::function<void()>> actions;
  actions.swap(w->after);
  Raising scope(nullptr);  // what an action closes is freed after the last of them
  const HWND hwnd = w->hwnd;
  for (auto& action : actions)
    if (IsWindow(hwnd)) action();
}

bool requestClose(Window* w) {
  Event e;
  dispatchWindow(w, &WindowDef::closing, e);
  if (e.cancel || !w->hwnd) return !w->hwnd;
  destroy(w);
  return true;
}

// The wheel goes to the control under the mouse that takes it, as Windows lets a user scroll what the mouse
// is over; else to `fallback`. Null when neither takes it.
Control* wheelTarget(LPARAM lp, Control* fallback) {
  POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  HWND over = WindowFromPoint(p);
  for (HWND h = over; h; h = GetParent(h))
    if (Control* c = controlOf(h); c && c->def.on.wheel && IsWindowEnabled(h)) return c;
  return fallback;
}

void wheel(Control* c, WPARAM wp) {
  Event e;
  e.delta = GET_WHEEL_DELTA_WPARAM(wp) > 0 ? 1 : -1;
  dispatch(c, &Handlers::wheel, e);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  auto* w = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    w = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
    w->hwnd = hwnd;
    setName(hwnd, w->def.name);
  }
  if (!w) return DefWindowProcA(hwnd, message, wp, lp);
  LRESULT result = 0;
  if (routeNotification(message, wp, lp, result)) return result;
  switch (message) {
    case WM_CLOSE:
      requestClose(w);
      return 0;
    case kRunAfterMessage:
      runAfterActions(w);
      return 0;
    case WM_TIMER:
      if (wp != kIdleTimer) break;
      // Timer messages come only when nothing else waits; a step that input is waiting for is put off.
      if (GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE) >> 16) return 0;
      if (!w->idle || !w->idle()) {
        KillTimer(hwnd, kIdleTimer);
        w->idle = nullptr;
      }
      return 0;
    case WM_MOUSEWHEEL:  // the window itself has the focus, or a control passed the wheel on
      if (Control* to = wheelTarget(lp, nullptr)) {
        wheel(to, wp);
        return 0;
      }
      break;
    case WM_KEYDOWN:  // the window itself has the focus: Tab goes to its first control
      if (isTabKey(wp)) {
        tabFocus(w, nullptr, GetKeyState(VK_SHIFT) < 0);
        return 0;
      }
      break;
    case WM_SIZE:
      if (w->created) {
        Event e;
        dispatchWindow(w, &WindowDef::resized, e);
      }
      break;
    case WM_DESTROY: {
      if (w->modalDone && w->owner && w->owner->hwnd) EnableWindow(w->owner->hwnd, TRUE);
      Event e;
      dispatchWindow(w, &WindowDef::destroyed, e);
      break;
    }
    case WM_NCDESTROY:
      dropName(hwnd);
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      unregister(w);
      break;
  }
  return DefWindowProcA(hwnd, message, wp, lp);
}

}  // namespace

bool registerClass(const char* name, WNDPROC proc, LPCSTR cursor, HBRUSH background, HICON icon) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, cursor);
  wc.hIcon = icon;
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return RegisterClassExA(&wc) != 0;
}

namespace {

void registerClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  registerClass(kWindowClass, windowProc, IDC_ARROW, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                LoadIcon(nullptr, IDI_APPLICATION));
  registerPictureBox();
  registerShapeBox();
  registerBrowser();
  registerDrawingBoard();
}

Window* create(const WindowDef& def, Window* owner) {
  registerClasses();
  auto made = std::make_unique<Window>();
  Window* w = made.get();
  w->def = def;
  w->owner = owner && owner->hwnd ? owner : nullptr;
  live.push_back(std::move(made));
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  if (def.sizable) style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
  RECT frame{0, 0, def.w, def.h};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  const int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  const int x = area.left + std::max<int>(0, (area.right - area.left - fw) / 2);
  const int y = area.top + std::max<int>(0, (area.bottom - area.top - fh) / 2);
  HWND hwnd = CreateWindowExA(0, kWindowClass, def.caption ? def.caption : "", style, x, y, fw, fh,
                              w->owner ? w->owner->hwnd : nullptr, nullptr, GetModuleHandleA(nullptr), w);
  if (!hwnd) {
    unregister(w);
    return nullptr;
  }
  createControls(w);
  w->created = true;
  Event e;
  dispatchWindow(w, &WindowDef::created, e);
  return w->hwnd ? w : nullptr;
}

void runModal(Window* w) {
  bool done = false;
  w->modalDone = &done;
  if (w->owner && w->owner->hwnd) EnableWindow(w->owner->hwnd, FALSE);
  ShowWindow(w->hwnd, SW_SHOW);
  MSG m;
  while (!done) {
    const BOOL got = GetMessageA(&m, nullptr, 0, 0);
    if (got == 0) PostQuitMessage(static_cast<int>(m.wParam));  // for the loop outside
    if (got <= 0) break;
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  if (!done) {  // the loop was ended from outside; the window stays, the owner comes back
    w->modalDone = nullptr;
    if (w->owner && w->owner->hwnd) EnableWindow(w->owner->hwnd, TRUE);
  }
  collectGarbage();
}

void mouse(Control* c, Handler Handlers::*which, LPARAM lp) {
  Event e;
  e.x = GET_X_LPARAM(lp);
  e.y = GET_Y_LPARAM(lp);
  dispatch(c, which, e);
}

bool ownClass(Kind k) {
  return k == Kind::PictureBox || k == Kind::ShapeBox || k == Kind::Browser || k == Kind::DrawingBoard;
}

bool isContainer(Kind k) {
  return k == Kind::GroupBox || k == Kind::TabControl || k == Kind::ShapeBox;
}

// The child a message to its parent comes from; null for other messages.
HWND senderOf(UINT message, LPARAM lp) {
  switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(lp);
    case WM_NOTIFY:
      return lp ? reinterpret_cast<const NMHDR*>(lp)->hwndFrom : nullptr;
    case WM_DRAWITEM:
      return lp ? reinterpret_cast<const DRAWITEMSTRUCT*>(lp)->hwndItem : nullptr;
    default:
      return nullptr;
  }
}

// A group box, tab control or shape box that holds controls is no window of its own: it paints its background
// as the window does (a group box paints none) and passes what its controls tell their parent on to the
// window. What its own parts (a tab control's arrows) tell it stays with it.
bool containerMessage(Control* c, HWND hwnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (!isContainer(c->def.kind) || hwnd != c->hwnd || !c->window || !c->window->hwnd) return false;
  if (message == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(hwnd, &r);
    auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrA(c->window->hwnd, GCLP_HBRBACKGROUND));
    FillRect(reinterpret_cast<HDC>(wp), &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    result = 1;
    return true;
  }
  HWND from = senderOf(message, lp);
  if (!from || GetParent(from) != hwnd || !controlOf(from)) return false;
  result = SendMessageA(c->window->hwnd, message, wp, lp);
  return true;
}

// Every control runs through here first: key, mouse and wheel events, and the notifications of the
// controls inside it (a group box or tab control does not pass them on by itself).
LRESULT CALLBACK controlProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  auto old = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kOldProcProp));
  Control* c = controlOf(hwnd);
  if (!old) return DefWindowProcA(hwnd, message, wp, lp);
  if (message == WM_NCDESTROY) {
    RemovePropA(hwnd, kOldProcProp);
    RemovePropA(hwnd, kControlProp);
    dropName(hwnd);
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    return CallWindowProcA(old, hwnd, message, wp, lp);
  }
  if (!c) return CallWindowProcA(old, hwnd, message, wp, lp);
  LRESULT result = 0;
  if (routeNotification(message, wp, lp, result)) return result;
  if (containerMessage(c, hwnd, message, wp, lp, result)) return result;
  const Handlers& on = c->def.on;
  switch (message) {
    case WM_KEYDOWN:
      if (isTabKey(wp) && c->window && c->window->hwnd) {
        tabFocus(c->window, c, GetKeyState(VK_SHIFT) < 0);
        return 0;
      }
      if (on.key) {
        Event e;
        e.key = static_cast<int>(wp);
        dispatch(c, &Handlers::key, e);
      }
      break;
    case WM_CHAR:  // a single-line edit would only beep at Enter, and at the Tab that moved the focus
      if (wp == '\r' && on.key && !(GetWindowLongA(hwnd, GWL_STYLE) & ES_MULTILINE)) return 0;
      if (wp == '\t') return 0;
      break;
    case WM_LBUTTONDOWN:
      if (c->def.kind == Kind::DrawingBoard) SetCapture(hwnd);
      mouse(c, &Handlers::mouseDown, lp);
      break;
    case WM_MOUSEMOVE:
      mouse(c, &Handlers::mouseMove, lp);
      break;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd && c->def.kind == Kind::DrawingBoard) ReleaseCapture();
      mouse(c, &Handlers::mouseUp, lp);
      if (ownClass(c->def.kind) && IsWindow(hwnd)) dispatch(c, &Handlers::click);
      break;
    case WM_RBUTTONUP:
      if (c->def.kind != Kind::ListControl) mouse(c, &Handlers::rightClick, lp);
      break;
    case WM_CONTEXTMENU:  // a control with its own right-click menu shows no system menu after it
      if (on.rightClick) return 0;
      break;
    case WM_MOUSEWHEEL:
      if (Control* to = wheelTarget(lp, on.wheel ? c : nullptr)) {
        wheel(to, wp);
        return 0;
      }
      break;
  }
  if (!IsWindow(hwnd)) return 0;  // a handler closed the window
  return CallWindowProcA(old, hwnd, message, wp, lp);
}

}  // namespace

int scrollStep(Control* bar, int code, int pos) {
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_ALL;
  GetScrollInfo(bar->hwnd, SB_CTL, &si);
  const int range = std::max(1, si.nMax - si.nMin);
  const double line = bar->lineStep > 0 ? bar->lineStep : std::max(1, range / 50);
  const int page = bar->pageStep > 0 ? bar->pageStep : std::max(1, range / 10);
  // Arrows in a row count lines from where the first of them started: a line that is no whole number of
  // positions moves the bar by it on average, without drifting.
  if ((code == SB_LINEUP || code == SB_LINEDOWN) && pos != bar->lineLast) {
    bar->lineStart = pos;
    bar->lines = 0;
  }
  switch (code) {
    case SB_LINEUP:
      pos = bar->lineStart + static_cast<int>(std::lround(--bar->lines * line));
      break;
    case SB_LINEDOWN:
      pos = bar->lineStart + static_cast<int>(std::lround(++bar->lines * line));
      break;
    case SB_PAGEUP:
      pos -= page;
      break;
    case SB_PAGEDOWN:
      pos += page;
      break;
    case SB_TOP:
      pos = si.nMin;
      break;
    case SB_BOTTOM:
      pos = si.nMax;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      pos = si.nTrackPos;
      break;
    default:
      break;
  }
  pos = std::clamp(pos, si.nMin, std::max(si.nMin, si.nMax));
  bar->lineLast = code == SB_LINEUP || code == SB_LINEDOWN ? pos : -1;
  return pos;
}

namespace {

// A typed text that is one of a combo's items chooses it, as picking it from the list would; the edit,
// where the user is typing, is left alone.
void chooseTypedItem(Control* combo) {
  const Text typed = windowText(combo->hwnd);
  const LRESULT item = typed.empty() ? CB_ERR
                                     : SendMessageA(combo->hwnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                    reinterpret_cast<LPARAM>(typed.c_str()));
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (GetComboBoxInfo(combo->hwnd, &info) && info.hwndList)
    SendMessageA(info.hwndList, LB_SETCURSEL, item == CB_ERR ? static_cast<WPARAM>(-1) : item, 0);
}

}  // namespace

Control::~Control() {
  if (bitmap) DeleteObject(bitmap);
  if (images) ImageList_Destroy(images);
}

Window::~Window() {
  if (hwnd) {  // never left alive behind a freed record
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
  }
  controls.clear();
  for (auto& f : fonts) DeleteObject(f.font);
}

// --- the run time's own plumbing ---

Control* controlOf(HWND hwnd) {
  return hwnd ? static_cast<Control*>(GetPropA(hwnd, kControlProp)) : nullptr;
}

void subclass(HWND hwnd, Control* c) {
  SetPropA(hwnd, kControlProp, c);
  auto old = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
  SetPropA(hwnd, kOldProcProp, reinterpret_cast<HANDLE>(old));
  setName(hwnd, c->def.name);
  SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc));
}

Control* lookup(const char* window, const char* control) {
  Window* w = find_window(window);
  if (!w) return nullptr;
  for (auto& c : w->controls)
    if (same(c->def.name, control)) return c.get();
  return nullptr;
}

void dispatch(Control* c, Handler Handlers::*which, Event e) {
  if (!c || !c->window) return;
  Handler h = c->def.on.*which;
  if (!h) return;
  e.window = c->window;
  e.control = c;
  runHandler(h, e, c);
}

void runHandler(Handler handler, Event& event, Control* c) {
  Raising scope(c);
  handler(event);
}

bool routeNotification(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_COMMAND: {
      Control* c = controlOf(reinterpret_cast<HWND>(lp));
      if (!c) return false;
      // A combo box's edit tells the combo of each change, which the combo turns into its own notification
      // for a typed one; a text the run time writes would make it forget its item.
      if (c->hwnd != reinterpret_cast<HWND>(lp)) return c->writingText;
      const int code = HIWORD(wp);
      switch (c->def.kind) {
        case Kind::Button:
          if (code == BN_CLICKED) dispatch(c, &Handlers::click);
          break;
        case Kind::CheckBox:
          if (code == BN_CLICKED) {
            dispatch(c, &Handlers::click);
            dispatch(c, &Handlers::change);
          }
          break;
        case Kind::Label:
          if (code == STN_CLICKED) dispatch(c, &Handlers::click);
          if (code == STN_DBLCLK) dispatch(c, &Handlers::doubleClick);
          break;
        case Kind::Edit:
          if (code == EN_CHANGE) dispatch(c, &Handlers::change);
          break;
        case Kind::ComboBox:
          if (code == CBN_SELCHANGE) {
            // The edit part still shows the old item at this point; handlers read the new one.
            const int index = static_cast<int>(SendMessageA(c->hwnd, CB_GETCURSEL, 0, 0));
            Event e;
            e.item = index;
            e.before = windowText(c->hwnd);
            if (index >= 0) writeText(c, comboItem(c->hwnd, index).c_str());
            dispatch(c, &Handlers::change, e);
          } else if (code == CBN_EDITCHANGE && !c->writingText) {
            chooseTypedItem(c);
            dispatch(c, &Handlers::change);  // typed: no item in the event
          }
          break;
        default:
          return false;
      }
      return true;
    }
    case WM_NOTIFY: {
      const auto* n = reinterpret_cast<const NMHDR*>(lp);
      Control* c = n ? controlOf(n->hwndFrom) : nullptr;
      if (!c || c->hwnd != n->hwndFrom) return false;
      if (c->def.kind == Kind::ListControl) {
        Event e;
        if (n->code == NM_CLICK || n->code == NM_DBLCLK || n->code == NM_RCLICK) {
          const auto* a = reinterpret_cast<const NMITEMACTIVATE*>(lp);
          e.item = a->iItem;
          e.x = a->ptAction.x;
          e.y = a->ptAction.y;
          dispatch(c,
                   n->code == NM_CLICK    ? &Handlers::click
                   : n->code == NM_DBLCLK ? &Handlers::doubleClick
                                          : &Handlers::rightClick,
                   e);
        } else if (n->code == LVN_ITEMCHANGED) {
          const auto* v = reinterpret_cast<const NMLISTVIEW*>(lp);
          if ((v->uChanged & LVIF_STATE) && (v->uNewState & LVIS_SELECTED) &&
              !(v->uOldState & LVIS_SELECTED)) {
            e.item = v->iItem;
            dispatch(c, &Handlers::change, e);
          }
        }
        return true;  // 0 is the answer to every one of them; nothing else sees them twice
      }
      if (c->def.kind == Kind::TabControl && n->code == TCN_SELCHANGE) {
        applyPages(c);
        Event e;
        e.item = TabCtrl_GetCurSel(c->hwnd);
        dispatch(c, &Handlers::change, e);
        return true;
      }
      return false;
    }
    case WM_VSCROLL:
    case WM_HSCROLL: {
      Control* c = controlOf(reinterpret_cast<HWND>(lp));
      if (!c || c->def.kind != Kind::VScrollBar) return false;
      const int before = GetScrollPos(c->hwnd, SB_CTL);
      const int after = scrollStep(c, LOWORD(wp), before);
      if (after != before) {
        SetScrollPos(c->hwnd, SB_CTL, after, TRUE);
        dispatch(c, &Handlers::change);
      }
      return true;
    }
  }
  return false;
}

// --- windows ---

Window* load_window(const WindowDef& def, Window* owner, bool modal, bool show) {
  collectGarbage();
  Window* w = find_window(def.name);
  if (!w) w = create(def, owner);
  if (!w) return nullptr;
  if (modal) {
    runModal(w);
    return nullptr;
  }
  if (show) {
    ShowWindow(w->hwnd, SW_SHOW);
    UpdateWindow(w->hwnd);
  }
  return w;
}

Window* find_window(const char* name) {
  for (auto& w : live)
    if (w->hwnd && same(w->def.name, name)) return w.get();
  return nullptr;
}

const char* window_name(const Window* window) {
  return window ? window->def.name : "";
}

bool is_loaded(const char* name) {
  return find_window(name) != nullptr;
}

void close_window(const char* name) {
  if (Window* w = find_window(name)) requestClose(w);
  collectGarbage();
}

bool visible(const char* window) {
  Window* w = find_window(window);
  return w && IsWindowVisible(w->hwnd);
}

void set_visible(const char* window, bool shown) {
  if (Window* w = find_window(window)) ShowWindow(w->hwnd, shown ? SW_SHOW : SW_HIDE);
}

Text caption(const char* window) {
  Window* w = find_window(window);
  if (!w) return {};
  Text t(static_cast<size_t>(GetWindowTextLengthA(w->hwnd)) + 1, '\0');
  t.resize(static_cast<size_t>(GetWindowTextA(w->hwnd, t.data(), static_cast<int>(t.size()))));
  return t;
}

void set_caption(const char* window, const Text& text) {
  if (Window* w = find_window(window)) SetWindowTextA(w->hwnd, text.c_str());
}

HWND window_handle(const char* window) {
  Window* w = find_window(window);
  return w ? w->hwnd : nullptr;
}

int run_message_loop() {
  collectGarbage();
  if (live.empty()) return 0;
  loopRunning = true;
  MSG m{};
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
    collectGarbage();
  }
  loopRunning = false;
  collectGarbage();
  return m.message == WM_QUIT ? static_cast<int>(m.wParam) : 0;
}

void run_when_idle(const char* window, std::function<bool()> step) {
  Window* w = find_window(window);
  if (!w || !w->hwnd) return;
  w->idle = std::move(step);
  if (w->idle)
    SetTimer(w->hwnd, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
  else
    KillTimer(w->hwnd, kIdleTimer);
}

void run_after(const char* window, std::function<void()> action) {
  Window* w = find_window(window);
  if (!w || !action) return;
  w->after.push_back(std::move(action));
  PostMessageA(w->hwnd, kRunAfterMessage, 0, 0);  // the first of these runs them all
}

Control* raising_control() {
  return raising;
}

const char* control_name(const Control* control) {
  return control ? control->def.name : "";
}

void raise(const char* window, const char* control, Handler Handlers::*which, Event event) {
  dispatch(lookup(window, control), which, event);
}

}  // namespace rt
