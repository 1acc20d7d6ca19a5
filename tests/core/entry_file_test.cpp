#include "maker/entry_file.h"

#include <gtest/gtest.h>

using maker::BillEntries;

namespace {
BillEntries Parse(const std::string& text) {
  BillEntries e;
  maker::parse_entries(text, e);
  return e;
}
}  // namespace

TEST(EntryFile, LinesThatLoad) {
  struct Case {
    const char* text;
    size_t entries;
  } cases[] = {
      {"p|x|03-07|x|a|x|1", 1},                    // no final CR LF
      {"p|x|03-07|x|a\r\n", 0},                    // three fields
      {"p|x|d|x|a|x|1\r\n\r\n\r\nq|x|d|x|b|x|2\r\n", 2},  // blank lines between
      {"", 0},
      {"\r\n", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text).size(), c.entries) << c.text;
}

TEST(EntryFile, MoreSeparatorsKeepTheFirstFourFields) {
  auto e = Parse("p|x|d|x|c|x|5|x|extra\r\n");
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].amount, "5");
  EXPECT_EQ(e[0].content, "c");
}

TEST(EntryFile, SavesTheExactBytes) {
  BillEntries e{{"p1", "03-07", "李明-转账", "200", ""}, {"p2", "03-08", "x", "5", ""}};
  EXPECT_EQ(maker::format_entries(e), "p1|x|03-07|x|李明-转账|x|200\r\np2|x|03-08|x|x|x|5\r\n");
  EXPECT_EQ(maker::format_entries({}), "");
}

TEST(EntryFile, FiveThousandLinesRoundTripByteForByte) {
  std::string text;
  for (int i = 0; i < 5000; ++i)
    text += "C:\\a\\face (" + std::to_string(i % 100) + ").jpg|x|03-07|x|周子涵-转账|x|" + std::to_string(i) + "\r\n";
  auto e = Parse(text);
  EXPECT_EQ(e.size(), 5000u);
  EXPECT_EQ(maker::format_entries(e), text);
}

TEST(EntryFile, FieldsThatWouldSplitAreNotStorable) {
  EXPECT_TRUE(maker::storable_field("李明-转账"));
  EXPECT_TRUE(maker::storable_field("a|x"));
  EXPECT_FALSE(maker::storable_field("a|x|b"));
  EXPECT_FALSE(maker::storable_field("a\r\nb"));
  EXPECT_FALSE(maker::storable_field("a\nb"));
}
