// The emoji picker: opened from the content box's menu, its two picture lists, the codes it inserts.
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include "maker/emoji_picker.h"
#include "maker/windows/emoticon_picker_window.h"
#include "maker/windows/main_window.h"
#include "runtime/list_control.h"
#include "support.h"
#include "support/input.h"

namespace {

constexpr const char* kPicker = "EmoticonPickerWindow";
constexpr const char* kMain = "MainWindow";

class EmojiPickerTest : public test::WindowsTest {
 protected:
  void SetUp() override { ASSERT_NE(rt::load_window(maker::MainWindow), nullptr); }
  // The content box's menu, item "添加表情", with the mouse at (x, y).
  void openAt(int x, int y) {
    SetCursorPos(x, y);
    EXPECT_EQ(test::menu_items(kMain, "表情右键", 0).size(), 1u);
    test::pump();
  }
  void openFromContentBox(int x, int y) {
    SetCursorPos(x, y);
    rt::set_menu_answerer([](const rt::MenuDef&) { return 0; });
    test::rightClick(kMain, "编辑框_内容");
    rt::set_menu_answerer(nullptr);
    test::pump();
  }
  POINT topLeft() {
    RECT r{};
    GetWindowRect(rt::window_handle(kPicker), &r);
    return {r.left, r.top};
  }
  void doubleClick(const char* list, int row) { test::doubleClick(kPicker, list, row); }
};

TEST_F(EmojiPickerTest, OpensOwnedByTheMainWindowAtTheMouse) {
  POINT mouse{140, 120};
  openFromContentBox(mouse.x, mouse.y);
  ASSERT_TRUE(rt::is_loaded(kPicker));
  EXPECT_TRUE(rt::visible(kPicker));
  EXPECT_EQ(GetWindow(rt::window_handle(kPicker), GW_OWNER), rt::window_handle(kMain));
  GetCursorPos(&mouse);  // where the display really put it
  EXPECT_EQ(topLeft().x, mouse.x);
  EXPECT_EQ(topLeft().y, mouse.y);
}

TEST_F(EmojiPickerTest, ListsHoldEveryPictureInNumberOrder) {
  openAt(100, 100);
  struct List {
    const char* name;
    int rows;
  };
  for (const List& list : {List{"超级列表框1", 470}, List{"超级列表框2", 104}}) {
    SCOPED_TRACE(list.name);
    ASSERT_EQ(rt::list_row_count(kPicker, list.name), list.rows);
    EXPECT_EQ(rt::list_image_count(kPicker, list.name), list.rows);
    for (int row = 0; row < list.rows; ++row) ASSERT_EQ(rt::list_row_image(kPicker, list.name, row), row);
  }
}

// A picture of the list drawn on white: how many pixels are not white (0 for a blank, missing picture).
int inkOf(const char* list, int image) {
  HIMAGELIST images = ListView_GetImageList(rt::control_handle(kPicker, list), LVSIL_NORMAL);
  int w = 0, h = 0;
  ImageList_GetIconSize(images, &w, &h);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, w, h};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ImageList_Draw(images, image, dc, 0, 0, ILD_NORMAL);
  GdiFlush();
  int ink = 0;
  for (int i = 0; i < w * h; ++i) ink += (static_cast<uint32_t*>(bits)[i] & 0xFFFFFF) != 0xFFFFFF;
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return ink;
}

TEST_F(EmojiPickerTest, ListPicturesAreTheShippedFiles) {
  openAt(100, 100);
  for (int image : {0, 469}) EXPECT_GT(inkOf("超级列表框1", image), 50) << "emoji " << image + 1;
  for (int image : {0, 103}) EXPECT_GT(inkOf("超级列表框2", image), 50) << "face " << image + 1;
}

TEST_F(EmojiPickerTest, FirstEmojiAndTenthFaceAppendTheirCodesAndHideThePicker) {
  rt::set_text(kMain, "编辑框_内容", "李明-转账");
  openFromContentBox(100, 100);
  doubleClick("超级列表框1", 0);
  EXPECT_EQ(rt::text(kMain, "编辑框_内容"), "李明-转账/e001");
  EXPECT_TRUE(rt::is_loaded(kPicker));
  EXPECT_FALSE(rt::visible(kPicker));
  openFromContentBox(100, 100);
  rt::set_selected(kPicker, "选择夹1", 1);
  doubleClick("超级列表框2", 9);
  EXPECT_EQ(rt::text(kMain, "编辑框_内容"), "李明-转账/e001/q010");
  EXPECT_FALSE(rt::visible(kPicker));
}

TEST_F(EmojiPickerTest, CodesHaveThreeDigits) {
  EXPECT_EQ(maker::emoticon_code('e', 1), "/e001");
  EXPECT_EQ(maker::emoticon_code('q', 12), "/q012");
  EXPECT_EQ(maker::emoticon_code('e', 470), "/e470");
}

TEST_F(EmojiPickerTest, DoubleClickBesideThePicturesInsertsNothing) {
  rt::set_text(kMain, "编辑框_内容", "x");
  openAt(100, 100);
  rt::set_selected(kPicker, "超级列表框1", -1);
  test::doubleClick(kPicker, "超级列表框1", -1);
  EXPECT_EQ(rt::text(kMain, "编辑框_内容"), "x");
}

TEST_F(EmojiPickerTest, SecondOpeningReusesTheLoadedPickerAndMovesIt) {
  openAt(100, 100);
  HWND first = rt::window_handle(kPicker);
  test::click(kPicker, "按钮1");
  EXPECT_FALSE(rt::visible(kPicker));
  openAt(300, 250);
  EXPECT_EQ(rt::window_handle(kPicker), first);
  EXPECT_TRUE(rt::visible(kPicker));
  EXPECT_EQ(rt::list_row_count(kPicker, "超级列表框1"), 470);  // not filled twice
  POINT mouse;
  GetCursorPos(&mouse);
  EXPECT_EQ(topLeft().x, mouse.x);
  EXPECT_EQ(topLeft().y, mouse.y);
  EXPECT_NE(topLeft().x, 100);
}

TEST_F(EmojiPickerTest, ResizingFitsBothListsToTheWindowLessTwenty) {
  openAt(100, 100);
  HWND picker = rt::window_handle(kPicker);
  RECT frame;
  GetWindowRect(picker, &frame);
  SetWindowPos(picker, nullptr, 0, 0, frame.right - frame.left + 100, frame.bottom - frame.top + 60,
               SWP_NOMOVE | SWP_NOZORDER);
  test::pump();
  RECT client;
  GetClientRect(picker, &client);
  for (const char* list : {"超级列表框1", "超级列表框2"}) {
    const RECT r = rt::geometry(kPicker, list);
    EXPECT_EQ(r.right - r.left, client.right - 20) << list;
    EXPECT_EQ(r.bottom - r.top, client.bottom - 20) << list;
  }
}

// Enlarged, the picker shows each list whole: the tab control that holds them grows too, so nothing of a list
// and of its scroll bar is cut off.
TEST_F(EmojiPickerTest, EnlargedPickerShowsEachListWithItsWholeScrollBar) {
  openAt(100, 100);
  HWND picker = rt::window_handle(kPicker);
  RECT frame;
  GetWindowRect(picker, &frame);
  const SIZE designed{frame.right - frame.left, frame.bottom - frame.top};
  for (const SIZE grow : {SIZE{100, 60}, SIZE{320, 280}}) {
    SCOPED_TRACE(testing::Message() << "grown by " << grow.cx << " x " << grow.cy);
    SetWindowPos(picker, nullptr, 0, 0, designed.cx + grow.cx, designed.cy + grow.cy,
                 SWP_NOMOVE | SWP_NOZORDER);
    test::pump();
    RECT client, tab;
    GetClientRect(picker, &client);
    MapWindowPoints(picker, nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowRect(rt::control_handle(kPicker, "选择夹1"), &tab);
    RECT seen;  // what of the window the tab control shows
    ASSERT_TRUE(IntersectRect(&seen, &tab, &client));
    for (int page : {0, 1}) {
      const char* list = page == 0 ? "超级列表框1" : "超级列表框2";
      SCOPED_TRACE(list);
      rt::set_selected(kPicker, "选择夹1", page);
      test::pump();
      HWND h = rt::control_handle(kPicker, list);
      ASSERT_TRUE(IsWindowVisible(h));
      RECT r, whole;
      GetWindowRect(h, &r);
      UnionRect(&whole, &seen, &r);
      EXPECT_TRUE(EqualRect(&whole, &seen))
          << "the list is cut off at " << r.right << ", " << r.bottom << "; the tab control shows up to "
          << seen.right << ", " << seen.bottom;
      SCROLLBARINFO bar{};
      bar.cbSize = sizeof(bar);
      ASSERT_TRUE(GetScrollBarInfo(h, OBJID_VSCROLL, &bar));
      EXPECT_FALSE(bar.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) << "no scroll bar";
      UnionRect(&whole, &seen, &bar.rcScrollBar);
      EXPECT_TRUE(EqualRect(&whole, &seen)) << "the scroll bar is cut off";
    }
  }
}

}  // namespace
