// A picture of each window as the display shows it, for a person to look at (build folder, shots\): each
// holds the whole window, with what its controls draw where they lie.
#include "maker/emoji_picker.h"
#include "maker/windows/crop_window.h"
#include "maker/windows/main_window.h"
#include "maker/windows/style_chooser_window.h"
#include "support.h"

namespace {

using ScreenshotTest = test::WindowsTest;

// The shot is the window's size, and the control's place in it (if one is named) shows more than one colour.
void expectShown(const char* window, const char* shotName, const char* control) {
  SCOPED_TRACE(shotName);
  test::Decoded shot;
  ASSERT_TRUE(test::screenshot(window, shotName, &shot));
  RECT frame;
  GetWindowRect(rt::window_handle(window), &frame);
  EXPECT_EQ(shot.w, frame.right - frame.left);
  EXPECT_EQ(shot.h, frame.bottom - frame.top);
  if (!control) return;
  RECT r;
  GetWindowRect(rt::control_handle(window, control), &r);
  OffsetRect(&r, -frame.left, -frame.top);
  ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= shot.w && r.bottom <= shot.h)
      << control << " at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom << " of " << shot.w
      << "x" << shot.h;
  const uint32_t first = shot.at(r.left + 2, r.top + 2);
  int others = 0;
  for (int y = r.top + 2; y < r.bottom - 2; y += 3)
    for (int x = r.left + 2; x < r.right - 2; x += 3) others += shot.at(x, y) != first;
  EXPECT_GT(others, 0) << control << " shows one colour only";
}

TEST_F(ScreenshotTest, EachWindowAsTheDisplayShowsIt) {
  ASSERT_NE(rt::load_window(maker::StyleChooserWindow), nullptr);
  expectShown("StyleChooserWindow", "StyleChooserWindow", "按钮1");
  rt::close_window("StyleChooserWindow");

  ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
  rt::set_selected("MainWindow", "选择夹2", 1);
  expectShown("MainWindow", "MainWindow", "图片框_头");

  SetCursorPos(40, 40);
  maker::open_emoticon_picker();
  expectShown("EmoticonPickerWindow", "EmoticonPickerWindow_emoji", "超级列表框1");
  rt::set_selected("EmoticonPickerWindow", "选择夹1", 1);
  expectShown("EmoticonPickerWindow", "EmoticonPickerWindow_qq", "超级列表框2");
  rt::close_window("EmoticonPickerWindow");
  rt::close_window("MainWindow");

  ASSERT_NE(rt::load_window(maker::CropWindow), nullptr);
  expectShown("CropWindow", "CropWindow", nullptr);  // nothing to crop yet: an empty board
}

}  // namespace
