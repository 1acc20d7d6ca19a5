#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "base/text.h"
#include "drawing/first/file_dialog.h"
#include "maker/handlers.h"
#include "maker/program.h"
#include "maker/settings.h"
#include "maker/windows/main_window.h"
#include "runtime/data.h"
#include "runtime/window.h"

namespace {

const char* const W = "MainWindow";
constexpr const char* kChecks[] = {"选择框_电量_充电中", "选择框_电量_显示百分比", "选择框_IOS8_锁定",
                                   "选择框_IOS8_360",  "选择框_IOS8_GPS",     "选择框_IOS8_闹钟"};
constexpr const char* kKeys[] = {"Phone_Time",   "Phone_Power",   "Phone_Power_Charging", "Phone_Power_ShowNum",
                                 "Phone_Signal", "Phone_Network", "Phone_Font",           "Phone_Lock",
                                 "Phone_360",    "Phone_GPS",     "Phone_Alarm",          "Phone_Operator"};

base::Text ini(const char* key) { return rt::ini_read(maker::config_path(), "IOS8", key, "<missing>"); }

// Each test opens the main window as a start does, against the Config.ini it set up, and closes it.
struct MainWindowTest : testing::Test {
  static void SetUpTestSuite() { maker::start_program(); }
  void SetUp() override { DeleteFileA(maker::config_path().c_str()); }
  void open() { ASSERT_NE(rt::load_window(maker::MainWindow), nullptr); }
  void close() {
    if (rt::is_loaded(W)) rt::close_window(W);
  }
  void TearDown() override {
    close();
    DeleteFileA(maker::config_path().c_str());
  }
  void wheel(const char* edit, int delta) {
    rt::Event e;
    e.delta = delta;
    rt::raise(W, edit, &rt::Handlers::wheel, e);
  }
};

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

TEST_F(MainWindowTest, NetworkThatIsNoNumberSelects3G) {
  rt::ini_write(maker::config_path(), "IOS8", "Phone_Network", "abc");
  open();
  EXPECT_EQ(rt::selected(W, "组合框_IOS8_上网类型"), 0);
}

TEST_F(MainWindowTest, WheelWrapsAtTheLimits) {
  open();
  struct Case {
    const char* edit;
    const char* start;
    int delta;
    const char* result;
  } cases[] = {
      {"编辑框_电量", "1", -1, "100"},     {"编辑框_电量", "100", 1, "1"}, {"编辑框_电量", "50", 1, "51"},
      {"编辑框_信号个数", "5", 1, "1"},    {"编辑框_信号个数", "1", -1, "5"},
      {"编辑框_信号个数", "abc", 0, "1"},  // no number counts as 0; distance 0 counts as up
  };
  for (const auto& c : cases) {
    rt::set_text(W, c.edit, c.start);
    wheel(c.edit, c.delta);
    EXPECT_EQ(rt::text(W, c.edit), c.result) << c.edit << " " << c.start;
  }
}

namespace {
BOOL WINAPI PickVerticalFace(LPCHOOSEFONTA cf) {
  lstrcpyA(cf->lpLogFont->lfFaceName, "@黑体");
  return TRUE;
}
BOOL WINAPI CancelFontDialog(LPCHOOSEFONTA) { return FALSE; }
}  // namespace

TEST_F(MainWindowTest, FontComboDropsTheVerticalMarkAndCancelGoesBackToTheBuiltInFont) {
  const first::DialogCalls saved = first::dialogCalls();
  open();
  first::dialogCalls().font = PickVerticalFace;
  rt::set_selected(W, "组合框_IOS8_字体", 1);
  rt::raise(W, "组合框_IOS8_字体", &rt::Handlers::change);
  EXPECT_EQ(rt::text(W, "组合框_IOS8_字体"), "黑体");
  close();
  EXPECT_EQ(ini("Phone_Font"), "黑体");

  open();
  first::dialogCalls().font = CancelFontDialog;
  rt::set_selected(W, "组合框_IOS8_字体", 1);
  rt::raise(W, "组合框_IOS8_字体", &rt::Handlers::change);
  EXPECT_EQ(rt::text(W, "组合框_IOS8_字体"), "苹果字体");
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
RECT placed(const char* control) { return rt::geometry(W, control); }
int heightOf(const RECT& r) { return r.bottom - r.top; }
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

  struct Case {
    int position, offset;
  } cases[] = {{0, 0}, {1, 0}, {7, 7}};
  for (const auto& c : cases) {
    rt::set_scroll_max(W, "纵向滚动条1", 100);
    rt::set_scroll_position(W, "纵向滚动条1", c.position);
    rt::raise(W, "纵向滚动条1", &rt::Handlers::change);
    EXPECT_EQ(placed("图片框_内容").top, heightOf(head) - c.offset) << c.position;
  }
}

TEST_F(MainWindowTest, NumbersThatAreNoNumbersStillDrawTheStatusBar) {
  open();
  rt::set_text(W, "编辑框_信号个数", "abc");
  rt::set_text(W, "编辑框_电量", "");
  rt::set_text(W, "编辑框_手机时间", "下午3:08");
  rt::raise(W, "按钮_生成", &rt::Handlers::click);
  EXPECT_FALSE(rt::picture(W, "图片框_头").empty());
}

namespace {
base::Text entryFile() { return rt::program_dir() + "\\log_bill_android.txt"; }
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
