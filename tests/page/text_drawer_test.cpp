#include "maker/page/text_drawer.h"

#include <gtest/gtest.h>

#include "drawing/second/font_family.h"
#include "maker/page/glyph_cover.h"
#include "maker/page/page_files.h"
#include "maker/page/page_resources.h"
#include "maker/page/status_fonts.h"
#include "page_env.h"

namespace {

using page::Text;

struct TextDrawer : testing::Test {
  page::Gp2Font font;
  page::Gp2SolidBrush brush;
  page::Gp2Graphics canvas;
  void SetUp() override {
    font.Create(page::row_font_title, 44, 0, 0);
    brush.Create(0xFF464646);
    canvas.CreateCanvas(800, 100);
    page::fill_canvas(canvas, 0xFFFFFFFF);
  }
  int32_t draw(const Text& text) { return page::draw_rich_text(canvas, font, brush, 10, 10, -14, text); }
  int32_t width_of_chars(const Text& text) {
    int32_t sum = 0;
    for (const Text& c : page::split_characters(text)) sum += page::text_width(c, font, -14);
    return sum;
  }
  // Pixels in the columns [from, to) that are neither white nor the text's grey.
  int coloured(int32_t from, int32_t to) {
    const page::CanvasPixels p = page::canvas_pixels(canvas);
    int n = 0;
    for (int32_t y = 0; y < p.height; ++y)
      for (int32_t x = from; x < to; ++x) {
        const uint32_t c = pagetest::rgb(p, x, y);
        const int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
        n += std::max({r, g, b}) - std::min({r, g, b}) > 40;
      }
    return n;
  }
};

TEST_F(TextDrawer, SpacingNarrowsEveryCharacterButASpace) {
  EXPECT_GT(page::text_width(" ", font, 0), 0);
  EXPECT_EQ(page::text_width(" ", font, -14), page::text_width(" ", font, 0));
  EXPECT_EQ(page::text_width("a", font, -14), page::text_width("a", font, 0) - 14);
  EXPECT_EQ(page::text_width("李明", font, -14),
            page::text_width("李", font, -14) + page::text_width("明", font, -14));
  EXPECT_EQ(page::text_width("　", font, -14), page::text_width(" ", font, 0));  // narrowed to a space
  EXPECT_EQ(page::text_width("Ａ", font, -14), page::text_width("A", font, -14));
  EXPECT_EQ(page::text_width("", font, -14), 0);
  EXPECT_EQ(page::text_width("5%", font, -14),
            page::text_width("5", font, -14) + page::text_width("%", font, -14));
  EXPECT_GT(page::text_height("高", font, 0), 44);
  EXPECT_EQ(page::text_height("高", font, 0), page::text_height("高", font, 1));
  EXPECT_NEAR(page::text_height("高", font, 2), 2 * page::text_height("高", font, 1), 1);
}

TEST_F(TextDrawer, AdvanceIsTheSumOfTheCharacters) {
  EXPECT_EQ(draw("李明-转账"), width_of_chars("李明-转账"));
  EXPECT_EQ(draw(""), 0);
}

TEST_F(TextDrawer, EmojiCodesBecomePictures) {
  const int32_t line = page::text_height("高", font, 0);
  const int32_t ab = width_of_chars("ab");
  EXPECT_EQ(draw("ab/e001c"), ab + line + width_of_chars("c"));  // a 64 x 64 picture as high as the line
  // The picture starts 10 pixels after b; plain text leaves no colour there.
  EXPECT_GT(coloured(10 + ab + 10, 10 + ab + 10 + line), 50);
}

TEST_F(TextDrawer, CodeAtTheEnd) {
  const int32_t line = page::text_height("高", font, 0);
  EXPECT_EQ(draw("ab/q001"), width_of_chars("ab") + line);
  EXPECT_EQ(draw("ab/q01"), width_of_chars("ab/q01"));
}

TEST_F(TextDrawer, MalformedCodesAreText) {
  for (const char* text : {"/e01x", "/x001", "/e", "//e0"})
    EXPECT_EQ(draw(text), width_of_chars(text)) << text;
  EXPECT_EQ(coloured(0, 800), 0);
}

TEST_F(TextDrawer, MissingPictureTakesNoRoom) {
  // emoji_999.png and Expression_0@2x.png do not exist.
  EXPECT_EQ(draw("ab/e999c"), width_of_chars("abc"));
  EXPECT_EQ(draw("/q000"), 0);
  EXPECT_EQ(coloured(0, 800), 0);
}

TEST_F(TextDrawer, DigitsFacesLeaveChineseToThePageFont) {
  const page::PageFont digits = page::page_font(page::row_font_small, 36);
  ASSERT_NE(digits.wide_or_null(), nullptr);
  EXPECT_EQ(page::page_font(page::row_font_title, 36).wide_or_null(), nullptr);
  const page::Gp2Font& wide = digits.wide;
  EXPECT_EQ(page::text_width("昨天 3", digits.font, -11, &wide), page::text_width("昨天", wide, -11) +
                                                                     page::text_width(" ", digits.font, -11) +
                                                                     page::text_width("3", digits.font, -11));
  EXPECT_EQ(page::draw_rich_text(canvas, digits.font, brush, 0, 0, -11, "昨天 3", &wide),
            page::text_width("昨天 3", digits.font, -11, &wide));
}

// One cache shared by two fonts and two spacings, asked twice: each answer is what measuring gives.
TEST_F(TextDrawer, RememberedWidthsMatchMeasured) {
  const page::PageFont digits = page::page_font(page::row_font_small, 36);
  page::CharacterWidths widths;
  for (int round = 0; round < 2; ++round)
    for (const page::Gp2Font* f : {static_cast<const page::Gp2Font*>(&font), &digits.font})
      for (const int32_t spacing : {-14, 0})
        for (const Text text : {"a", " ", "李明", "昨天 3", "Ａ5%/e001"}) {
          const page::Gp2Font* wide = f == &font ? nullptr : digits.wide_or_null();
          EXPECT_EQ(page::text_width(text, *f, spacing, wide, &widths),
                    page::text_width(text, *f, spacing, wide))
              << text << " " << spacing;
          EXPECT_EQ(page::draw_rich_text(canvas, *f, brush, 0, 0, spacing, text, wide, &widths),
                    page::draw_rich_text(canvas, *f, brush, 0, 0, spacing, text, wide));
        }
}

TEST_F(TextDrawer, LineCutToFitEndsInAnEllipsis) {
  const Text text = "李明-转账给朋友的生日礼物";
  const int32_t whole = draw(text), dots = page::text_width("…", font, -14);
  const auto cut = [&](const Text& t, int32_t room) { return page::text_cut_to_fit(t, font, -14, room); };
  EXPECT_EQ(cut(text, whole), text);
  EXPECT_EQ(cut("", 0), "");
  EXPECT_EQ(cut(text, dots - 1), "");
  EXPECT_EQ(cut(text, dots), "…");
  for (const int32_t room : {whole - 1, whole / 2, dots + 30}) {
    const Text shown = cut(text, room);
    ASSERT_GE(shown.size(), 2u) << room;
    const Text kept = shown.substr(0, shown.size() - 2);
    EXPECT_EQ(shown.substr(kept.size()), "…") << room;
    EXPECT_EQ(text.substr(0, kept.size()), kept) << room;
    EXPECT_LE(draw(shown), room) << room;
    // One character more would not have left room for the dots.
    EXPECT_GT(draw(base::leftCharacters(text, page::split_characters(kept).size() + 1) + "…"), room)
        << room;
  }
  // An emoji picture counts to its right edge, 10 pixels past its advance.
  const int32_t with_picture = draw("ab/e001");
  EXPECT_EQ(cut("ab/e001", with_picture + 10), "ab/e001");
  EXPECT_EQ(cut("ab/e001", with_picture + 9), "ab…");
}

TEST_F(TextDrawer, OnlyTheVisiblePartOfALongLine) {
  const int32_t w = page::text_width("W", font, -14);
  const Text many(512 * 1024, 'W');
  // Running off the right: the characters that begin inside the room.
  EXPECT_EQ(page::text_within(many, font, -14, 10 * w), Text(10, 'W'));
  EXPECT_EQ(page::text_within(many, font, -14, 10 * w + 1), Text(11, 'W'));
  EXPECT_EQ(page::text_within("李明", font, -14, 1000), "李明");
  // Ending at the right: the characters that end inside the room.
  const Text amount = "+" + Text(10 * 1024 * 1024, '8') + ".00";
  const Text tail = page::text_tail_within(amount, font, -14, 1188);
  ASSERT_FALSE(tail.empty());
  EXPECT_EQ(amount.substr(amount.size() - tail.size()), tail);
  EXPECT_GE(page::text_width(tail, font, -14), 1188);
  EXPECT_LT(page::text_width(tail.substr(1), font, -14), 1188);
  EXPECT_EQ(page::text_tail_within("-12,345.67", font, -14, 1188), "-12,345.67");
}

// Faces the system has, asked character by character.
TEST(GlyphCover, WhatAFaceHas) {
  struct Case {
    const char* face;
    Text character;
    bool has;
  } cases[] = {{"DejaVu Sans", "A", true},       {"DejaVu Sans", "交", false},
               {"DejaVu Sans", "α", true},       {"Liberation Sans", "交", false},
               {"Noto Sans CJK SC", "交", true}, {"Noto Sans CJK SC", "A", true}};
  int asked = 0;
  for (const Case& c : cases) {
    second::Gp2FontFamily family;
    if (!family.CreateFromName(c.face)) continue;
    page::Gp2Font font;
    font.Create(family, 36, 0, 0);
    EXPECT_EQ(page::font_has_glyph(font, c.character), c.has) << c.face << " " << c.character;
    family.Delete();
    ++asked;
  }
  // The page's digits faces have no Chinese, whether or not the system can tell.
  page::Gp2Font digits;
  digits.Create(page::row_font_small, 36, 0, 0);
  EXPECT_FALSE(page::font_has_glyph(digits, "交"));
  EXPECT_TRUE(page::font_has_glyph(digits, "3"));
  if (!asked) GTEST_SKIP() << "none of the faces is installed";
}

TEST(PictureBytes, EmojiFiles) {
  EXPECT_EQ(page::emoji_picture_bytes("e001"),
            page::read_file_bytes(page::program_dir() + "\\Src\\表情\\emoji\\emoji_1.png"));
  EXPECT_FALSE(page::emoji_picture_bytes("q001").empty());
  EXPECT_TRUE(page::emoji_picture_bytes("e999").empty());
  EXPECT_TRUE(page::emoji_picture_bytes("x001").empty());
}

TEST(PictureBytes, SizesAndFormats) {
  const base::Bytes png = page::emoji_picture_bytes("e001");
  EXPECT_EQ(page::picture_width(png), 64);
  EXPECT_EQ(page::picture_height(png), 64);
  const base::Bytes strip = page::page_resource("BATTERY_NORMAL");
  EXPECT_EQ(page::picture_width(strip), 900);
  EXPECT_EQ(page::picture_height(strip), 31);

  const base::Bytes bmp = page::convert_picture(strip, 0);
  ASSERT_GE(bmp.size(), 26u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(page::picture_width(bmp), 900);  // read from its own header
  const base::Bytes jpeg = page::convert_picture(png, 1);
  ASSERT_GE(jpeg.size(), 2u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  EXPECT_EQ(page::picture_width(page::convert_picture(png, 4)), 64);

  EXPECT_TRUE(page::convert_picture(png, 5).empty());
  EXPECT_EQ(page::picture_width(base::bytesOf("no picture")), 0);
  EXPECT_EQ(page::picture_height({}), 0);
}

}  // namespace
