#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/core/encoders.h"
#include "maker/page/page_composer.h"
#include "maker/page/page_resources.h"
#include "maker/page/picture_strip.h"
#include "maker/page/status_fonts.h"
#include "page_env.h"

namespace {

using page::StatusBarPainter;
using page::StatusSettings;

base::Text family_name(second::Gp2FontFamily family) {
  return family.GetFamilyName();
}

TEST(StatusFonts, FourFamiliesInTheOrderAdded) {
  ASSERT_EQ(page::default_font_families.size(), 4u);
  const char* names[] = {"XiDigit", "XiDigit Bold", "XiDigit Thin", "XiHei"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(family_name(page::default_family(i + 1)), names[i]);
  EXPECT_FALSE(page::default_family(5).IsValid());
}

TEST(StatusFonts, SwitchingThePageFont) {
  StatusBarPainter painter;
  painter.set_font_family("");
  EXPECT_EQ(family_name(page::row_font_small), "XiDigit");
  EXPECT_EQ(family_name(page::row_font_amount), "XiDigit Bold");
  EXPECT_EQ(family_name(page::status_font_extra), "XiDigit Thin");
  EXPECT_EQ(family_name(page::row_font_title), "XiHei");

  painter.set_font_family("No Such Face");  // keeps the built-in faces
  EXPECT_EQ(family_name(page::row_font_title), "XiHei");

  // Any installed face will do; these machines and Windows differ in which they have.
  base::Text face;
  for (const char* candidate : {"Tahoma", "Arial", "DejaVu Sans"}) {
    second::Gp2FontFamily installed;
    if (installed.CreateFromName(candidate)) {
      face = candidate;
      installed.Delete();
      break;
    }
  }
  if (face.empty()) GTEST_SKIP() << "no installed face to switch to";
  painter.set_font_family(face);
  EXPECT_EQ(family_name(page::row_font_small), face);
  EXPECT_EQ(family_name(page::row_font_amount), face);
  EXPECT_EQ(family_name(page::row_font_title), face);
  EXPECT_EQ(family_name(page::status_font_extra), "XiDigit");
  painter.set_font_family("");
  EXPECT_EQ(family_name(page::row_font_title), "XiHei");
}

TEST(StatusItems, LeftList) {
  StatusSettings s;
  s.operator_name = base::bytesOf(int32_t{1});
  auto left = StatusBarPainter::left_items(s);
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0].picture, page::page_resource("SIGNAL_4"));
  EXPECT_EQ(left[1].picture, page::page_resource("OPERATOR_1"));
  EXPECT_EQ(left[1].kind, "network");
  EXPECT_EQ(left[2].picture, page::page_resource("NET_3G"));

  s.operator_name = base::bytesOf("中国电信");  // the combo's text names a preset too
  EXPECT_EQ(StatusBarPainter::left_items(s)[1].picture, page::page_resource("OPERATOR_2"));
  s.operator_name = base::bytesOf("我的运营商");
  EXPECT_EQ(StatusBarPainter::left_items(s)[1].picture, base::bytesOf("我的运营商"));

  s.signal = 6;
  s.network = 3;
  left = StatusBarPainter::left_items(s);
  EXPECT_TRUE(left[0].picture.empty());
  EXPECT_TRUE(left[2].picture.empty());
}

TEST(StatusItems, RightListAndBatteryCell) {
  StatusSettings s;  // charging, number shown, all four icons
  auto right = StatusBarPainter::right_items(s);
  ASSERT_EQ(right.size(), 7u);
  EXPECT_EQ(right[0].picture, page::page_resource("CHARGING_MARK"));
  EXPECT_EQ(right[2].kind, "power_nu");
  EXPECT_EQ(right[6].picture, page::page_resource("ICON_360"));

  s.charging = 0;
  s.percentage = 0;
  s.gps = s.alarm = s.lock = s.icon_360 = 0;
  for (const auto& [level, cell] : {std::pair{98, 9}, {100, 10}, {150, 10}, {5, 0}, {0, 0}, {-3, 0}}) {
    s.battery = level;
    right = StatusBarPainter::right_items(s);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].picture, page::stripCellsA[cell].SaveToBytes(drawing::kPngFormat)) << level;
  }
}

// Middle of the white pixels of the clock's band of the bar.
double clock_centre(const base::Text& clock) {
  page::PageComposer composer;
  composer.begin_head();
  composer.set_font_family("");
  StatusSettings s;
  s.clock = clock;
  composer.make_head_picture(s);
  const page::CanvasPixels p = page::canvas_pixels(composer.head());
  int32_t left = p.width, right = -1;
  for (int32_t y = 12; y < 55; ++y)
    for (int32_t x = 430; x < 820; ++x)
      if (pagetest::rgb(p, x, y) == 0xFFFFFF) left = std::min(left, x), right = std::max(right, x);
  return right < 0 ? -1 : (left + right) / 2.0;
}

TEST(StatusBar, ClockStaysCentred) {
  for (const char* clock : {"15:10", "8:08", "23:59:59", "１２：３０"})
    EXPECT_NEAR(clock_centre(clock), 621, 2.5) << clock;
}

}  // namespace
