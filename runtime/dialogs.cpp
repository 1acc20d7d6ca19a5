// The message box and the input box, each answerable by a test in place of a user.
#include <algorithm>

#include "base/kept_focus.h"
#include "runtime/internal.h"

namespace rt {

namespace {

DialogAnswerer answerer;
Text defaultTitle;

const Text& shownTitle(const Text& title) {
  return title.empty() ? defaultTitle : title;
}

constexpr const char* kInputClass = "OstrelInputBox";
constexpr int kEditId = 101;

struct InputState {
  bool done = false;
  bool ok = false;
  Text text;
  HWND edit = nullptr;
};

LRESULT CALLBACK inputProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  auto* s = reinterpret_cast<InputState*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams));
      break;
    case DM_GETDEFID:
      return MAKELONG(IDOK, DC_HASDEFID);
    case WM_COMMAND:
      if (s && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        s->ok = LOWORD(wp) == IDOK;
        if (s->ok) s->text = windowText(s->edit);
        s->done = true;
        return 0;
      }
      break;
    case WM_CLOSE:
      if (s) s->done = true;  // as cancel
      return 0;
  }
  return DefWindowProcA(hwnd, message, wp, lp);
}

HWND child(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id,
           HFONT font, DWORD exStyle = 0) {
  HWND hwnd =
      CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return hwnd;
}

bool runInputBox(const Text& prompt, const Text& title, const Text& initial, Text& result) {
  static bool registered = false;
  if (!registered) registered = registerClass(kInputClass, inputProc);
  HWND owner = GetActiveWindow();
  const int cw = 360, ch = 124;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT frame{0, 0, cw, ch};
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  const int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (owner) GetWindowRect(owner, &area);
  const int x = std::max<int>(0, (area.left + area.right - fw) / 2);
  const int y = std::max<int>(0, (area.top + area.bottom - fh) / 2);
  InputState state;
  HWND dialog = CreateWindowExA(WS_EX_DLGMODALFRAME, kInputClass, title.c_str(), style, x, y, fw, fh, owner,
                                nullptr, GetModuleHandleA(nullptr), &state);
  if (!dialog) return false;
  HDC screen = GetDC(nullptr);
  HFONT font = CreateFontA(-MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE,
                           FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "宋体");
  ReleaseDC(nullptr, screen);
  child(dialog, "Static", prompt.c_str(), SS_LEFT, 12, 10, cw - 24, 34, -1, font);
  state.edit = child(dialog, "Edit", initial.c_str(), ES_AUTOHSCROLL | WS_TABSTOP, 12, 48, cw - 24, 22,
                     kEditId, font, WS_EX_CLIENTEDGE);
  child(dialog, "Button", "确定", BS_DEFPUSHBUTTON | WS_TABSTOP, cw - 184, 84, 80, 28, IDOK, font);
  child(dialog, "Button", "取消", BS_PUSHBUTTON | WS_TABSTOP, cw - 92, 84, 80, 28, IDCANCEL, font);
  if (owner) EnableWindow(owner, FALSE);
  ShowWindow(dialog, SW_SHOW);
  SetFocus(state.edit);
  SendMessageA(state.edit, EM_SETSEL, 0, -1);
  MSG m;
  while (!state.done) {
    const BOOL got = GetMessageA(&m, nullptr, 0, 0);
    if (got == 0) PostQuitMessage(static_cast<int>(m.wParam));  // for the loop outside
    if (got <= 0) break;
    if (IsDialogMessageA(dialog, &m)) continue;  // Enter, Escape and Tab
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  if (owner) EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  DeleteObject(font);
  if (owner) SetActiveWindow(owner);
  if (state.ok) result = state.text;
  return state.ok;
}

}  // namespace

void set_dialog_answerer(DialogAnswerer a) {
  answerer = std::move(a);
}

void set_default_title(const Text& title) {
  defaultTitle = title;
}

int message_box(const Text& text, UINT buttons, const Text& title) {
  const base::KeptFocus focus;
  if (answerer) return answerer(text, shownTitle(title), Text{}).button;
  return MessageBoxA(GetActiveWindow(), text.c_str(), shownTitle(title).c_str(), buttons) - 1;
}

bool input_box(const Text& prompt, const Text& title, const Text& initial, Text& result) {
  const base::KeptFocus focus;
  if (answerer) {
    const DialogAnswer a = answerer(prompt, shownTitle(title), initial);
    if (a.ok) result = a.text;
    return a.ok;
  }
  return runInputBox(prompt, shownTitle(title), initial, result);
}

}  // namespace rt
