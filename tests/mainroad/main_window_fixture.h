// What the main window's tests share: the window opened as a start opens it, in a scratch program folder.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/text.h"
#include "maker/program.h"
#include "maker/settings.h"
#include "maker/windows/main_window.h"
#include "runtime/data.h"
#include "runtime/window.h"
#include "support/support.h"

namespace mainroad {

inline const char* const W = "MainWindow";

inline base::Text ini(const char* key) {
  return rt::ini_read(maker::config_path(), "IOS8", key, "<missing>");
}

// Each test opens the main window as a start does, against the Config.ini it set up, and closes it.
struct MainWindowTest : testing::Test {
  static void SetUpTestSuite() {
    test::useScratchProgramFolder();
    maker::start_program();
  }
  void SetUp() override { DeleteFileA(maker::config_path().c_str()); }
  void open() { ASSERT_NE(rt::load_window(maker::MainWindow), nullptr); }
  void close() {
    if (rt::is_loaded(W)) rt::close_window(W);
  }
  void TearDown() override {
    close();
    rt::set_menu_answerer({});
    rt::set_dialog_answerer({});
    maker::state().billEntries.clear();
    DeleteFileA(maker::config_path().c_str());
    DeleteFileA((rt::program_dir() + "\\log_bill_android.txt").c_str());
  }
};

inline HWND handle(const char* control) {
  return rt::control_handle(W, control);
}

// A key pressed and let go on a window, as the keyboard sends it to the window with the focus.
inline void press(HWND target, int key) {
  SendMessageA(target, WM_KEYDOWN, key, 1);
  SendMessageA(target, WM_KEYUP, key, 0xC0000001);
  test::pump(1, 0);
}

// Rows of one avatar, as many as asked, and no entry file whose rows the window would add.
inline void fillList(int rows) {
  DeleteFileA((rt::program_dir() + "\\log_bill_android.txt").c_str());
  const base::Text avatar = rt::program_dir() + "\\Src\\FaceImg\\face (3).jpg";
  maker::state().billEntries.clear();
  for (int i = 0; i < rows; ++i)
    maker::state().billEntries.push_back({avatar, "03-07", "李明-转账", std::to_string(100 + i), ""});
}

}  // namespace mainroad
