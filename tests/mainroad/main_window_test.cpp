#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <vector>

#include "base/text.h"
#include "drawing/first/file_dialog.h"
#include "drawing/second/font_family.h"
#include "main_window_fixture.h"
#include "maker/handlers.h"
#include "maker/program.h"
#include "maker/save_copy.h"
#include "maker/settings.h"
#include "maker/windows/main_window.h"
#include "runtime/data.h"
#include "runtime/window.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/support.h"

using namespace mainroad;

namespace {
constexpr const char* kChecks[] = {"选择框_电量_充电中", "选择框_电量_显示百分比", "选择框_IOS8_锁定",
                                   "选择框_IOS8_360",    "选择框_IOS8_GPS",        "选择框_IOS8_闹钟"};
constexpr const char* kKeys[] = {"Phone_Time",          "Phone_Power",  "Phone_Power_Charging",
                                 "Phone_Power_ShowNum", "Phone_Signal", "Phone_Network",
                                 "Phone_Font",          "Phone_Lock",   "Phone_360",
                                 "Phone_GPS",           "Phone_Alarm",  "Phone_Operator"};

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
  const base::Bytes builtIn = maker::compose_screen();
  const base::Text face = installedFace();
  if (face.empty()) GTEST_SKIP() << "no installed face to choose";
  pickedFace = face;
  chooseCustomFont(PickFace);
  EXPECT_EQ(rt::text(W, kFontCombo), face);
  const base::Bytes drawn = maker::compose_screen();
  EXPECT_NE(drawn, builtIn) << "the page is still drawn with the built-in font";
  test::click(W, "按钮_生成");  // the next refresh keeps the face
  EXPECT_EQ(rt::text(W, kFontCombo), face);
  EXPECT_EQ(maker::compose_screen(), drawn);

  chooseCustomFont(CancelFontDialog);  // cancelled: the former choice stays
  EXPECT_EQ(rt::text(W, kFontCombo), face);
  EXPECT_EQ(maker::compose_screen(), drawn);
  close();
  EXPECT_EQ(ini("Phone_Font"), face);

  fillList(3);
  open();
  EXPECT_EQ(rt::text(W, kFontCombo), face);
  EXPECT_EQ(maker::compose_screen(), drawn);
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
  EXPECT_NE(told.find("文件夹"), base::Text::npos) << told;  // why
  EXPECT_EQ(ini("Phone_Time"), "8:00");
  // The settings of the run are beside it, where the message says.
  const base::Text beside = rt::program_dir() + "\\Config.new.ini";
  EXPECT_NE(told.find(beside), base::Text::npos) << told;
  EXPECT_EQ(rt::ini_read(beside, "IOS8", "Phone_Time", "<missing>"), "12:00");
  DeleteFileA(beside.c_str());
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

TEST_F(MainWindowTest, DamagedConfigStillOpensWithTheDesignValues) {
  base::Bytes junk(4096);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<uint8_t>(i * 37 + 11);
  ASSERT_TRUE(rt::write_file(maker::config_path(), junk));
  open();
  EXPECT_EQ(rt::text(W, "编辑框_电量"), "98");
  EXPECT_FALSE(rt::picture(W, "图片框_头").empty());
}
