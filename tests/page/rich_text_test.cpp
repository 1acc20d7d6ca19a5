#include "maker/page/rich_text.h"

#include <gtest/gtest.h>

namespace {

using Chars = std::vector<page::Text>;

TEST(SplitCharacters, KeepsTheEightFullWidthMarks) {
  EXPECT_EQ(page::split_characters("，。；：？！（）"),
            (Chars{"，", "。", "；", "：", "？", "！", "（", "）"}));
}

TEST(SplitCharacters, NarrowsOtherFullWidthForms) {
  EXPECT_EQ(page::split_characters("Ａ李１"), (Chars{"A", "李", "1"}));
  EXPECT_EQ(page::split_characters("ｅ　＄～"), (Chars{"e", " ", "$", "~"}));
  // The yen sign and the macron have no ASCII form.
  EXPECT_EQ(page::split_characters("￥￣"), (Chars{"￥", "￣"}));
}

TEST(SplitCharacters, WalksWholeCharacters) {
  // "乥" was the comma's placeholder glyph; it is a character of its own and stays one.
  EXPECT_EQ(page::split_characters("a乥b"), (Chars{"a", "乥", "b"}));
  // A trail byte that looks like the lead of a mark does not join the next character.
  EXPECT_EQ(page::split_characters("\x81\xA3\xAC"), (Chars{"\x81\xA3", "\xAC"}));
  // A lead byte at the very end stands alone.
  EXPECT_EQ(page::split_characters("ab\xB0"), (Chars{"a", "b", "\xB0"}));
  EXPECT_TRUE(page::split_characters("").empty());
}

std::string describe(const std::vector<page::RichPiece>& pieces) {
  std::string out;
  for (const auto& p : pieces) out += p.picture ? "[" + p.text + "]" : p.text;
  return out;
}

TEST(RichText, EmojiCodes) {
  const struct {
    const char* text;
    const char* pieces;
  } cases[] = {
      {"ab/e001c", "ab[e001]c"}, {"ab/q001", "ab[q001]"},  // a code at the very end
      {"ab/q01", "ab/q01"},                                // too short
      {"/e01x", "/e01x"},        {"/x001", "/x001"},          {"/E001", "/E001"}, {"/e0011", "[e001]1"},
      {"//e123/", "/[e123]/"},   {"ｘ／ｅ００２", "x[e002]"},  // full-width forms are narrowed first
      {"/e00一", "/e00一"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(page::parse_rich_text(c.text)), c.pieces) << c.text;
}

TEST(RichText, EmojiFiles) {
  EXPECT_EQ(page::emoji_file_name("q012"), "Src\\表情\\qq\\Expression_12@2x.png");
  EXPECT_EQ(page::emoji_file_name("e001"), "Src\\表情\\emoji\\emoji_1.png");
  EXPECT_EQ(page::emoji_file_name("e470"), "Src\\表情\\emoji\\emoji_470.png");
  EXPECT_EQ(page::emoji_file_name("x001"), "");
  EXPECT_EQ(page::emoji_file_name(""), "");
}

TEST(RichText, Colours) {
  EXPECT_EQ(static_cast<uint32_t>(page::to_argb(0x00332211)), 0xFF112233u);
  EXPECT_EQ(static_cast<uint32_t>(page::to_argb(base::rgb(0x46, 0x46, 0x46))), 0xFF464646u);
  EXPECT_EQ(static_cast<uint32_t>(page::to_argb(0x00332211, 0x80)), 0x80112233u);
  const gp::RectF r = page::make_rect(1, 2.5f, 0, 0);
  EXPECT_EQ(r.X, 1.0f);
  EXPECT_EQ(r.Y, 2.5f);
  EXPECT_EQ(r.Width, 0.0f);
}

}  // namespace
