// The real program, started as a new user would start it, driven from outside through its windows.
#include "end_to_end.h"

namespace e2e {
namespace {

TEST_F(EndToEnd, StartWindowGivesWayToTheMainWindow) {
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow(true));
  // A new user's first start: the settings of the window's table, every check box checked.
  const char* const kChecks[] = {"选择框_电量_充电中", "选择框_电量_显示百分比", "选择框_IOS8_360",
                                 "选择框_IOS8_锁定",   "选择框_IOS8_GPS",        "选择框_IOS8_闹钟"};
  for (const char* check : kChecks) EXPECT_EQ(ask(Control(check), BM_GETCHECK), BST_CHECKED) << check;
  EXPECT_EQ(text_of(Control("编辑框_手机时间")), "15:10");
  EXPECT_EQ(text_of(Control("编辑框_电量")), "98");
  // The notice page's browser object is hosted in place: its host window sits inside the control.
  const HWND notice = Control("Notice");
  const HWND host = notice ? GetWindow(notice, GW_CHILD) : nullptr;
  ASSERT_NE(host, nullptr) << "the notice control hosts no browser";
  EXPECT_EQ(class_of(host), "AtlAxWin");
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

// A name the user already has a picture under: the dialog asks first. "否" goes back to the dialog and leaves
// the picture as it was, byte for byte; "是" replaces it. The boxes leave the focus on the button pressed.
TEST_F(EndToEnd, SavingOverAPictureAsksFirst) {
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  const std::string path = session_.path("a.png");
  ASSERT_NO_FATAL_FAILURE(Save(path));
  std::string before;
  ASSERT_TRUE(read_whole(path, before));
  ASSERT_NO_FATAL_FAILURE(Type("编辑框_手机时间", "23:59"));  // another picture than the one there

  HWND dlg = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenSaveDialog(dlg));
  for (int button : {IDNO, IDYES}) {
    SCOPED_TRACE(button == IDNO ? "否" : "是");
    ASSERT_NO_FATAL_FAILURE(SaveAs(dlg, path));
    const HWND asks =
        wait_for([&] { return dialog(pid(), [&](HWND d) { return GetWindow(d, GW_OWNER) == dlg; }); });
    ASSERT_NE(asks, nullptr) << "saving over " << path << " does not ask; shown:" << shown(pid());
    ASSERT_NE(GetDlgItem(asks, IDYES), nullptr) << dialog_texts(asks);
    ASSERT_NE(GetDlgItem(asks, IDNO), nullptr) << dialog_texts(asks);
    click(GetDlgItem(asks, button));
    ASSERT_TRUE(wait_for([&] { return !IsWindow(asks); })) << "the question stays after an answer";
    if (button == IDNO) {
      EXPECT_TRUE(IsWindowVisible(dlg)) << "否 did not go back to the save dialog; shown:" << shown(pid());
      std::string now;
      ASSERT_TRUE(read_whole(path, now));
      EXPECT_EQ(now, before) << "否 changed " << path;
    }
  }
  const HWND told = WaitForMessageBox("保存成功！");
  ASSERT_NE(told, nullptr) << "no 保存成功！ after 是; shown:" << shown(pid());
  EXPECT_EQ(text_of(told), "保存超高清截图");
  ASSERT_NO_FATAL_FAILURE(Dismiss("保存成功！"));
  EXPECT_NE(SavedPicture("a.png").rgb, decode_png(before).rgb) << "是 did not replace the picture";
  const HWND pressed = Control("按钮_生成2");
  EXPECT_TRUE(wait_for([&] { return FocusOf(main_) == pressed; }, 2000))
      << "after the boxes the focus is on " << class_of(FocusOf(main_)) << " \"" << text_of(FocusOf(main_))
      << "\", not on 保存";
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
