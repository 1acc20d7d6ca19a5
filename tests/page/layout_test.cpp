#include <gtest/gtest.h>

#include "maker/page/page_layout.h"

namespace {

TEST(PageLayout, FormatAmount) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"12", "12.00"},
      {"-5", "-5.00"},
      {"0.5", "0.5"},
      {"+3000.5", "+3,000.5"},
      {"-12345.67", "-12,345.67"},
      {"1234567", "1,234,567.00"},
      {"123", "123.00"},
      {"1234", "1,234.00"},
      {"1.2.3", "1.2"},
      {"", ".00"},
      {"12.", "12.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(page::format_amount(c.typed), c.shown) << c.typed;
}

TEST(PageLayout, FormatAmountWithoutOptions) {
  EXPECT_EQ(page::format_amount("1234", false, false), "1234.");
  EXPECT_EQ(page::format_amount("1234.5", false, true), "1,234.5");
  // Not digits: nothing is inserted that could cut a character.
  EXPECT_EQ(page::format_amount("约一千元"), "约一千元.00");
}

TEST(PageLayout, Metrics) {
  EXPECT_EQ(page::metric(0), 1242);
  EXPECT_EQ(page::metric(1), 2208);
  EXPECT_EQ(page::metric(2), 192);
  EXPECT_EQ(page::metric(21), 384);
  EXPECT_EQ(page::metric(22), 129);
  EXPECT_EQ(page::metric(23), 63);
  EXPECT_EQ(page::metric(3), 2209);
  EXPECT_EQ(page::metric(7), -1);
  EXPECT_EQ(page::metric(11), -1);
}

TEST(PageLayout, ContentHeight) {
  EXPECT_EQ(page::content_height(0), 2016);
  EXPECT_EQ(page::content_height(10), 2016);
  EXPECT_EQ(page::content_height(11), 2167);
  EXPECT_EQ(page::content_height(1000), 197000);
  EXPECT_EQ(page::content_height(int64_t{1} << 40), INT32_MAX);
}

}  // namespace
