#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <vector>

#include "base/text.h"
#include "drawing/first/file_dialog.h"
#include "drawing/second/font_family.h"
#include "maker/handlers.h"
#include "maker/program.h"
#include "maker/settings.h"
#include "maker/windows/main_window.h"
#include "runtime/data.h"
#include "runtime/window.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/support.h"

namespace {

const char* const W = "MainWindow";
constexpr const char* kChecks[] = {"选择框_电量_充电中", "选择框_电量_显示百分比", "选择框_IOS8_锁定",
                                   "选择框_IOS8_360",    "选择框_IOS8_GPS",        "选择框_IOS8_闹钟"};
constexpr const char* kKeys[] = {"Phone_Time",          "Phone_Power",  "Phone_Power_Charging",
                                 "Phone_Power_ShowNum", "Phone_Signal", "Phone_Network",
                                 "Phone_Font",          "Phone_Lock",   "Phone_360",
                                 "Phone_GPS",           "Phone_Alarm",  "Phone_Operator"};

base::Text ini(const char* key) {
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

HWND handle(const char* control) {
  return rt::control_handle(W, control);
}

// A key pressed and let go on a window, as the keyboard sends it to the window with the focus.
void press(HWND target, int key) {
  SendMessageA(target, WM_KEYDOWN, key, 1);
  SendMessageA(target, WM_KEYUP, key, 0xC0000001);
  test::pump(1, 0);
}

// Rows of one avatar, as many as asked, and no entry file whose rows the window would add.
void fillList(int rows) {
  DeleteFileA((rt::program_dir() + "\\log_bill_android.txt").c_str());
  const base::Text avatar = rt::program_dir() + "\\Src\\FaceImg\\face (3).jpg";
  maker::state().billEntries.clear();
  for (int i = 0; i < rows; ++i)
    maker::state().billEntries.push_back({avatar, "03-07", "李明-转账", std::to_string(100 + i), ""});
}

}  // namespace

TEST_F(MainWindowTest, FirstStartShowsTheDesignValuesAndClosingWritesAllTwelveKeys) {
  open();
  EXPECT_TRUE(rt::visible(W));
  EXPECT_EQ(rt::text(W, "编辑框_手机时间"), "15:10");
  EXPECT_EQ(rt::text(W, "编辑框_电量"), "98");
  EXPECT_EQ(rt::text(W, "编辑框_信号个数"), "4");
  EXPECT_EQ(rt::selected(W, "组合框_IOS8_上网类型"), 0);
  EXPECT_EQ(rt::text(W, "组合框_IOS8_字体"), "苹果字体");
  EXPECT_EQ(rt::text(W, "编辑框_IOS8_运营商"), "中国联通");
  for (const char* c : kChecks) EXPECT_TRUE(rt::checked(W, c)) << c;
  EXPECT_FALSE(rt::picture(W, "图片框_头").empty());  // the preview was drawn
  close();
  for (const char* k : kKeys) EXPECT_NE(ini(k), "<missing>") << k;
  EXPECT_EQ(ini("Phone_Time"), "15:10");
  EXPECT_EQ(ini("Phone_Network"), "0");
  EXPECT_EQ(ini("Phone_GPS"), "1");
}

TEST_F(MainWindowTest, StoredValuesComeBackAndOnlyOneChecks) {
  const base::Text f = maker::config_path();
  rt::ini_write(f, "IOS8", "Phone_Power_Charging", "yes");
  rt::ini_write(f, "IOS8", "Phone_Lock", "0");
  rt::ini_write(f, "IOS8", "Phone_Network", "2");
  rt::ini_write(f, "IOS8", "Phone_Operator", "我的运营商");
  rt::ini_write(f, "IOS8", "Phone_Time", "9:41");
  open();
  EXPECT_FALSE(rt::checked(W, "选择框_电量_充电中"));
  EXPECT_FALSE(rt::checked(W, "选择框_IOS8_锁定"));
  EXPECT_TRUE(rt::checked(W, "选择框_IOS8_GPS"));
  EXPECT_EQ(rt::selected(W, "组合框_IOS8_上网类型"), 2);
  EXPECT_EQ(rt::text(W, "编辑框_IOS8_运营商"), "我的运营商");
  EXPECT_EQ(rt::text(W, "编辑框_手机时间"), "9:41");
  close();
  EXPECT_EQ(ini("Phone_Power_Charging"), "0");
  EXPECT_EQ(ini("Phone_Operator"), "我的运营商");
}

TEST_F(MainWindowTest, NetworkThatIsNoIndexShowsAndStores3G) {
  for (const char* stored : {"abc", "-1", "3", "99"}) {
    SCOPED_TRACE(stored);
    rt::ini_write(maker::config_path(), "IOS8", "Phone_Network", stored);
    open();
    EXPECT_EQ(rt::selected(W, "组合框_IOS8_上网类型"), 0);
    EXPECT_EQ(rt::text(W, "组合框_IOS8_上网类型"), "3G");
    close();
    EXPECT_EQ(ini("Phone_Network"), "0");
  }
}

// What the user types into the operator box is in the head at once, as a chosen item is, with no 刷新预览.
TEST_F(MainWindowTest, TypedOperatorIsDrawnInTheHeadAtOnce) {
  open();
  const char* box = "编辑框_IOS8_运营商";
  const base::Bytes designed = rt::picture(W, "图片框_头");
  ASSERT_FALSE(designed.empty());
  // The first key replaces the whole text, which the focus selects.
  test::press(W, box, 'A');
  ASSERT_EQ(rt::text(W, box), "a");
  const base::Bytes a = rt::picture(W, "图片框_头");
  EXPECT_NE(a, designed);
  test::press(W, box, 'B');
  ASSERT_EQ(rt::text(W, box), "ab");
  const base::Bytes ab = rt::picture(W, "图片框_头");
  EXPECT_NE(ab, a);
  test::press(W, box, VK_BACK);
  ASSERT_EQ(rt::text(W, box), "a");
  EXPECT_EQ(rt::picture(W, "图片框_头"), a);
  close();
  EXPECT_EQ(ini("Phone_Operator"), "a");
}

// A network typed as one of the items is that item, in the head and in Config.ini.
TEST_F(MainWindowTest, TypedNetworkThatIsAnItemIsChosen) {
  open();
  const char* box = "组合框_IOS8_上网类型";
  const base::Bytes designed = rt::picture(W, "图片框_头");
  test::press(W, box, '4');
  test::press(W, box, 'G');
  EXPECT_EQ(rt::text(W, box), "4g");
  EXPECT_EQ(rt::selected(W, box), 1);
  const base::Bytes typed = rt::picture(W, "图片框_头");
  EXPECT_NE(typed, designed);
  rt::set_selected(W, box, 1);
  rt::raise(W, box, &rt::Handlers::change);
  EXPECT_EQ(rt::picture(W, "图片框_头"), typed) << "typed 4g is drawn as the item 4G";
  close();
  EXPECT_EQ(ini("Phone_Network"), "1");
}

TEST_F(MainWindowTest, WheelWrapsAtTheLimits) {
  open();
  struct Case {
    const char* edit;
    const char* start;
    int delta;
    const char* result;
  } cases[] = {
      {"编辑框_电量", "1", -1, "100"},   {"编辑框_电量", "100", 1, "1"},
      {"编辑框_电量", "50", 1, "51"},    {"编辑框_信号个数", "5", 1, "1"},
      {"编辑框_信号个数", "1", -1, "5"}, {"编辑框_信号个数", "abc", 1, "1"},  // no number counts as 0
  };
  for (const auto& c : cases) {
    rt::set_text(W, c.edit, c.start);
    test::wheel(W, c.edit, c.delta);
    EXPECT_EQ(rt::text(W, c.edit), c.result) << c.edit << " " << c.start;
  }
}

namespace {
base::Text pickedFace;
int fontDialogs = 0;
BOOL WINAPI PickFace(LPCHOOSEFONTA cf) {
  ++fontDialogs;
  lstrcpyA(cf->lpLogFont->lfFaceName, pickedFace.c_str());
  return TRUE;
}
BOOL WINAPI CancelFontDialog(LPCHOOSEFONTA) {
  ++fontDialogs;
  return FALSE;
}

constexpr const char* kFontCombo = "组合框_IOS8_字体";

// The user steps the font combo to "自定义" with the arrow keys (the combo tells of each change itself)
// and answers the font dialog that opens.
void chooseCustomFont(BOOL(WINAPI* dialog)(LPCHOOSEFONTA)) {
  first::dialogCalls().font = dialog;
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(handle(kFontCombo), &info));
  SetFocus(info.hwndItem);
  const int before = fontDialogs;
  for (int i = 0; i < 3 && fontDialogs == before; ++i) press(info.hwndItem, VK_DOWN);
  ASSERT_EQ(fontDialogs, before + 1) << "the arrow keys never reached 自定义";
  test::pump(2, 0);
}

// A face this machine has; machines and Windows differ in which.
base::Text installedFace() {
  for (const char* candidate : {"Tahoma", "Arial", "DejaVu Sans"}) {
    second::Gp2FontFamily installed;
    if (installed.CreateFromName(candidate)) {
      installed.Delete();
      return candidate;
    }
  }
  return {};
}
}  // namespace

TEST_F(MainWindowTest, FaceChosenThroughCustomIsShownDrawnStoredAndKeptAfterARestart) {
  const first::DialogCalls saved = first::dialogCalls();
  fillList(3);
  open();
  const base::Bytes builtIn = rt::picture(W, "图片框_内容");
  const base::Text face = installedFace();
  if (face.empty()) GTEST_SKIP() << "no installed face to choose";
  pickedFace = face;
  chooseCustomFont(PickFace);
  EXPECT_EQ(rt::text(W, kFontCombo), face);
  const base::Bytes drawn = rt::picture(W, "图片框_内容");
  EXPECT_NE(drawn, builtIn) << "the page is still drawn with the built-in font";
  test::click(W, "按钮_生成");  // the next refresh keeps the face
  EXPECT_EQ(rt::text(W, kFontCombo), face);
  EXPECT_EQ(rt::picture(W, "图片框_内容"), drawn);

  chooseCustomFont(CancelFontDialog);  // cancelled: the former choice stays
  EXPECT_EQ(rt::text(W, kFontCombo), face);
  EXPECT_EQ(rt::picture(W, "图片框_内容"), drawn);
  close();
  EXPECT_EQ(ini("Phone_Font"), face);

  fillList(3);
  open();
  EXPECT_EQ(rt::text(W, kFontCombo), face);
  EXPECT_EQ(rt::picture(W, "图片框_内容"), drawn);
  first::dialogCalls() = saved;
}

TEST_F(MainWindowTest, VerticalFaceLosesItsMarkAndCancelFromTheBuiltInFontKeepsIt) {
  const first::DialogCalls saved = first::dialogCalls();
  open();
  chooseCustomFont(CancelFontDialog);
  EXPECT_EQ(rt::text(W, kFontCombo), "苹果字体");
  pickedFace = "@黑体";
  chooseCustomFont(PickFace);
  EXPECT_EQ(rt::text(W, kFontCombo), "黑体");
  close();
  EXPECT_EQ(ini("Phone_Font"), "黑体");
  first::dialogCalls() = saved;
}

TEST_F(MainWindowTest, ConfigThatCannotBeWrittenIsReportedAndKept) {
  // A folder in the way of the scratch file: every write fails.
  const base::Text scratch = maker::config_path() + ".new";
  CreateDirectoryA(scratch.c_str(), nullptr);
  rt::ini_write(maker::config_path(), "IOS8", "Phone_Time", "8:00");
  base::Text told;
  rt::set_dialog_answerer([&](const base::Text& text, const base::Text&, const base::Text&) {
    told = text;
    return rt::DialogAnswer{};
  });
  open();
  rt::set_text(W, "编辑框_手机时间", "12:00");
  close();
  rt::set_dialog_answerer({});
  RemoveDirectoryA(scratch.c_str());
  EXPECT_NE(told.find("Config.ini"), base::Text::npos);
  EXPECT_EQ(ini("Phone_Time"), "8:00");
}

namespace {
RECT placed(const char* control) {
  return rt::geometry(W, control);
}
int heightOf(const RECT& r) {
  return r.bottom - r.top;
}
}  // namespace

TEST_F(MainWindowTest, PreviewFitsThePhoneFrameAndFollowsTheScrollBar) {
  open();
  const RECT frame = placed("外形框3"), head = placed("图片框_头"), bar = placed("纵向滚动条1");
  const float scale = maker::state().previewScale;
  EXPECT_FLOAT_EQ(scale, heightOf(frame) / 2208.0f);
  EXPECT_EQ(heightOf(head), static_cast<int>(384 * scale));
  EXPECT_EQ(head.right, bar.left);
  EXPECT_LE(bar.bottom, heightOf(frame)) << "the scroll bar's arrow must stay inside the frame";
  // The content picture's tag holds its shown height: a page of at least 2016 rows of pixels.
  EXPECT_GE(base::toInt(rt::tag(W, "图片框_内容")), static_cast<int>(2016 * scale));
}

namespace {
// The control the window manager finds at a point of the phone frame: the one on top there.
HWND topmostAt(int x, int y) {
  return ChildWindowFromPointEx(handle("外形框3"), POINT{x, y}, CWP_SKIPINVISIBLE);
}

// What the screen shows where the head is, once the window has painted what it was told to.
test::Decoded headOnScreen() {
  test::pump();
  RECT r;
  GetWindowRect(handle("图片框_头"), &r);
  test::Decoded shown;
  EXPECT_TRUE(test::grabScreen(r, shown));
  return shown;
}

// The head covers whatever of the content lies under it: the window manager finds it on top, and the screen
// shows it as it was before the content moved.
void expectHeadOnTop(const test::Decoded& before) {
  const RECT head = placed("图片框_头"), content = placed("图片框_内容");
  for (int y : {1, heightOf(head) / 2, heightOf(head) - 1}) {
    if (content.top > y) continue;
    EXPECT_EQ(topmostAt(head.right / 2, y), handle("图片框_头")) << "y " << y;
  }
  const test::Decoded now = headOnScreen();
  ASSERT_EQ(now.pixels.size(), before.pixels.size());
  size_t changed = 0;
  for (size_t i = 0; i < now.pixels.size(); ++i) changed += now.pixels[i] != before.pixels[i];
  EXPECT_LE(changed, now.pixels.size() / 100) << "of " << now.pixels.size() << " pixels of the head";
}
}  // namespace

TEST_F(MainWindowTest, ScrollBarKeysMoveTheContentUnderTheHead) {
  fillList(10);  // a scroll range of 48: one line a step
  open();
  const int head = heightOf(placed("图片框_头"));
  const test::Decoded shownHead = headOnScreen();
  struct Case {
    int key, position, offset;
  } cases[] = {{VK_HOME, 0, 0}, {VK_DOWN, 1, 0}, {VK_DOWN, 2, 2}, {VK_END, 48, 48}, {VK_UP, 47, 47}};
  for (const auto& c : cases) {
    test::press(W, "纵向滚动条1", c.key);
    SCOPED_TRACE(c.position);
    EXPECT_EQ(rt::scroll_position(W, "纵向滚动条1"), c.position);
    EXPECT_EQ(placed("图片框_内容").top, head - c.offset);
    expectHeadOnTop(shownHead);
  }
  test::click(W, "按钮_生成");  // a refresh keeps the place and the head on top
  EXPECT_EQ(placed("图片框_内容").top, head - 47);
  expectHeadOnTop(shownHead);
}

namespace {
BOOL WINAPI SaveToScratch(LPOPENFILENAMEA o) {
  lstrcpynA(o->lpstrFile, (rt::program_dir() + "\\saved.png").c_str(), static_cast<int>(o->nMaxFile));
  return TRUE;
}
}  // namespace

TEST_F(MainWindowTest, AtTheEndOfTheScrollBarTheLastRowIsSeenAndSavedWhole) {
  const first::DialogCalls saved = first::dialogCalls();
  rt::set_dialog_answerer(
      [](const base::Text&, const base::Text&, const base::Text&) { return rt::DialogAnswer{}; });
  for (int rows : {10, 13}) {
    SCOPED_TRACE(rows);
    fillList(rows);
    open();
    const test::Decoded shownHead = headOnScreen();
    test::press(W, "纵向滚动条1", VK_END);
    const int position = rt::scroll_position(W, "纵向滚动条1");
    EXPECT_GT(position, 0);
    const RECT frame = placed("外形框3"), content = placed("图片框_内容");
    EXPECT_LE(content.bottom, heightOf(frame)) << "the content's bottom is below the phone frame";
    expectHeadOnTop(shownHead);

    first::dialogCalls().save = first::dialogCalls().savePreview = SaveToScratch;
    test::click(W, "按钮_生成2");
    base::Bytes file;
    ASSERT_TRUE(rt::read_file(rt::program_dir() + "\\saved.png", file));
    test::Decoded screen, rowsPicture;
    ASSERT_TRUE(test::decode(file, screen));
    ASSERT_TRUE(test::decode(rt::picture(W, "图片框_内容"), rowsPicture));
    ASSERT_EQ(screen.h, 2208);
    // The content lies at 384 minus the position in page pixels; its last row is on the screen, pixel for
    // pixel.
    const int top = 384 - static_cast<int>(position / maker::state().previewScale);
    const int last = 197 * (rows - 1);
    ASSERT_LE(top + rowsPicture.h, screen.h) << "the last row is cut off";
    int differing = 0;
    for (int y = last; y < rowsPicture.h; ++y)
      for (int x : {20, 300, 621, 1000, 1220}) differing += screen.at(x, top + y) != rowsPicture.at(x, y);
    EXPECT_EQ(differing, 0);
    close();
    DeleteFileA((rt::program_dir() + "\\saved.png").c_str());
  }
  first::dialogCalls() = saved;
}

namespace {
// The user right-clicks the list and picks a menu item; the list tells of the click itself.
void useListMenu(const char* item, int row) {
  rt::set_menu_answerer([item](const rt::MenuDef& menu) {
    for (size_t i = 0; i < menu.items.size(); ++i)
      if (base::Text(menu.items[i].caption) == item) return static_cast<int>(i);
    return -1;
  });
  test::rightClick(W, "超级列表框1", row);
  rt::set_menu_answerer({});
}
}  // namespace

TEST_F(MainWindowTest, ShorterListWhileScrolledPutsTheContentUnderTheHead) {
  rt::set_dialog_answerer(
      [](const base::Text&, const base::Text&, const base::Text&) { return rt::DialogAnswer{}; });
  struct Case {
    const char* item;
    int times, rowsLeft;
  } cases[] = {{"全部删除", 1, 0}, {"删除", 3, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    fillList(13);
    open();
    const test::Decoded shownHead = headOnScreen();
    test::press(W, "纵向滚动条1", VK_END);
    ASSERT_GT(rt::scroll_position(W, "纵向滚动条1"), 100);
    for (int i = 0; i < c.times; ++i) useListMenu(c.item, 0);
    ASSERT_EQ(static_cast<int>(maker::state().billEntries.size()), c.rowsLeft);
    const int position = rt::scroll_position(W, "纵向滚动条1");
    EXPECT_LE(position, rt::scroll_max(W, "纵向滚动条1"));
    EXPECT_EQ(placed("图片框_内容").top, heightOf(placed("图片框_头")) - position);
    EXPECT_LE(placed("图片框_内容").bottom - heightOf(placed("外形框3")), 0);
    EXPECT_GE(placed("图片框_内容").bottom, heightOf(placed("外形框3")) - 1)
        << "a grey gap under the content";
    expectHeadOnTop(shownHead);
    close();
  }
}

TEST_F(MainWindowTest, TabAndShiftTabMoveTheFocusInTheOrderOfTheTable) {
  open();
  rt::focus(W, "编辑框_日期");
  press(GetFocus(), VK_TAB);
  EXPECT_EQ(GetFocus(), handle("编辑框_内容"));
  press(GetFocus(), VK_TAB);
  EXPECT_EQ(GetFocus(), handle("编辑框_金额"));
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;  // Shift held down
  SetKeyboardState(keys);
  press(GetFocus(), VK_TAB);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(GetFocus(), handle("编辑框_内容"));
  press(GetFocus(), VK_RETURN);  // Enter still moves on as it did
  EXPECT_EQ(GetFocus(), handle("编辑框_金额"));
}

TEST_F(MainWindowTest, SignalOrBatteryThatIsNoNumberIsDrawnAsZero) {
  open();
  struct Case {
    const char* edit;
    const char* text;
    const char* zero;
    const char* number;
  } cases[] = {
      {"编辑框_信号个数", "abc", "0", "4"}, {"编辑框_电量", "", "0", "50"}, {"编辑框_电量", "x9", "0", "9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each text typed in redraws the head through the edit's own change notice.
    rt::set_text(W, c.edit, c.number);
    const base::Bytes number = rt::picture(W, "图片框_头");
    rt::set_text(W, c.edit, c.zero);
    const base::Bytes zero = rt::picture(W, "图片框_头");
    rt::set_text(W, c.edit, c.text);
    EXPECT_EQ(rt::picture(W, "图片框_头"), zero);
    EXPECT_NE(zero, number) << "the head does not show the number at all";
  }
}

namespace {
base::Text entryFile() {
  return rt::program_dir() + "\\log_bill_android.txt";
}
}  // namespace

TEST_F(MainWindowTest, DamagedConfigStillOpensWithTheDesignValues) {
  base::Bytes junk(4096);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<uint8_t>(i * 37 + 11);
  ASSERT_TRUE(rt::write_file(maker::config_path(), junk));
  open();
  EXPECT_EQ(rt::text(W, "编辑框_电量"), "98");
  EXPECT_FALSE(rt::picture(W, "图片框_头").empty());
}

TEST_F(MainWindowTest, ListTooLongForThePreviewStillOpensAndSavesItUnchanged) {
  base::Bytes before;
  const bool hadFile = rt::read_file(entryFile(), before);
  base::Text text;
  const base::Text avatar = rt::program_dir() + "\\Src\\FaceImg\\face (3).jpg";
  for (int i = 0; i < 2500; ++i) text += avatar + "|x|03-07|x|李明-转账|x|" + std::to_string(i) + "\r\n";
  ASSERT_TRUE(rt::write_file(entryFile(), base::bytesOf(text)));
  maker::state().billEntries.clear();
  std::vector<base::Text> told;
  rt::set_dialog_answerer([&](const base::Text& text, const base::Text&, const base::Text&) {
    told.push_back(text);
    return rt::DialogAnswer{};
  });
  open();
  EXPECT_EQ(maker::state().billEntries.size(), 2500u);
  EXPECT_FALSE(rt::picture(W, "图片框_头").empty());  // the head is still drawn
  // The preview says it cannot show the list (checked without stopping: the entry file is put back below).
  EXPECT_EQ(told.size(), 1u);
  EXPECT_NE(told.empty() ? base::Text::npos : told[0].find("2500"), base::Text::npos);
  close();
  rt::set_dialog_answerer({});
  base::Bytes after;
  ASSERT_TRUE(rt::read_file(entryFile(), after));
  EXPECT_EQ(base::textOf(after), text);
  maker::state().billEntries.clear();
  if (hadFile)
    rt::write_file(entryFile(), before);
  else
    DeleteFileA(entryFile().c_str());
}
