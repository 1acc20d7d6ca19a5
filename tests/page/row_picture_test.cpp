// A composed row as a user sees it: where each element's ink lies and which colour it has, measured with a
// few pixels of tolerance so that font rendering may differ but a moved, swapped or recoloured element shows.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/second/font_family.h"
#include "maker/page/page_composer.h"
#include "maker/page/page_files.h"
#include "page_env.h"

namespace {

using pagetest::Box;
using pagetest::colour_distance;
using pagetest::differs_from;
using pagetest::dominant_colour;
using pagetest::ink_box;

constexpr int kPlace = 3;   // pixels an edge may move with the font rendering
constexpr int kColour = 8;  // per channel

const Box kAmountArea = {900, 0, 1241, 100};  // with a short upper line
const Box kLabelArea = {1000, 100, 1241, 190};

std::vector<uint32_t> pixels_of(const page::CanvasPixels& p, Box area) {
  std::vector<uint32_t> out;
  for (int32_t y = area.top; y <= area.bottom; ++y)
    for (int32_t x = area.left; x <= area.right; ++x) out.push_back(pagetest::rgb(p, x, y));
  return out;
}

void expect_box(Box got, Box want, const char* what) {
  EXPECT_NEAR(got.left, want.left, kPlace) << what;
  EXPECT_NEAR(got.top, want.top, kPlace) << what;
  EXPECT_NEAR(got.right, want.right, kPlace) << what;
  EXPECT_NEAR(got.bottom, want.bottom, kPlace) << what;
}

struct RowPicture : testing::Test {
  page::PageComposer composer;
  const pagetest::IsInk ink = differs_from(0xFFFFFF);
  void SetUp() override {
    composer.begin_head();
    composer.set_font_family("");
  }
  void TearDown() override { composer.set_font_family(""); }
  // The first row of a list of one; valid until the next row is composed.
  page::CanvasPixels row(const base::Text& upper, const base::Text& amount = "200") {
    int32_t height = 0;
    composer.make_content_picture(
        {{page::program_dir() + "\\Src\\FaceImg\\face (1).jpg", "03-07", upper, amount, ""}}, height);
    return page::canvas_pixels(composer.content());
  }
};

TEST_F(RowPicture, EveryElementInItsPlaceAndColour) {
  const page::CanvasPixels p = row("李明-转账");
  struct Element {
    const char* name;
    Box area;      // searched for ink
    Box expected;  // where its ink lies
    uint32_t colour;
  };
  const Element elements[] = {
      {"avatar", {0, 0, 175, 190}, {38, 36, 156, 154}, 0},
      {"upper line", {175, 0, 900, 100}, {197, 53, 383, 93}, 0x464646},
      {"lower line", {175, 100, 900, 190}, {196, 120, 286, 145}, 0x999999},
      {"amount", {900, 0, 1241, 100}, {1052, 57, 1191, 86}, 0x3C3C3C},
      {"status label", {900, 100, 1241, 190}, {1054, 117, 1202, 152}, 0x999999},
      {"separator", {0, 191, 1241, 196}, {196, 193, 1241, 193}, 0xCCCCCC},
  };
  for (const Element& e : elements) {
    expect_box(ink_box(p, e.area, ink), e.expected, e.name);
    if (e.colour) {
      EXPECT_LE(colour_distance(dominant_colour(p, e.area, ink), e.colour), kColour) << e.name;
    }
  }
  // The mask rounds the avatar's corners.
  EXPECT_EQ(pagetest::rgb(p, 38, 36), 0xFFFFFFu);
  EXPECT_EQ(pagetest::rgb(p, 156, 154), 0xFFFFFFu);
}

// Too long for the row, or far too long: the upper line stops short of the amount and ends in "…", and the
// amount is drawn as with a short line.
TEST_F(RowPicture, LongUpperLineEndsBeforeTheAmount) {
  const base::Text amount = "-12345.67";
  const Box amount_box = ink_box(row("李明-转账", amount), kAmountArea, ink);
  const Box amount_area = {amount_box.left - 20, 0, 1241, 100};
  const std::vector<uint32_t> amount_pixels = pixels_of(row("李明-转账", amount), amount_area);
  base::Text huge;
  for (int i = 0; i < 512 * 1024 / 8; ++i) huge += "李明-转账收款W";
  const base::Text faces = "张伟-红包/e012/e012/e012/e012/e012/e012/e012/e012/e012/e012/e012/e012/e012/e012";
  const base::Text forty = "李明-转账给朋友的生日礼物和聚餐费用分摊一下谢谢你啦周末一起去爬山吧记得带水果";
  for (const base::Text& upper : {forty, faces, huge}) {
    const std::string what = upper.substr(0, 20);
    const page::CanvasPixels p = row(upper, amount);
    EXPECT_EQ(pixels_of(p, amount_area), amount_pixels) << what;
    const Box line = ink_box(p, {175, 0, amount_box.left - 1, 100}, ink);
    // Ends the gap between avatar and texts (31) before the amount; cut where the next character or picture
    // would leave no room for "…".
    EXPECT_LE(line.right, amount_box.left - 31 + kPlace) << what;
    EXPECT_GE(line.right, amount_box.left - 31 - 100) << what;
    // The last three marks are the dots of "…", small and in the lower part of the line.
    const std::vector<Box> marks = pagetest::ink_runs(p, {175, 0, amount_box.left - 1, 100}, ink, 1);
    ASSERT_GE(marks.size(), 4u) << what;
    for (size_t i = marks.size() - 3; i < marks.size(); ++i) {
      EXPECT_LE(marks[i].bottom - marks[i].top, 8) << what;
      EXPECT_GE(marks[i].top, line.top + 12) << what;
    }
  }
}

// A face without Chinese glyphs draws its own Latin letters and digits, and the page's Chinese face for the
// rest: "交易成功" and the Chinese of the upper line look as with the page's faces, not as boxes.
TEST_F(RowPicture, ChosenFaceWithoutChineseFallsBackPerCharacter) {
  const Box chinese_start = {188, 0, 188 + 2 * 30, 100};  // "李明"
  page::CanvasPixels p = row("李明-转账");
  const std::vector<uint32_t> label = pixels_of(p, kLabelArea), start = pixels_of(p, chinese_start),
                              amount = pixels_of(p, kAmountArea);
  int tried = 0;
  for (const char* face : {"DejaVu Sans", "Liberation Sans"}) {
    second::Gp2FontFamily installed;
    if (!installed.CreateFromName(face)) continue;
    installed.Delete();
    ++tried;
    composer.set_font_family(face);
    p = row("李明-转账");
    EXPECT_EQ(pixels_of(p, kLabelArea), label) << face;
    EXPECT_EQ(pixels_of(p, chinese_start), start) << face;
    EXPECT_NE(pixels_of(p, kAmountArea), amount) << face;  // the digits are the face's own
    EXPECT_LE(colour_distance(dominant_colour(p, kLabelArea, ink), 0x999999), kColour) << face;
  }
  if (!tried) GTEST_SKIP() << "no face without Chinese glyphs installed";
}

}  // namespace
