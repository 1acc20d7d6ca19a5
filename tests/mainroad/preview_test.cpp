// The preview as a window onto the screen that is saved: for a list of any length, what the scroll bar shows
// under the head is what 保存 and 复制截图 make, row for row, and the bar moves as a user expects.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/pixels.h"
#include "main_window_fixture.h"
#include "maker/page/canvas_pixels.h"
#include "maker/page/page_composer.h"
#include "maker/save_copy.h"
#include "support/input.h"
#include "support/pictures.h"

using namespace mainroad;

namespace {

constexpr const char* kBar = "纵向滚动条1";
constexpr int kRow = 197, kHead = 384, kPage = 2208, kBelow = kPage - kHead;

// What a list's rows look like, drawn by a composer of the test's own: rows [first, first + count) of the
// list as a content picture, top row first, 0xRRGGBB.
struct Rows {
  int height = 0;
  std::vector<uint32_t> rgb;
  uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * 1242 + x]; }
};

Rows drawnRows(size_t first, size_t count) {
  const maker::BillEntries& all = maker::state().billEntries;
  const maker::BillEntries part(all.begin() + first, all.begin() + first + count);
  static page::PageComposer composer;
  int32_t height = 0;
  EXPECT_FALSE(composer.make_content_picture(part, height).empty());
  const page::CanvasPixels p = page::canvas_pixels(composer.content());
  Rows rows;
  rows.height = p.height;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < 1242; ++x) rows.rgb.push_back(p.at(x, y) & 0xFFFFFF);
  return rows;
}

test::Decoded savedScreen() {
  test::Decoded screen;
  EXPECT_TRUE(test::decode(maker::compose_screen(), screen));
  EXPECT_EQ(screen.w, 1242);
  EXPECT_EQ(screen.h, kPage);
  return screen;
}

// Screen rows [top, bottom) against rows of `rows` from `from` on: the number of pixels that differ.
int differing(const test::Decoded& screen, int top, int bottom, const Rows& rows, int from) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < 1242; ++x) count += (screen.at(x, y) & 0xFFFFFF) != rows.at(x, from + y - top);
  return count;
}

// Where the saved screen shows a short list's content: the offset at which the rows under the head are, pixel
// for pixel, those of the whole list; -1 when there is none (a row cut, moved or missing).
int shownOffset(const test::Decoded& screen) {
  const size_t n = maker::state().billEntries.size();
  const Rows all = drawnRows(0, n);  // at least 2016 high: white below a short list
  for (int offset = 0; offset + kBelow <= all.height; ++offset) {
    bool same = true;
    for (int y = kHead; y < kPage && same; y += 7)
      same = (screen.at(621, y) & 0xFFFFFF) == all.at(621, offset + y - kHead);
    if (same && differing(screen, kHead, kPage, all, offset) == 0) return offset;
  }
  return -1;
}

int position() {
  return rt::scroll_position(W, kBar);
}

// Clicks a part of the bar until it stops moving (at most `most` clicks).
void clickUntilStill(test::BarPart part, int most = 100) {
  for (int i = 0, before = -1; i < most && position() != before; ++i) {
    before = position();
    test::clickScrollBar(W, kBar, part);
  }
}

using PreviewTest = MainWindowTest;

}  // namespace

TEST_F(PreviewTest, ContentBoxIsTheScreenBelowTheHead) {
  open();
  const RECT frame = rt::geometry(W, "外形框3"), head = rt::geometry(W, "图片框_头"),
             content = rt::geometry(W, "图片框_内容"), bar = rt::geometry(W, kBar);
  const float scale = maker::state().previewScale;
  EXPECT_FLOAT_EQ(scale, (frame.bottom - frame.top) / 2208.0f);
  EXPECT_EQ(head.bottom, static_cast<int>(kHead * scale));
  EXPECT_EQ(head.right, bar.left);
  EXPECT_LE(bar.bottom, frame.bottom - frame.top) << "the scroll bar's arrow must stay inside the frame";
  EXPECT_EQ(content.top, head.bottom);
  EXPECT_EQ(content.bottom, frame.bottom - frame.top);
  EXPECT_EQ(content.right, head.right);
}

TEST_F(PreviewTest, ListThatFitsTheScreenDoesNotScroll) {
  for (int rows : {0, 5, 9}) {
    SCOPED_TRACE(rows);
    fillList(rows);
    open();
    EXPECT_EQ(rt::scroll_max(W, kBar), 0);
    test::clickScrollBar(W, kBar, test::BarPart::DownArrow);
    test::wheelOver(W, "图片框_内容", "编辑框_内容", -1);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(shownOffset(savedScreen()), 0) << "the first row is not right under the head";
    close();
  }
}

TEST_F(PreviewTest, EndOfTheBarShowsTheLastRowWholeAtTheBottomOfTheScreen) {
  for (int rows : {10, 13}) {
    SCOPED_TRACE(rows);
    fillList(rows);
    open();
    clickUntilStill(test::BarPart::DownArrow);
    EXPECT_EQ(position(), rt::scroll_max(W, kBar));
    // Every pixel of the screen painted, and the last row's bottom on the screen's.
    EXPECT_EQ(shownOffset(savedScreen()), rows * kRow - kBelow);
    close();
  }
}

TEST_F(PreviewTest, ArrowMovesARowTheTrackAScreenAndTheWheelThreeRows) {
  fillList(40);
  open();
  struct Step {
    const char* what;
    void (*act)();
    int offset;  // where the content is then, in page pixels
  } steps[] = {
      {"down arrow", [] { test::clickScrollBar(W, kBar, test::BarPart::DownArrow); }, kRow},
      {"down arrow", [] { test::clickScrollBar(W, kBar, test::BarPart::DownArrow); }, 2 * kRow},
      {"track below", [] { test::clickScrollBar(W, kBar, test::BarPart::TrackBelow); }, 2 * kRow + kBelow},
      {"up arrow", [] { test::clickScrollBar(W, kBar, test::BarPart::UpArrow); }, kRow + kBelow},
      {"wheel towards the user", [] { test::wheelOver(W, "图片框_内容", "编辑框_内容", -1); },
       4 * kRow + kBelow},
      {"wheel away", [] { test::wheelOver(W, "图片框_头", "编辑框_金额", 1); }, kRow + kBelow},
      {"track above", [] { test::clickScrollBar(W, kBar, test::BarPart::TrackAbove); }, kRow},
  };
  const Rows all = drawnRows(0, 40);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    const int offset = static_cast<int>(position() / maker::state().previewScale);
    // The bar counts preview pixels: a row starts within one of the screen's top.
    EXPECT_NEAR(offset, s.offset, 4);
    EXPECT_EQ(differing(savedScreen(), kHead, kPage, all, offset), 0)
        << "the screen is not the rows at " << offset;
  }
}

TEST_F(PreviewTest, PreviewShowsTheSavedScreenShrunk) {
  fillList(20);
  open();
  test::clickScrollBar(W, kBar, test::BarPart::DownArrow);
  test::pump();
  RECT box;
  GetWindowRect(rt::control_handle(W, "图片框_内容"), &box);
  test::Decoded shown;
  ASSERT_TRUE(test::grabScreen(box, shown));
  // The saved screen's rows under the head, averaged down to the box.
  const test::Decoded screen = savedScreen();
  std::vector<uint32_t> content(screen.pixels.begin() + kHead * 1242, screen.pixels.end());
  for (uint32_t& p : content) p |= 0xFF000000u;
  std::vector<uint32_t> expected(static_cast<size_t>(shown.w) * shown.h);
  ASSERT_TRUE(base::shrink_pixels({reinterpret_cast<const uint8_t*>(content.data()), 1242 * 4, 1242, kBelow},
                                  shown.w, shown.h, reinterpret_cast<uint8_t*>(expected.data()),
                                  shown.w * 4));
  int off = 0;
  for (size_t i = 0; i < expected.size(); ++i)
    off += (expected[i] & 0xFFFFFF) != (shown.pixels[i] & 0xFFFFFF);
  EXPECT_EQ(off, 0) << "of " << expected.size() << " preview pixels";
}

TEST_F(PreviewTest, AfterDeletingAllAtTheEndNewRowsAreUnderTheHead) {
  rt::set_dialog_answerer(
      [](const base::Text&, const base::Text&, const base::Text&) { return rt::DialogAnswer{}; });
  fillList(13);
  open();
  test::press(W, kBar, VK_END);
  ASSERT_GT(position(), 100);
  rt::set_menu_answerer([](const rt::MenuDef& menu) {
    for (size_t i = 0; i < menu.items.size(); ++i)
      if (base::Text(menu.items[i].caption) == "全部删除") return static_cast<int>(i);
    return -1;
  });
  test::rightClick(W, "超级列表框1", 0);
  rt::set_menu_answerer({});
  ASSERT_TRUE(maker::state().billEntries.empty());
  for (const char* amount : {"12", "34"}) {
    rt::set_text(W, "编辑框_日期", "03-07");
    rt::set_text(W, "编辑框_内容", "王芳-收款");
    rt::set_text(W, "编辑框_金额", amount);
    test::click(W, "按钮6");
  }
  ASSERT_EQ(maker::state().billEntries.size(), 2u);
  EXPECT_EQ(position(), 0);
  EXPECT_EQ(shownOffset(savedScreen()), 0) << "the new rows are not right under the head";
}

TEST_F(PreviewTest, ListLongerThanAWindowCanBeTallIsShownToItsLastRow) {
  // 2,500 rows are 492,500 page pixels: at a quarter, far taller than the 32,767 pixels of a window.
  std::vector<base::Text> told;
  rt::set_dialog_answerer([&](const base::Text& text, const base::Text&, const base::Text&) {
    told.push_back(text);
    return rt::DialogAnswer{};
  });
  fillList(2500);
  open();
  EXPECT_TRUE(told.empty()) << told.front();
  test::press(W, kBar, VK_END);
  const int offset = static_cast<int>(position() / maker::state().previewScale);
  EXPECT_NEAR(offset, 2500 * kRow - kBelow, 3);
  // The last ten rows end on the screen's bottom at the row pitch.
  const test::Decoded screen = savedScreen();
  EXPECT_EQ(differing(screen, kPage - 9 * kRow, kPage, drawnRows(2491, 9), 0), 0);
  // A step back shows the row before, whole, under the head.
  test::clickScrollBar(W, kBar, test::BarPart::TrackAbove);
  const int back = static_cast<int>(position() / maker::state().previewScale);
  EXPECT_NEAR(back, offset - kBelow, 4);
  const int row = back / kRow + 1;  // the first row whose top is on the screen
  EXPECT_EQ(differing(savedScreen(), kHead + row * kRow - back, kHead + row * kRow - back + kRow,
                      drawnRows(row, 1), 0),
            0);
}

namespace {
base::Bytes facePng(uint32_t rgb) {
  const std::vector<uint32_t> pixels(240 * 240, rgb);
  return test::pngOfPixels(pixels.data(), 240, 240);
}
}  // namespace

TEST_F(PreviewTest, AvatarChangedOnDiskIsDrawnAnewAtTheNextRefresh) {
  // Each avatar file is read once a drawing: the rows sharing it show one reading, the next refresh another.
  const base::Text face = rt::program_dir() + "\\changing.png";
  ASSERT_TRUE(rt::write_file(face, facePng(0xFF0000)));
  fillList(3);
  for (maker::BillEntry& e : maker::state().billEntries) e.avatar = face;
  open();
  const int x = 38 + 60, y = kHead + 36 + 60;  // the middle of the first avatar
  EXPECT_EQ(savedScreen().at(x, y + 2 * kRow) & 0xFFFFFF, 0xFF0000u);
  ASSERT_TRUE(rt::write_file(face, facePng(0x0000FF)));
  test::click(W, "按钮_生成");
  const test::Decoded screen = savedScreen();
  for (int row = 0; row < 3; ++row) EXPECT_EQ(screen.at(x, y + row * kRow) & 0xFFFFFF, 0x0000FFu) << row;
  DeleteFileA(face.c_str());
}
