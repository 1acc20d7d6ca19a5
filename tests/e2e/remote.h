// Another process's windows seen from outside: found by the names the run time gives them, read, clicked and
// typed into through window messages only.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

inline constexpr DWORD kWaitMs = 20000;  // the longest any step waits

// Polls until `ready` gives a non-null value or the time is up; gives the last value.
template <class F>
auto wait_for(F ready, DWORD ms = kWaitMs) -> decltype(ready()) {
  const DWORD start = GetTickCount();
  for (;;) {
    auto value = ready();
    if (value || GetTickCount() - start >= ms) return value;
    Sleep(50);
  }
}

// The name a window or control has in its window's table ("" for others).
std::string name_of(HWND hwnd);
std::string class_of(HWND hwnd);
std::string text_of(HWND hwnd);  // WM_GETTEXT; "" when the window does not answer
// SendMessage that gives 0 when the window does not answer within 5 s, so that a hung program fails a test
// instead of holding it.
LRESULT ask(HWND hwnd, UINT message, WPARAM wp = 0, LPARAM lp = 0);
void set_text(HWND hwnd, const std::string& text);  // WM_SETTEXT

// The process's visible top-level windows.
std::vector<HWND> top_windows(DWORD pid);
HWND top_window(DWORD pid, const char* name);  // null when none is shown
HWND control(HWND top, const char* name);      // the control of that name inside `top`; null when none
// A visible dialog box (#32770) of the process that passes the test.
HWND dialog(DWORD pid, const std::function<bool(HWND)>& test);
// The texts of the dialog's static controls, joined by new lines.
std::string dialog_texts(HWND box);

// What a user does. Posted, so that a modal dialog the program opens does not hold the caller up.
void click(HWND button);
void press_key(HWND target, int virtual_key);
// Selects the whole text of an edit and types `text` over it, one character at a time.
void type(HWND edit, const std::string& text);

// A report-view list control of another process, read through memory in that process.
int row_count(HWND list);
std::string cell(HANDLE process, HWND list, int row, int column);
std::vector<std::vector<std::string>> rows(HANDLE process, HWND list, int columns);

}  // namespace e2e
