// The fixture of the end-to-end tests: the real program in a folder of its own, started as a new user starts
// it and driven from outside through its windows.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <dlgs.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pictures.h"
#include "remote.h"
#include "session.h"

namespace e2e {

inline constexpr int kPageWidth = 1242, kPageHeight = 2208;
inline constexpr int kBarsHeight = 192;  // status bar and title bar at the top of the page
inline constexpr int kColumns = 4;
using Table = std::vector<std::vector<std::string>>;

// What the process shows at the moment, for failure messages.
inline std::string shown(DWORD pid) {
  std::string all;
  for (HWND hwnd : top_windows(pid)) {
    all.append("\n  [").append(class_of(hwnd)).append(" ").append(name_of(hwnd)).append("] \"");
    all.append(text_of(hwnd)).append("\"");
    if (class_of(hwnd) == "#32770") all.append(" ").append(dialog_texts(hwnd));
  }
  return all.empty() ? " nothing" : all;
}

inline std::string ini_value(const std::string& file, const char* key) {
  char value[256] = {};
  GetPrivateProfileStringA("IOS8", key, "(missing)", value, sizeof(value), file.c_str());
  return value;
}

class EndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { start_gdiplus(); }
  void SetUp() override { ASSERT_TRUE(session_.ready()) << "could not fill " << session_.folder(); }

  DWORD pid() const { return session_.pid(); }

  // Starts the program and presses "苹果(IOS8)": the main window replaces the start window.
  void OpenMainWindow(bool shots = false) {
    ASSERT_NO_FATAL_FAILURE(PressStart(shots));
    ASSERT_NO_FATAL_FAILURE(WaitForMainWindow(shots));
  }

  // Starts the program and presses "苹果(IOS8)", which starts the main window.
  void PressStart(bool shots = false) {
    std::string error;
    ASSERT_TRUE(session_.start(error)) << error;
    const HWND start = wait_for([&] { return control(top_window(pid(), "StyleChooserWindow"), "按钮1"); });
    ASSERT_NE(start, nullptr) << "no start window with its button 按钮1 within 20 s; shown:" << shown(pid());
    ASSERT_EQ(text_of(start), "苹果(IOS8)");
    if (shots) Shoot(GetAncestor(start, GA_ROOT), "e2e_start_window");
    click(start);
  }

  void WaitForMainWindow(bool shots = false) {
    main_ = wait_for([&] { return top_window(pid(), "MainWindow"); });
    ASSERT_NE(main_, nullptr) << "no main window within 20 s of pressing 苹果(IOS8); shown:" << shown(pid());
    EXPECT_TRUE(wait_for([&] { return !top_window(pid(), "StyleChooserWindow"); }))
        << "the start window stays after the main window appeared";
    WaitForInputIdle(session_.process(), 5000);
    if (shots) Shoot(main_, "e2e_main_window");
  }

  HWND Control(const char* name) {
    const HWND found = control(main_, name);
    if (!found) ADD_FAILURE() << "the main window has no control " << name;
    return found;
  }

  // Types over an edit's text and waits until the edit holds it.
  void Type(const char* edit, const std::string& text) {
    const HWND box = Control(edit);
    ASSERT_NE(box, nullptr);
    type(box, text);
    ASSERT_TRUE(wait_for([&] { return text_of(box) == text; }))
        << edit << " holds \"" << text_of(box) << "\" after typing \"" << text << "\"";
  }

  HWND WaitForMessageBox(const std::string& text) {
    return wait_for([&] {
      return dialog(pid(), [&](HWND d) { return dialog_texts(d).find(text) != std::string::npos; });
    });
  }

  // Presses the message box's OK button and waits until it is gone.
  void Dismiss(const std::string& text) { Answer(text, IDOK); }

  // Presses a button of the message box that shows `text` (IDOK, IDYES, IDNO) and waits until it is gone;
  // gives all the box said.
  std::string Answer(const std::string& text, int button) {
    const HWND box = WaitForMessageBox(text);
    if (!box) {
      ADD_FAILURE() << "no message box \"" << text << "\" within 20 s; shown:" << shown(pid());
      return {};
    }
    const std::string said = dialog_texts(box);
    const HWND pressed = GetDlgItem(box, button);
    if (!pressed) {
      ADD_FAILURE() << "the message box \"" << said << "\" has no button " << button;
      return said;
    }
    click(pressed);
    EXPECT_TRUE(wait_for([&] { return !IsWindow(box); })) << "the message box \"" << said << "\" stays";
    return said;
  }

  // Presses "保存", gives the save dialog the path and answers "保存成功！".
  void Save(const std::string& path) {
    HWND dlg = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenSaveDialog(dlg));
    HWND name = nullptr;
    ASSERT_NO_FATAL_FAILURE(FileNameBox(dlg, name));
    const std::string initial = text_of(name);
    EXPECT_TRUE(!initial.empty() &&
                std::all_of(initial.begin(), initial.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << "initial file name \"" << initial << "\" is not the milliseconds";
    ASSERT_NO_FATAL_FAILURE(SaveAs(dlg, path));
    ASSERT_NO_FATAL_FAILURE(Dismiss("保存成功！"));
  }

  // Presses "保存" and waits for the save dialog.
  void OpenSaveDialog(HWND& dlg) {
    click(Control("按钮_生成2"));
    dlg = wait_for([&] { return dialog(pid(), [](HWND d) { return text_of(d) == "保存超高清截图"; }); });
    ASSERT_NE(dlg, nullptr) << "no save dialog titled 保存超高清截图 within 20 s; shown:" << shown(pid());
  }

  void FileNameBox(HWND dlg, HWND& name) {
    name = GetDlgItem(dlg, edt1);
    if (!name) name = GetDlgItem(dlg, cmb13);
    ASSERT_NE(name, nullptr) << "the save dialog has no file-name box (edt1 or cmb13)";
  }

  // Types the path into the save dialog's file-name box and presses its OK button.
  void SaveAs(HWND dlg, const std::string& path) {
    HWND name = nullptr;
    ASSERT_NO_FATAL_FAILURE(FileNameBox(dlg, name));
    set_text(name, path);
    click(GetDlgItem(dlg, IDOK));
  }

  // The control that has the keyboard focus in the thread of `window`.
  static HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
  }

  Pixels SavedPicture(const std::string& name) {
    std::string bytes;
    if (!read_whole(session_.path(name), bytes)) ADD_FAILURE() << "no file " << session_.path(name);
    int w = 0, h = 0;
    EXPECT_TRUE(png_size(bytes, w, h)) << name << " is no PNG file";
    EXPECT_EQ(w, kPageWidth) << name;
    EXPECT_EQ(h, kPageHeight) << name;
    return decode_png(bytes);
  }

  void Shoot(HWND window, const std::string& name) {
    WaitForInputIdle(session_.process(), 5000);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    Sleep(300);
    EXPECT_TRUE(save_shot(window, name)) << "no screenshot " << name;
  }

  Table ListRows() {
    const HWND list = Control("超级列表框1");
    return list ? rows(session_.process(), list, kColumns) : Table{};
  }

  void Close() {
    PostMessageA(main_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(session_.wait_for_exit(kWaitMs))
        << "the program still runs 20 s after closing its main window; "
        << "shown:" << shown(pid());
    // Everything the window held, the notice page's browser object too, let go without a crash.
    EXPECT_EQ(session_.exit_code(), 0u) << "the program ended with code " << std::hex << session_.exit_code();
  }

  Session session_;
  HWND main_ = nullptr;
};

}  // namespace e2e
