/*
 * Checks text measuring, drawing and character ranges for both families, with strings in GBK and a
 * font loaded from a file. The fixture builds the raw GDI+ font and format, lends them to family
 * objects for the test, and deletes them itself afterwards.
 */
#include <vector>

#include "drawing/core/region.h"
#include "graphics_tests.h"

namespace {

// The page font, loaded straight through GDI+, and a format with two measurable ranges.
template <class F>
struct Text : testing::Test {
  using G = drawing::Graphics<F>;
  gp::GpFontCollection* collection = nullptr;
  gp::GpFontFamily* family = nullptr;
  drawing::Object<F> font, format;

  void SetUp() override {
    gpf::GdipNewPrivateFontCollection(&collection);
    gpf::GdipPrivateAddFontFile(collection, L"Src\\fonts\\XiHei.ttf");
    INT found = 0;
    gpf::GdipGetFontCollectionFamilyList(collection, 1, &family, &found);
    // The calls above go unchecked, since a failure in them ends here with no family found.
    // GoogleTest skips the test body but still calls TearDown.
    if (found != 1) GTEST_SKIP() << "the page font did not load";
    gp::GpFont* f = nullptr;
    gpf::GdipCreateFont(family, 20.0f, gp::FontStyleRegular, gp::UnitPixel, &f);
    font.SetNativeHandle(f);
    gp::GpStringFormat* sf = nullptr;
    gpf::GdipCreateStringFormat(0, 0, &sf);
    // Each range is a first character and a length: the first character alone, then the third and
    // fourth.
    const gp::CharacterRange ranges[2] = {{0, 1}, {2, 2}};
    gpf::GdipSetStringFormatMeasurableCharacterRanges(sf, 2, ranges);
    format.SetNativeHandle(sf);
  }
  void TearDown() override {
    gpf::GdipDeleteStringFormat(static_cast<gp::GpStringFormat*>(format.GetNativeHandle()));
    gpf::GdipDeleteFont(static_cast<gp::GpFont*>(font.GetNativeHandle()));
    // The collection goes last, after the font that was made from it.
    gpf::GdipDeletePrivateFontCollection(&collection);
  }
};
TYPED_TEST_SUITE(Text, Families);

}  // namespace

TYPED_TEST(Text, GbkTextIsMeasuredAndDrawn) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(200, 40));
  const gp::RectF layout(0, 0, 200, 40);
  gp::RectF one, four;
  INT fitted = -1, lines = -1;
  ASSERT_TRUE(g.MeasureString("交", &this->font, layout, &this->format, one));
  ASSERT_TRUE(g.MeasureString("交易成功", &this->font, layout, &this->format, four, &fitted, &lines));
  EXPECT_GT(one.Width, 0.0f);
  // Twice rather than four times the width, since GDI+ adds padding to each measured string.
  EXPECT_GT(four.Width, one.Width * 2);
  EXPECT_EQ(fitted, 4);  // characters, not GBK bytes
  EXPECT_EQ(lines, 1);

  TestBrush<TypeParam> black(0xFF000000);
  ASSERT_TRUE(g.DrawString("交易成功", &this->font, layout, &this->format, &black));
  EXPECT_FALSE(allPixels(g, 0u));
  EXPECT_FALSE(g.DrawString("x", nullptr, layout, &this->format, &black));
  EXPECT_EQ(TypeParam::lastStatus, 2);
}

TYPED_TEST(Text, CharacterRangesBecomeRegions) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(200, 40));
  const gp::RectF layout(0, 0, 200, 40);
  std::vector<drawing::Region<TypeParam>> regions;
  ASSERT_EQ(g.MeasureCharacterRanges("交易成功", &this->font, layout, &this->format, regions), 2);
  ASSERT_EQ(regions.size(), 2u);
  const gp::RectF first = regions[0].GetBounds(&g), second = regions[1].GetBounds(&g);
  EXPECT_GT(first.Width, 0.0f);
  EXPECT_GT(second.Width, first.Width);  // two characters against one
  EXPECT_GT(second.X, first.X);

  // GDI+ takes at most 32 ranges, so a count of 33 is refused. The two regions of the call before
  // must be cleared, or a caller could take them for this result.
  EXPECT_EQ(g.MeasureCharacterRanges("交易", &this->font, layout, &this->format, 33, regions), 0);
  EXPECT_EQ(TypeParam::lastStatus, 2);
  EXPECT_TRUE(regions.empty());
  EXPECT_EQ(g.MeasureCharacterRanges("交易", &this->font, layout, &this->format, -1, regions), 0);
}
