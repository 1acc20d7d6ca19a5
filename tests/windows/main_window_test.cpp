// The main window's own key handler: Enter in the date box moves on to the content box.
#include "maker/windows/main_window.h"

#include "support.h"
#include "support/input.h"

namespace {

using MainWindowTest = test::WindowsTest;

TEST_F(MainWindowTest, EnterInTheDateBoxMovesToTheContentBox) {
  ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
  rt::focus("MainWindow", "编辑框_日期");
  test::press("MainWindow", "编辑框_日期", 'A');
  EXPECT_EQ(GetFocus(), rt::control_handle("MainWindow", "编辑框_日期"));
  test::press("MainWindow", "编辑框_日期", VK_RETURN);
  EXPECT_EQ(GetFocus(), rt::control_handle("MainWindow", "编辑框_内容"));
}

}  // namespace
