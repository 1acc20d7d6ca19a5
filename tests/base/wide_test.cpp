#include "base/wide.h"

#include <gtest/gtest.h>

using namespace base;

TEST(Wide, EmptyTextIsTheTerminatorOnly) { EXPECT_EQ(ToWide(""), (Bytes{0, 0})); }

TEST(Wide, GbkRoundTrip) {
  const Bytes w = ToWide("交易成功");
  ASSERT_EQ(w.size(), 10u);
  EXPECT_EQ(widePtr(w)[0], 0x4EA4);  // 交
  EXPECT_EQ(FromWide(widePtr(w)), "交易成功");
}

TEST(Wide, Guids) {
  const GUID png = TextToGuid("{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}");
  EXPECT_EQ(GuidToText(png), "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}");
  const GUID bad = TextToGuid("not a guid");
  const GUID zero{};
  EXPECT_EQ(CompareBytes(&bad, &zero, sizeof(GUID)), 0);
}
