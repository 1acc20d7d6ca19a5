#include "maker/emoji_picker.h"

#include <windows.h>

#include <cstdio>

#include "maker/windows/emoticon_picker_window.h"

namespace maker {

namespace {
Text g_targetWindow = "MainWindow";
Text g_targetControl = "编辑框_内容";
}  // namespace

Text emoticon_code(char set, int n) {
  char code[16];
  std::snprintf(code, sizeof code, "/%c%03d", set, n);
  return code;
}

void set_emoticon_target(const char* window, const char* control) {
  g_targetWindow = window ? window : "";
  g_targetControl = control ? control : "";
}
const Text& emoticon_target_window() {
  return g_targetWindow;
}
const Text& emoticon_target_control() {
  return g_targetControl;
}

void on_add_emoticon(rt::Event&) {
  open_emoticon_picker();
}

void open_emoticon_picker() {
  const char* name = EmoticonPickerWindow.name;
  if (rt::is_loaded(name))
    rt::set_visible(name, true);
  else
    rt::load_window(EmoticonPickerWindow, rt::find_window("MainWindow"), false, true);
  POINT mouse;
  if (HWND picker = rt::window_handle(name); picker && GetCursorPos(&mouse))
    SetWindowPos(picker, nullptr, mouse.x, mouse.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace maker
