#include "base/text.h"

#include <gtest/gtest.h>

using namespace base;

TEST(TextHelpers, NullCountsAsEmpty) {
  EXPECT_EQ(textLength(nullptr), 0);
  EXPECT_EQ(textLength("交易"), 4);
  const Text joined = textJoin({"", nullptr, ""});
  EXPECT_TRUE(joined.empty());
  EXPECT_EQ(joined.c_str()[0], '\0');
  EXPECT_EQ(textJoin({"a", nullptr, "交易"}), "a交易");
  EXPECT_EQ(textCompare(nullptr, ""), 0);
  EXPECT_EQ(textCompare("", "a"), -1);
  EXPECT_EQ(textCompare("b", "a"), 1);
  // GBK bytes are compared unsigned, so a Chinese text sorts after ASCII.
  EXPECT_EQ(textCompare("交", "z"), 1);
}

TEST(TextHelpers, FloatToInt64TruncatesTowardZero) {
  EXPECT_EQ(floatToInt64(-2.7), -2);
  EXPECT_EQ(floatToInt64(2.7), 2);
  EXPECT_EQ(floatToInt64(-0.5), 0);
  EXPECT_EQ(floatToInt64(1e12 + 0.9), 1000000000000LL);
}

TEST(TextHelpers, ArrayCounts) {
  std::vector<int> three{1, 2, 3};
  EXPECT_EQ(arrayCount(three), 3);
  EXPECT_EQ(arrayCountOrZero<int>(nullptr), 0);
  EXPECT_EQ(zeroScratch(4), std::vector<uint32_t>(4, 0));
}

TEST(ByteText, CutsByBytes) {
  const Text t = "交易ab";  // 4 bytes of GBK, then two ASCII
  EXPECT_EQ(len(t), 6);
  EXPECT_EQ(left(t, 2), "交");
  EXPECT_EQ(left(t, 3).size(), 3u);  // cuts the second character in half
  EXPECT_EQ(right(t, 2), "ab");
  EXPECT_EQ(right(t, 99), t);
  EXPECT_EQ(mid(t, 3, 2), "易");
  EXPECT_EQ(mid(t, 6, 5), "b");
  EXPECT_EQ(mid(t, 7, 1), "");
  EXPECT_EQ(mid(t, 0, 1), "");
  EXPECT_LT(byteCode(t, 1), 0);  // a lead byte is negative
  EXPECT_EQ(byteCode(t, 5), 'a');
  EXPECT_EQ(byteCode(t, 9), 0);
}

TEST(ByteText, Split) {
  EXPECT_EQ(split("a|x|b|x|", "|x|"), (std::vector<Text>{"a", "b", ""}));
  EXPECT_TRUE(split("", ",").empty());
  EXPECT_EQ(split("交,易", ","), (std::vector<Text>{"交", "易"}));
  EXPECT_EQ(replaceAll("a-b-c", "-", "+-"), "a+-b+-c");
}

TEST(ByteText, LeftCharactersNeverCutsACharacter) {
  const struct {
    const char* text;
    size_t count;
    const char* left;
  } cases[] = {{"交易ab", 1, "交"}, {"交易ab", 3, "交易a"}, {"a交", 2, "a交"}, {"ab", 9, "ab"},
               {"交", 0, ""},       {"a\xB0", 2, "a\xB0"}};  // a lead byte without its trail counts as one
  for (const auto& c : cases) EXPECT_EQ(leftCharacters(c.text, c.count), c.left) << c.text << " " << c.count;
}

// Code page 936: 0x81 to 0xFE lead a two-byte character; 0x80 (the euro sign) and 0xFF stand alone.
TEST(ByteText, LeadBytesRunFrom0x81To0xFE) {
  const struct {
    const char* text;
    size_t at, size;
  } cases[] = {{"\x80|", 0, 1}, {"\x81\x40", 0, 2},  {"\xFE\xFE", 0, 2}, {"\xFF|", 0, 1},
               {"\x7F|", 0, 1}, {"a\xB0\xA1", 1, 2}, {"a\x80", 1, 1},    {"\xB0", 0, 1}};
  for (const auto& c : cases) EXPECT_EQ(characterSize(c.text, c.at), c.size) << c.text << " at " << c.at;
  // A cut after a euro sign keeps the byte that follows it.
  EXPECT_EQ(leftCharacters("\x80|\x80交", 2), "\x80|");
  EXPECT_EQ(leftCharacters("\x80|\x80交", 4), "\x80|\x80交");
  EXPECT_EQ(leftCharacters("\x80\x80\x80", 2), "\x80\x80");
}

TEST(ByteText, LinesEndAtCrLfOrLfOrCr) {
  const struct {
    const char* text;
    std::vector<Text> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\nc", {"a", "b", "c"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {"交\n易", {"交", "易"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
}

TEST(Numbers, ToIntGivesZeroForNonNumbers) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"12", 12}, {" -7", -7}, {"3.9", 3}, {"98%", 98}, {"abc", 0}, {"", 0}, {"是", 0}, {"1e99", 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(toInt(c.text), c.value) << c.text;
  EXPECT_EQ(toText(int64_t{-42}), "-42");
  EXPECT_EQ(toText(0.5), "0.5");
  EXPECT_EQ(toText(3000.0), "3000");
  EXPECT_EQ(rgb(1, 2, 3), 0x030201u);
  EXPECT_EQ(remainder(-7, 3), -1);
  EXPECT_EQ(remainder(7, 0), 0);
}
