// The start window: its title and labels from the build's settings, and the style button.
#include <string>

#include "maker/windows/style_chooser_window.h"
#include "runtime/window.h"
#include "support.h"
#include "support/input.h"

namespace {

using StartWindowTest = test::WindowsTest;
constexpr const char* kStart = "StyleChooserWindow";
constexpr const char kDisclaimer[] = "仅用于微商晒单、娱乐，切勿用于非法行为，否则后果自负！";

bool startsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(StartWindowTest, TitleAndLabelsComeFromTheBuildSettings) {
  ASSERT_NE(rt::load_window(maker::StyleChooserWindow), nullptr);
  const std::string title = rt::caption(kStart);
  EXPECT_TRUE(startsWith(title, OSTREL_BRAND)) << title;
  EXPECT_TRUE(holds(title, OSTREL_PRODUCT " V" OSTREL_VERSION)) << title;
  EXPECT_TRUE(holds(title, OSTREL_PRICE)) << title;
  EXPECT_EQ(rt::text(kStart, "标签_客服1"), OSTREL_PRODUCT " V" OSTREL_VERSION);
  EXPECT_EQ(rt::text(kStart, "标签_客服3"), OSTREL_EDITION);
  EXPECT_EQ(rt::text(kStart, "标签_客服2"), OSTREL_PRICE);
  EXPECT_EQ(rt::text(kStart, "标签_客服4"), OSTREL_SITE);
  const std::string notice = rt::text(kStart, "标签1");
  EXPECT_TRUE(startsWith(notice, OSTREL_BRAND)) << notice;
  EXPECT_TRUE(holds(notice, OSTREL_CONTACT)) << notice;
  EXPECT_TRUE(endsWith(notice, kDisclaimer)) << notice;
  EXPECT_FALSE(rt::text(kStart, "标签_客服").empty());
}

// Settings travel as compile definitions, as this probe does: they must arrive in GBK, not in UTF-8.
TEST_F(StartWindowTest, SettingsReachTheProgramAsGbk) {
  EXPECT_EQ(std::string(OSTREL_TEST_GBK_PROBE), "\xB1\xEA\xD7\xBC\xB0\xE6");  // 标准版
  EXPECT_EQ(std::string(OSTREL_TEST_GBK_PROBE), "标准版");
}

TEST_F(StartWindowTest, StyleButtonOpensTheMainWindowAndClosesTheStartWindow) {
  ASSERT_NE(rt::load_window(maker::StyleChooserWindow), nullptr);
  const std::string title = rt::caption(kStart);
  test::click(kStart, "按钮1");
  test::pump();
  EXPECT_FALSE(rt::is_loaded(kStart));
  ASSERT_TRUE(rt::is_loaded("MainWindow"));
  EXPECT_TRUE(rt::visible("MainWindow"));
  EXPECT_EQ(GetWindow(rt::window_handle("MainWindow"), GW_OWNER), nullptr);  // it outlives the start window
  EXPECT_EQ(rt::caption("MainWindow"), title);
}

}  // namespace

namespace {

TEST_F(StartWindowTest, TabFromTheWindowReachesItsButtonAndStaysThere) {
  ASSERT_NE(rt::load_window(maker::StyleChooserWindow), nullptr);
  const HWND button = rt::control_handle(kStart, "按钮1");
  SetFocus(rt::window_handle(kStart));
  ASSERT_EQ(GetFocus(), rt::window_handle(kStart));
  SendMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
  EXPECT_EQ(GetFocus(), button);
  SendMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 1);  // the labels take no input: round to the button
  EXPECT_EQ(GetFocus(), button);
}

}  // namespace
