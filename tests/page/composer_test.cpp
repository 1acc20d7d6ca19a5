#include <gtest/gtest.h>

#include <algorithm>

#include "maker/page/page_composer.h"
#include "maker/page/page_files.h"
#include "page_env.h"

namespace {

using pagetest::Picture;

maker::BillEntry entry(const char* amount, const base::Text& avatar = "face (1).jpg") {
  return {page::program_dir() + "\\Src\\FaceImg\\" + avatar, "03-07", "李明-转账", amount, ""};
}

struct Composer : testing::Test {
  page::PageComposer composer;
  void SetUp() override {
    composer.begin_head();
    composer.set_font_family("");
  }
  base::Bytes content(const maker::BillEntries& entries, int32_t& height) {
    return composer.make_content_picture(entries, height);
  }
  // Rightmost column in [from_x, 1242) of rows [top, bottom) that is not white.
  int32_t right_edge(int32_t top, int32_t bottom) {
    const page::CanvasPixels p = page::canvas_pixels(composer.content());
    int32_t edge = -1;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = 900; x < p.width; ++x)
        if (pagetest::rgb(p, x, y) != 0xFFFFFF) edge = std::max(edge, x);
    return edge;
  }
};

TEST_F(Composer, ContentHeights) {
  for (const auto& [count, expected] : {std::pair{0, 2016}, {10, 2016}, {11, 2167}}) {
    int32_t height = -1;
    Picture picture(content(maker::BillEntries(count, entry("1")), height));
    EXPECT_EQ(height, expected) << count;
    EXPECT_EQ(picture.width, 1242) << count;
    EXPECT_EQ(picture.height, expected) << count;
    if (count == 10) {
      EXPECT_EQ(picture.rgb(600, 2000), 0xFFFFFFu);  // white below the last row
    }
  }
}

TEST_F(Composer, EmptyListIsWhite) {
  int32_t height = 0;
  Picture picture(content({}, height));
  ASSERT_EQ(picture.height, 2016);
  for (int32_t y = 0; y < 2016; y += 97)
    for (int32_t x = 0; x < 1242; x += 61) ASSERT_EQ(picture.rgb(x, y), 0xFFFFFFu) << x << "," << y;
}

TEST_F(Composer, RowPixels) {
  int32_t height = 0;
  ASSERT_FALSE(content({entry("200")}, height).empty());
  const page::CanvasPixels p = page::canvas_pixels(composer.content());
  using pagetest::rgb;
  // The separator: one grey line at y = 193 from x = 196 to the right edge.
  for (int32_t x : {197, 600, 1241}) EXPECT_EQ(rgb(p, x, 193), 0xCCCCCCu) << x;
  EXPECT_EQ(rgb(p, 194, 193), 0xFFFFFFu);
  EXPECT_EQ(rgb(p, 600, 192), 0xFFFFFFu);
  EXPECT_EQ(rgb(p, 600, 194), 0xFFFFFFu);
  // White background between the texts, and below the row.
  EXPECT_EQ(rgb(p, 700, 100), 0xFFFFFFu);
  EXPECT_EQ(rgb(p, 600, 1000), 0xFFFFFFu);
  // The avatar fills its square; the mask whitens its corners.
  EXPECT_NE(rgb(p, 38 + 60, 36 + 60), 0xFFFFFFu);
  EXPECT_EQ(rgb(p, 38, 36), 0xFFFFFFu);
  EXPECT_EQ(rgb(p, 38 + 118, 36 + 118), 0xFFFFFFu);
  // "交易成功" in grey: its darkest pixel is the label's colour.
  uint32_t darkest = 0xFF;
  for (int32_t y = 107; y < 170; ++y)
    for (int32_t x = 1047; x < 1242; ++x) darkest = std::min(darkest, rgb(p, x, y) & 0xFF);
  EXPECT_NEAR(static_cast<int>(darkest), 0x99, 12);
}

TEST_F(Composer, AmountsEndTogether54PixelsFromTheRight) {
  int32_t height = 0;
  ASSERT_FALSE(content({entry("1"), entry("-12345.67"), entry("+3000.5")}, height).empty());
  const int32_t first = right_edge(42, 100);
  EXPECT_NEAR(first, 1242 - 54, 8);
  EXPECT_NEAR(right_edge(197 + 42, 197 + 100), first, 2);
  EXPECT_NEAR(right_edge(2 * 197 + 42, 2 * 197 + 100), first, 2);
}

TEST_F(Composer, BadRowsStillDraw) {
  // A missing avatar, a file that is no picture, empty texts, a very long text, a code with no picture.
  const base::Text long_text(600, 'W');
  maker::BillEntries entries = {entry("5", "no such file.jpg"),
                                entry("5", "..\\NameList.txt"),
                                {"", "", "", "", ""},
                                {"", long_text, long_text + "/e999", long_text, ""}};
  int32_t height = 0;
  Picture picture(content(entries, height));
  ASSERT_EQ(picture.height, 2016);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(picture.rgb(38 + 60, row * 197 + 36 + 60), 0xFFFFFFu) << row;  // nothing where no avatar is
    EXPECT_EQ(picture.rgb(600, row * 197 + 193), 0xCCCCCCu) << row;
  }
}

TEST_F(Composer, ListTooLongForACanvas) {
  int32_t height = -1;
  EXPECT_TRUE(content(maker::BillEntries(200000), height).empty());  // about 39 million pixels high
  EXPECT_EQ(height, 0);
  // The composer carries on.
  Picture picture(content({entry("1")}, height));
  EXPECT_EQ(picture.height, 2016);
}

TEST_F(Composer, HeadPicture) {
  Picture picture(composer.make_head_picture(page::StatusSettings()));
  EXPECT_EQ(picture.width, 1242);
  EXPECT_EQ(picture.height, 384);
  EXPECT_EQ(picture.rgb(300, 100), 0x3E5272u);  // title bar
  EXPECT_EQ(picture.rgb(5, 200), 0xF2F3F6u);    // first strip
}

}  // namespace
