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

// Writing back only four of them would drop the rest, so such a line is no entry either.
TEST(EntryFile, ALineOfMoreThanFourFieldsIsNoEntry) {
  BillEntries e;
  EXPECT_EQ(maker::parse_entries("p|x|d|x|c|x|5|x|extra\r\np|x|d|x|c|x|5|x|\r\nq|x|d|x|c|x|6\r\n", e), 2u);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].avatar, "q");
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

TEST(EntryFile, AFieldIsStorableOnlyWhenItsLineReadsBackTheSame) {
  const struct {
    maker::BillEntry entry;
    int unstorable;  // the field named, -1 for none
  } cases[] = {
      {{"p", "03-07", "李明-转账", "100", ""}, -1},
      {{"p", "03-07", "", "100", ""}, -1},
      {{"p", "03-07", "x|", "100", ""}, -1},
      {{"p", "03-07", "a|", "|x", ""}, -1},   // the last field may end in "|x"
      {{"p", "03-07", "a|x", "100", ""}, 2},  // would read back as "a" and "x|100"
      {{"p", "03-07", "|x", "100", ""}, 2},
      {{"p", "03-07|x", "a", "100", ""}, 1},
      {{"p|x", "03-07", "a", "100", ""}, 0},
      {{"p", "03-07", "a|x|b", "100", ""}, 2},
      {{"p", "03-07", "a", "1|x|2", ""}, 3},
      {{"p", "03-07", "a\r\nb", "100", ""}, 2},
      {{"p", "03-07", "a", "100\n", ""}, 3},
      {{"p", "03\r07", "a", "100", ""}, 1},
  };
  for (const auto& c : cases) {
    const maker::BillEntry& e = c.entry;
    EXPECT_EQ(maker::unstorable_field(e), c.unstorable)
        << e.avatar << " " << e.date << " " << e.content << " " << e.amount;
    if (c.unstorable >= 0) continue;
    BillEntries back = Parse(maker::format_entries({e}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].content, e.content);
    EXPECT_EQ(back[0].amount, e.amount);
  }
}
