#include "drawing/second/font_family.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/wide.h"
#include "drawing/second/font.h"
#include "fonts_support.h"

using second::Gp2FontFamily;
using second::PageFontFamily;

namespace {

// A family of the program's own, held by this object alone.
Gp2FontFamily ownFamily(const char* name) {
  Gp2FontFamily family;
  EXPECT_TRUE(family.CreateFromName(name, fonts_test::shippedFonts())) << name;
  return family;
}

}  // namespace

TEST(FontFamily, CopiesOutliveTheOriginal) {
  PageFontFamily page;  // a program-wide family starts empty
  EXPECT_FALSE(page.IsValid());
  {
    auto original = std::make_unique<Gp2FontFamily>(ownFamily("XiHei"));
    page = *original;
    original.reset();
  }
  ASSERT_TRUE(page.IsValid());
  EXPECT_EQ(page.GetFamilyName(), "XiHei");
  second::Gp2Font font;
  EXPECT_TRUE(font.Create(page, 36.0f));
  font.Delete();

  // The families GetFamilies hands out survive the array being replaced.
  std::vector<Gp2FontFamily> families;
  ASSERT_EQ(fonts_test::shippedFonts().GetFamilies(4, families), 4);
  PageFontFamily amount = families[1];
  fonts_test::shippedFonts().GetFamilies(1, families);
  EXPECT_EQ(amount.GetFamilyName(), "XiDigit Bold");
  EXPECT_TRUE(page.Delete());
  EXPECT_FALSE(page.IsValid());
}

TEST(FontFamily, EmptyObject) {
  Gp2FontFamily empty;
  drawing::Family<2>::lastStatus = 7;
  EXPECT_FALSE(empty.Delete());
  EXPECT_EQ(Gp2FontFamily::LastStatus(), 7);
  EXPECT_EQ(empty.GetFamilyName(), "");
  EXPECT_EQ(Gp2FontFamily::LastStatus(), 2);
  EXPECT_EQ(empty.GetFamilyNameW(), base::Bytes(64, 0));
  EXPECT_EQ(empty.GetEmHeight(0), 0);
  EXPECT_EQ(Gp2FontFamily::LastStatus(), 2);
  EXPECT_FALSE(empty.IsStyleAvailable(0));
}

TEST(FontFamily, NamesAndMetrics) {
  Gp2FontFamily family = ownFamily("XiDigit");
  const base::Bytes wide = family.GetFamilyNameW();
  ASSERT_EQ(wide.size(), 64u);
  EXPECT_EQ(base::FromWide(base::widePtr(wide)), "XiDigit");
  EXPECT_TRUE(family.IsStyleAvailable(0));
  const int em = family.GetEmHeight(0);
  EXPECT_GT(em, 0);
  EXPECT_GT(family.GetCellAscent(0), em / 2);
  EXPECT_GT(family.GetCellDescent(0), 0);
  EXPECT_GE(family.GetLineSpacing(0), family.GetCellAscent(0) + family.GetCellDescent(0));
  EXPECT_EQ(Gp2FontFamily::LastStatus(), 0);
  EXPECT_TRUE(family.Delete());
}

TEST(FontFamily, WideNamesNeedNoTerminator) {
  base::Bytes bare = base::ToWide("XiHei");
  bare.resize(bare.size() - 2);  // no terminating zero
  base::Bytes odd = bare;
  odd.push_back(0x41);  // half a unit more
  for (const base::Bytes& given : {bare, odd}) {
    Gp2FontFamily family;
    EXPECT_TRUE(family.CreateFromNameW(given, fonts_test::shippedFonts())) << given.size();
    EXPECT_EQ(family.GetFamilyName(), "XiHei");
  }
}

TEST(FontFamily, CloneIsItsOwn) {
  Gp2FontFamily source = ownFamily("XiDigit Thin");
  Gp2FontFamily clone;
  ASSERT_TRUE(source.Clone(clone));
  ASSERT_TRUE(clone.IsValid());
  EXPECT_EQ(clone.GetFamilyName(), "XiDigit Thin");
  EXPECT_TRUE(source.Delete());
  EXPECT_EQ(clone.GetFamilyName(), "XiDigit Thin");
  EXPECT_TRUE(clone.Delete());
}
