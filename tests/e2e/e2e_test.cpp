// The real program, started as a new user would start it, driven from outside through its windows.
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
namespace {

constexpr int kPageWidth = 1242, kPageHeight = 2208;
constexpr int kBarsHeight = 192;  // status bar and title bar at the top of the page
constexpr int kColumns = 4;
using Table = std::vector<std::vector<std::string>>;

// What the process shows at the moment, for failure messages.
std::string shown(DWORD pid) {
  std::string all;
  for (HWND hwnd : top_windows(pid)) {
    all.append("\n  [").append(class_of(hwnd)).append(" ").append(name_of(hwnd)).append("] \"");
    all.append(text_of(hwnd)).append("\"");
    if (class_of(hwnd) == "#32770") all.append(" ").append(dialog_texts(hwnd));
  }
  return all.empty() ? " nothing" : all;
}

std::string ini_value(const std::string& file, const char* key) {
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
    std::string error;
    ASSERT_TRUE(session_.start(error)) << error;
    const HWND start = wait_for([&] { return control(top_window(pid(), "StyleChooserWindow"), "按钮1"); });
    ASSERT_NE(start, nullptr) << "no start window with its button 按钮1 within 20 s; shown:" << shown(pid());
    ASSERT_EQ(text_of(start), "苹果(IOS8)");
    if (shots) Shoot(GetAncestor(start, GA_ROOT), "e2e_start_window");
    click(start);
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
  void Dismiss(const std::string& text) {
    const HWND box = WaitForMessageBox(text);
    ASSERT_NE(box, nullptr) << "no message box \"" << text << "\" within 20 s; shown:" << shown(pid());
    const HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr) << "the message box \"" << text << "\" has no OK button";
    click(ok);
    ASSERT_TRUE(wait_for([&] { return !IsWindow(box); }))
        << "the message box \"" << text << "\" stays after OK";
  }

  // Presses "保存", gives the save dialog the path and answers "保存成功！".
  void Save(const std::string& path) {
    click(Control("按钮_生成2"));
    const HWND dlg =
        wait_for([&] { return dialog(pid(), [](HWND d) { return text_of(d) == "保存超高清截图"; }); });
    ASSERT_NE(dlg, nullptr) << "no save dialog titled 保存超高清截图 within 20 s; shown:" << shown(pid());
    HWND name = GetDlgItem(dlg, edt1);
    if (!name) name = GetDlgItem(dlg, cmb13);
    ASSERT_NE(name, nullptr) << "the save dialog has no file-name box (edt1 or cmb13)";
    const std::string initial = text_of(name);
    EXPECT_TRUE(!initial.empty() &&
                std::all_of(initial.begin(), initial.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << "initial file name \"" << initial << "\" is not the milliseconds";
    set_text(name, path);
    click(GetDlgItem(dlg, IDOK));
    ASSERT_NO_FATAL_FAILURE(Dismiss("保存成功！"));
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

TEST_F(EndToEnd, StartWindowGivesWayToTheMainWindow) {
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow(true));
  // A new user's first start: the settings of the window's table, every check box checked.
  const char* const kChecks[] = {"选择框_电量_充电中", "选择框_电量_显示百分比", "选择框_IOS8_360",
                                 "选择框_IOS8_锁定",   "选择框_IOS8_GPS",        "选择框_IOS8_闹钟"};
  for (const char* check : kChecks) EXPECT_EQ(ask(Control(check), BM_GETCHECK), BST_CHECKED) << check;
  EXPECT_EQ(text_of(Control("编辑框_手机时间")), "15:10");
  EXPECT_EQ(text_of(Control("编辑框_电量")), "98");
}

TEST_F(EndToEnd, SaveWritesTheWholeScreenWithTheStatusBarAsSet) {
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  struct Case {
    const char* clock;
    const char* battery;
    const char* file;
  };
  const Case kCases[] = {{"09:41", "50", "a.png"}, {"23:59", "50", "b.png"}, {"23:59", "10", "c.png"}};
  std::vector<Pixels> saved;
  for (const Case& c : kCases) {
    ASSERT_NO_FATAL_FAILURE(Type("编辑框_手机时间", c.clock));
    ASSERT_NO_FATAL_FAILURE(Type("编辑框_电量", c.battery));
    ASSERT_NO_FATAL_FAILURE(Save(session_.path(c.file)));
    saved.push_back(SavedPicture(c.file));
    ASSERT_EQ(saved.back().w, kPageWidth) << c.file << " could not be read back";
  }
  for (size_t i = 1; i < saved.size(); ++i) {
    EXPECT_TRUE(rows_differ(saved[i - 1], saved[i], 0, kBarsHeight))
        << kCases[i].file << ": the bars do not change with the clock or battery";
    EXPECT_FALSE(rows_differ(saved[i - 1], saved[i], kBarsHeight, kPageHeight))
        << kCases[i].file << ": the page below the bars changed with the status bar";
  }
}

TEST_F(EndToEnd, CopyPutsTheWholeScreenOnTheClipboard) {
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  ASSERT_TRUE(wait_for([] { return OpenClipboard(nullptr); }, 5000)) << "the clipboard stays busy";
  EmptyClipboard();
  CloseClipboard();
  click(Control("按钮_生成1"));
  ASSERT_NO_FATAL_FAILURE(Dismiss("复制成功！直接在QQ聊天窗口里粘贴就可以了。"));
  ASSERT_TRUE(wait_for([] { return OpenClipboard(nullptr); }, 5000)) << "the clipboard stays busy";
  std::string formats;
  for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f))
    formats.append(" ").append(std::to_string(f));
  const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP info{};
  const bool read = bitmap && GetObjectA(bitmap, sizeof(info), &info) == sizeof(info);
  CloseClipboard();
  // A DIB section given as CF_BITMAP cannot leave the program's process under Wine: only a device-dependent
  // bitmap reaches the program the user pastes into.
  ASSERT_TRUE(read) << "no CF_BITMAP that another program can read after copying; formats listed:" << formats;
  EXPECT_EQ(info.bmWidth, kPageWidth);
  EXPECT_EQ(info.bmHeight, kPageHeight);
}

TEST_F(EndToEnd, RandomEntryGoesOnTopAndTheListAndSettingsOutliveARestart) {
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  const HWND preview = Control("图片框_内容");
  ASSERT_NE(preview, nullptr);
  const Pixels before = grab(preview);
  const int count = static_cast<int>(ListRows().size());

  // Two entries: the later one goes on top.
  std::vector<std::vector<std::string>> typed;
  for (const char* amount : {"88.80", "12.00"}) {
    click(Control("按钮1"));  // 随机产生一个
    ASSERT_TRUE(wait_for([&] { return !text_of(Control("编辑框_内容")).empty(); }))
        << "随机产生一个 left 编辑框_内容 empty";
    typed.insert(typed.begin(), {text_of(Control("编辑框_日期")), text_of(Control("编辑框_内容")), amount});
    ASSERT_NO_FATAL_FAILURE(Type("编辑框_金额", amount));
    press_key(Control("编辑框_金额"), VK_RETURN);
    const int expected = count + static_cast<int>(typed.size());
    ASSERT_TRUE(wait_for([&] { return row_count(Control("超级列表框1")) == expected; }))
        << "超级列表框1 has " << row_count(Control("超级列表框1")) << " rows, not " << expected
        << ", after Enter in 编辑框_金额";
    EXPECT_EQ(text_of(Control("编辑框_金额")), "") << "the amount stays after inserting";
  }
  const Table table = ListRows();
  ASSERT_GE(table.size(), typed.size());
  for (size_t r = 0; r < typed.size(); ++r) {
    EXPECT_NE(table[r][0], "") << "row " << r << " names no avatar picture";
    EXPECT_EQ(std::vector<std::string>(table[r].begin() + 1, table[r].end()), typed[r]) << "row " << r;
  }
  EXPECT_TRUE(wait_for([&] { return rows_differ(grab(preview), before, 0, before.h); }, 5000))
      << "the preview did not change after inserting a row";
  Shoot(main_, "e2e_main_after_insert");

  ASSERT_NO_FATAL_FAILURE(Type("编辑框_手机时间", "12:34"));
  ASSERT_NO_FATAL_FAILURE(Type("编辑框_电量", "77"));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_EQ(ini_value(session_.path("Config.ini"), "Phone_Time"), "12:34");
  EXPECT_EQ(ini_value(session_.path("Config.ini"), "Phone_Power"), "77");
  std::string file, expected;
  for (const auto& row : table)
    expected += row[0] + "|x|" + row[1] + "|x|" + row[2] + "|x|" + row[3] + "\r\n";
  EXPECT_TRUE(read_whole(session_.path("log_bill_android.txt"), file)) << "no entry file after closing";
  EXPECT_EQ(file, expected);

  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  EXPECT_TRUE(wait_for([&] { return ListRows() == table; }, 5000)) << "the list after a restart differs";
  EXPECT_EQ(ListRows(), table);
  EXPECT_EQ(text_of(Control("编辑框_手机时间")), "12:34");
  EXPECT_EQ(text_of(Control("编辑框_电量")), "77");
}

}  // namespace
}  // namespace e2e
