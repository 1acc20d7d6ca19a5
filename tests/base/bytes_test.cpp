#include "base/bytes.h"

#include <gtest/gtest.h>

using namespace base;

TEST(Bytes, FromTextAndInteger) {
  EXPECT_EQ(bytesOf(std::string_view("ab")), (Bytes{'a', 'b'}));
  EXPECT_EQ(bytesOf(int32_t{0x01020304}), (Bytes{4, 3, 2, 1}));
  EXPECT_EQ(bytesOf(int32_t{-1}), (Bytes{255, 255, 255, 255}));
}

TEST(Bytes, PartsAndTypedReads) {
  const Bytes b{1, 2, 3, 4, 5};
  EXPECT_EQ(leftBytes(b, 2), (Bytes{1, 2}));
  EXPECT_EQ(leftBytes(b, 9), b);
  EXPECT_EQ(midBytes(b, 4, 9), (Bytes{4, 5}));
  EXPECT_TRUE(midBytes(b, 6, 1).empty());
  EXPECT_EQ(readAt<int32_t>(b, 1), 0x05040302);
  EXPECT_EQ(readAt<int32_t>(b, 2), 0);  // does not fit
  EXPECT_EQ(readAt<uint8_t>(b, 4), 5);
}

TEST(Bytes, CompareAndJoin) {
  const Bytes a{1, 2}, c{1, 3};
  EXPECT_EQ(CompareBytes(a.data(), a.data(), 2), 0);
  EXPECT_LT(CompareBytes(a.data(), c.data(), 2), 0);
  EXPECT_EQ(JoinBytes({&a, nullptr, &c}), (Bytes{1, 2, 1, 3}));
  EXPECT_TRUE(JoinBytes({nullptr}).empty());
}
