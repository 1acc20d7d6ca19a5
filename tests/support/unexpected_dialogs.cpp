#include "support/unexpected_dialogs.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/wide.h"

namespace test {

namespace {

int allowed = 0;  // RealDialogs alive
HHOOK hook = nullptr;
std::vector<HWND> waiting;  // made, not yet answered

bool isDialog(HWND hwnd, const CREATESTRUCTA& made) {
  if (made.style & WS_CHILD) return false;
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  // The system's dialogs (message boxes, common dialogs) and the run time's input box.
  return lstrcmpA(cls, "#32770") == 0 || lstrcmpA(cls, "OstrelInputBox") == 0;
}

std::string utf8(const std::string& text) {
  const base::Bytes wide = base::ToWide(text);
  const int n = WideCharToMultiByte(CP_UTF8, 0, base::widePtr(wide), -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(std::max(n, 1)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, base::widePtr(wide), -1, out.data(), n, nullptr, nullptr);
  out.resize(out.size() - 1);
  return out;
}

std::string textOf(HWND h) {
  std::string t(static_cast<size_t>(GetWindowTextLengthA(h)) + 1, '\0');
  t.resize(static_cast<size_t>(GetWindowTextA(h, t.data(), static_cast<int>(t.size()))));
  return t;
}

// The title and what the dialog says (its static texts; a message box has one).
std::string shownText(HWND dialog) {
  std::string said;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char cls[16] = "";
    GetClassNameA(c, cls, sizeof cls);
    const std::string t = textOf(c);
    if (lstrcmpiA(cls, "Static") != 0 || t.empty()) continue;
    if (!said.empty()) said += ' ';
    said += t;
  }
  std::string shown = "\"";
  shown.append(utf8(said)).append("\" (title \"").append(utf8(textOf(dialog))).append("\")");
  return shown;
}

// The answer that does the least: 否, else 取消, else 确定.
void answer(HWND dialog) {
  for (int id : {IDNO, IDCANCEL, IDOK})
    if (HWND button = GetDlgItem(dialog, id); button && IsWindowVisible(button)) {
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return;
    }
  PostMessageA(dialog, WM_CLOSE, 0, 0);
}

// Runs from the dialog's own message loop, once it is set up.
void CALLBACK answerWaiting(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  std::vector<HWND> now;
  now.swap(waiting);
  for (HWND dialog : now) {
    if (!IsWindow(dialog)) continue;
    ADD_FAILURE() << "a dialog no test answers: " << shownText(dialog);
    answer(dialog);
  }
}

LRESULT CALLBACK watch(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND && !allowed) {
    const auto hwnd = reinterpret_cast<HWND>(wp);
    if (isDialog(hwnd, *reinterpret_cast<CBT_CREATEWNDA*>(lp)->lpcs)) {
      waiting.push_back(hwnd);
      SetTimer(nullptr, 0, 0, answerWaiting);
    }
  }
  return CallNextHookEx(hook, code, wp, lp);
}

struct Watch : testing::Environment {
  void SetUp() override { hook = SetWindowsHookExA(WH_CBT, watch, nullptr, GetCurrentThreadId()); }
  void TearDown() override {
    if (hook) UnhookWindowsHookEx(hook);
    hook = nullptr;
  }
};
const auto* installed = testing::AddGlobalTestEnvironment(new Watch);

}  // namespace

RealDialogs::RealDialogs() {
  ++allowed;
}
RealDialogs::~RealDialogs() {
  --allowed;
}

}  // namespace test
