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
    std::string text;
    size_t entries;
    size_t unread;  // lines that held something yet no entry
  } cases[] = {
      {"p|x|03-07|x|a|x|1", 1, 0},                           // no final CR LF
      {"p|x|03-07|x|a\r\n", 0, 1},                           // three fields
      {"p|x|d|x|a|x|1\r\n\r\n\r\nq|x|d|x|b|x|2\r\n", 2, 0},  // blank lines between
      {"", 0, 0},
      {"\r\n", 0, 0},
      {"p|x|d|x|a|x|1\nq|x|d|x|b|x|2\nr|x|d|x|c|x|3\n", 3, 0},  // ended as other editors end them
      {"p|x|d|x|a|x|1\rq|x|d|x|b|x|2\r", 2, 0},
      {"p|x|d|x|a|x|1\r\nq|x|d|x|b|x|2\nr|x|d|x|c|x|3\r", 3, 0},
      {"p|x|d|x|a|x|1\r\ndamaged\r\n  \r\n", 1, 2},
      {std::string("\xFF\xFEp\0|\0x\0|\0d\0|\0x\0|\0a\0|\0x\0|\0001\0\r\0\n\0", 32), 0, 3},  // UTF-16
  };
  for (const auto& c : cases) {
    BillEntries e;
    EXPECT_EQ(maker::parse_entries(c.text, e), c.unread) << c.text;
    EXPECT_EQ(e.size(), c.entries) << c.text;
  }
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
