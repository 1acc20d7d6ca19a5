// A picture of each window as the display shows it, for a person to look at (build folder, shots\).
#include "maker/emoji_picker.h"
#include "maker/windows/crop_window.h"
#include "maker/windows/main_window.h"
#include "maker/windows/style_chooser_window.h"
#include "support.h"

namespace {

using ScreenshotTest = test::WindowsTest;

TEST_F(ScreenshotTest, EachWindow) {
  ASSERT_NE(rt::load_window(maker::StyleChooserWindow), nullptr);
  EXPECT_TRUE(test::screenshot("StyleChooserWindow", "StyleChooserWindow"));
  rt::close_window("StyleChooserWindow");

  ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
  rt::set_selected("MainWindow", "选择夹2", 1);
  EXPECT_TRUE(test::screenshot("MainWindow", "MainWindow"));

  SetCursorPos(40, 40);
  maker::open_emoticon_picker();
  EXPECT_TRUE(test::screenshot("EmoticonPickerWindow", "EmoticonPickerWindow_emoji"));
  rt::set_selected("EmoticonPickerWindow", "选择夹1", 1);
  EXPECT_TRUE(test::screenshot("EmoticonPickerWindow", "EmoticonPickerWindow_qq"));
  rt::close_window("EmoticonPickerWindow");
  rt::close_window("MainWindow");

  ASSERT_NE(rt::load_window(maker::CropWindow), nullptr);
  EXPECT_TRUE(test::screenshot("CropWindow", "CropWindow"));
}

}  // namespace
