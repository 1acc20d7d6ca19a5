#include "base/clock.h"

#include <gtest/gtest.h>

using namespace base;

TEST(Random, StaysInItsClosedRange) {
  seedRandom(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = randomInt(1, 5);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
    sawLow |= v == 1;
    sawHigh |= v == 5;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(randomInt(3, 3), 3);
  const int swapped = randomInt(9, 2);
  EXPECT_TRUE(swapped >= 2 && swapped <= 9);
}

TEST(Random, SameSeedSameNumbers) {
  seedRandom(42);
  const int a = randomInt(0, 1000000);
  seedRandom(42);
  EXPECT_EQ(randomInt(0, 1000000), a);
}

TEST(Clock, DateFieldsAreSane) {
  const DateTime t = now();
  EXPECT_GE(t.year, 2000);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12);
  EXPECT_TRUE(t.weekday >= 1 && t.weekday <= 7);
  EXPECT_GT(tickCount(), 0u);
}
