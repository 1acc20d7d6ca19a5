#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <string>
#include <vector>

#include "runtime/drawing_board.h"
#include "runtime/list_control.h"
#include "runtime/picture.h"
#include "runtime/window.h"
#include "support.h"
#include "support/input.h"

namespace {

constexpr const char* kWin = "列表窗口";
std::vector<std::string> seen;
void onRow(rt::Event& e) {
  seen.push_back(std::string(rt::control_name(rt::raising_control())) + ":" + std::to_string(e.item));
}
void onBoard(rt::Event& e) {
  seen.push_back("board:" + std::to_string(e.x) + "," + std::to_string(e.y));
}

const rt::WindowDef& listWindow() {
  static const rt::WindowDef def{
      kWin,
      "列表",
      560,
      420,
      {
          {"超级列表框1",
           rt::Kind::ListControl,
           5,
           5,
           400,
           200,
           nullptr,
           "",
           {},
           {{"头像", 60}, {"日期", 60}, {"内容", 120}, {"金额", 60}},
           {.rightClick = onRow, .doubleClick = onRow}},
          {"画板1", rt::Kind::DrawingBoard, 5, 210, 120, 100, nullptr, "", {}, {}, {.mouseDown = onBoard}},
      },
  };
  return def;
}

class ListBoardTest : public testing::Test {
 protected:
  void SetUp() override {
    seen.clear();
    ASSERT_NE(rt::load_window(listWindow()), nullptr);
  }
  void TearDown() override { rt::close_window(kWin); }
  static HWND list() { return rt::control_handle(kWin, "超级列表框1"); }
};

std::vector<std::string> column(int c) {
  std::vector<std::string> out;
  for (int r = 0; r < rt::list_row_count(kWin, "超级列表框1"); ++r)
    out.push_back(rt::list_cell(kWin, "超级列表框1", r, c));
  return out;
}

TEST_F(ListBoardTest, RowsAndCells) {
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list())), 4);
  EXPECT_EQ(rt::list_add_row(kWin, "超级列表框1", "p1", 0), 0);
  EXPECT_EQ(rt::list_add_row(kWin, "超级列表框1", "p2", 1), 1);
  EXPECT_EQ(rt::list_insert_row(kWin, "超级列表框1", 0, "p0"), 0);
  rt::list_set_cell(kWin, "超级列表框1", 1, 2, "李明-转账");
  EXPECT_EQ(column(0), (std::vector<std::string>{"p0", "p1", "p2"}));
  EXPECT_EQ(column(2), (std::vector<std::string>{"", "李明-转账", ""}));
  EXPECT_EQ(rt::list_cell(kWin, "超级列表框1", 5, 0), "");
  EXPECT_EQ(rt::list_row_image(kWin, "超级列表框1", 2), 1);
  EXPECT_EQ(rt::list_row_image(kWin, "超级列表框1", 0), -1);
  rt::list_set_row_image(kWin, "超级列表框1", 0, 3);
  EXPECT_EQ(rt::list_row_image(kWin, "超级列表框1", 0), 3);

  const std::string longText(1000, 'x');
  rt::list_set_cell(kWin, "超级列表框1", 2, 3, longText);
  EXPECT_EQ(rt::list_cell(kWin, "超级列表框1", 2, 3), longText);

  EXPECT_EQ(rt::selected(kWin, "超级列表框1"), -1);
  rt::set_selected(kWin, "超级列表框1", 2);
  EXPECT_EQ(rt::selected(kWin, "超级列表框1"), 2);
  EXPECT_TRUE(rt::list_delete_row(kWin, "超级列表框1", 0));
  EXPECT_FALSE(rt::list_delete_row(kWin, "超级列表框1", 7));
  EXPECT_EQ(column(0), (std::vector<std::string>{"p1", "p2"}));
  rt::list_clear(kWin, "超级列表框1");
  EXPECT_EQ(rt::list_row_count(kWin, "超级列表框1"), 0);
}

TEST_F(ListBoardTest, ImageListKeepsIndexesInStepWithBadPictures) {
  EXPECT_EQ(rt::list_image_count(kWin, "超级列表框1"), 0);
  EXPECT_EQ(rt::list_add_image(kWin, "超级列表框1", test::solidPng(64, 64, RGB(255, 0, 0))), 0);
  EXPECT_EQ(rt::list_add_image(kWin, "超级列表框1", base::bytesOf("no picture")), 1);
  EXPECT_EQ(rt::list_add_image(kWin, "超级列表框1", test::solidPng(32, 32, RGB(0, 0, 255))), 2);
  EXPECT_EQ(rt::list_image_count(kWin, "超级列表框1"), 3);
  HIMAGELIST images = ListView_GetImageList(list(), LVSIL_SMALL);
  int w = 0, h = 0;
  ImageList_GetIconSize(images, &w, &h);
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 32);
  rt::list_new_images(kWin, "超级列表框1");
  EXPECT_EQ(rt::list_image_count(kWin, "超级列表框1"), 0);
  EXPECT_NE(ListView_GetImageList(list(), LVSIL_SMALL), images);
}

TEST_F(ListBoardTest, DoubleAndRightClickGiveTheRow) {
  rt::list_add_row(kWin, "超级列表框1", "p0");
  rt::list_add_row(kWin, "超级列表框1", "p1");
  test::doubleClick(kWin, "超级列表框1", 1);
  test::rightClick(kWin, "超级列表框1", 1);
  test::rightClick(kWin, "超级列表框1", -1);  // beside the rows
  EXPECT_EQ(seen, (std::vector<std::string>{"超级列表框1:1", "超级列表框1:1", "超级列表框1:-1"}));
}

TEST_F(ListBoardTest, BoardIsAsLargeAsItsControlAndGivesPng) {
  const SIZE s = rt::board_size(kWin, "画板1");
  EXPECT_EQ(s.cx, 120);
  EXPECT_EQ(s.cy, 100);
  const base::Bytes png = rt::board_picture(kWin, "画板1");
  ASSERT_TRUE(test::isPng(png));
  rt::Picture p(png);
  EXPECT_EQ(p.Width(), 120);
  EXPECT_EQ(p.Height(), 100);
}

TEST_F(ListBoardTest, BoardDrawsRectanglesAndPictures) {
  rt::board_draw_rect(kWin, "画板1", 30, 20, 10, 40, RGB(255, 0, 0));  // corners in any order
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 10, 20), RGB(255, 0, 0));
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 30, 40), RGB(255, 0, 0));
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 20, 30), RGB(255, 255, 255));
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 31, 41), RGB(255, 255, 255));

  EXPECT_TRUE(rt::board_draw_picture(kWin, "画板1", test::solidPng(8, 8, RGB(0, 0, 255)), 50, 50));
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 50, 50), RGB(0, 0, 255));
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 57, 57), RGB(0, 0, 255));
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 58, 58), RGB(255, 255, 255));
  EXPECT_FALSE(rt::board_draw_picture(kWin, "画板1", base::bytesOf("junk"), 0, 0));

  // The crop: a part to the top-left corner, then the board cut down to it.
  rt::board_copy(kWin, "画板1", 50, 50, 8, 8, 0, 0);
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 0, 0), RGB(0, 0, 255));
  rt::board_resize(kWin, "画板1", 8, 8);
  const base::Bytes cut = rt::board_picture(kWin, "画板1");
  ASSERT_TRUE(test::isPng(cut));
  rt::Picture p(cut);
  EXPECT_EQ(p.Width(), 8);
  EXPECT_EQ(p.Height(), 8);
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 7, 7), RGB(0, 0, 255));

  rt::Picture part(rt::board_part(kWin, "画板1", 4, 4, 100, 100));  // cut to the board
  EXPECT_EQ(part.Width(), 4);
  EXPECT_TRUE(rt::board_part(kWin, "画板1", 20, 20, 5, 5).empty());

  EXPECT_TRUE(rt::board_draw_picture_stretched(kWin, "画板1", test::solidPng(2, 2, RGB(0, 255, 0))));
  EXPECT_EQ(rt::board_pixel(kWin, "画板1", 4, 4), RGB(0, 255, 0));
}

TEST_F(ListBoardTest, BoardMouseReachesItsHandler) {
  test::drag(kWin, "画板1", {12, 34}, {40, 50});
  EXPECT_EQ(seen, std::vector<std::string>{"board:12,34"});
}

TEST(Picture, HandleOfPictureBytes) {
  rt::Picture p(test::solidPng(5, 3, RGB(1, 2, 3)));
  ASSERT_NE(p.Handle(), nullptr);
  BITMAP info{};
  ASSERT_TRUE(GetObjectA(p.Handle(), sizeof(info), &info));
  EXPECT_EQ(info.bmWidth, 5);
  EXPECT_EQ(info.bmHeight, 3);
  EXPECT_EQ(info.bmBits, nullptr);  // a device bitmap: other programs can read it from the clipboard
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, p.Handle());
  EXPECT_EQ(GetPixel(dc, 4, 2), RGB(1, 2, 3));
  SelectObject(dc, old);
  DeleteDC(dc);
  HBITMAP given = p.Detach();
  EXPECT_EQ(p.Handle(), nullptr);
  DeleteObject(given);
  for (const base::Bytes& bad : {base::Bytes{}, base::bytesOf("\x89PNG broken")}) {
    rt::Picture none(bad);
    EXPECT_EQ(none.Handle(), nullptr);
    EXPECT_EQ(none.Width(), 0);
  }
}

}  // namespace
