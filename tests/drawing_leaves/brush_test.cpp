/*
 * Checks that a solid brush wrapper reports its colour faithfully and owns its native brush alone.
 * Colours are read back after creation, change, clone, copy and move, and calls without a brush
 * must fail with status 2.
 */
#include "drawing/first/brush.h"

#include <gtest/gtest.h>

#include "drawing/second/brush.h"

namespace {

TEST(SolidBrush, ColourRoundTrip) {
  for (uint32_t argb : {0xFFFFFFFFu, 0x00000000u, 0x80112233u, 0xFF0000FFu}) {
    first::GpSolidBrush b;
    ASSERT_TRUE(b.Create(argb));
    EXPECT_TRUE(b.IsCreated());
    EXPECT_EQ(b.GetColor(), argb);
    EXPECT_EQ(b.GetType(), 0);  // solid colour
    // Inverting flips every bit, alpha included: 0x80112233 becomes 0x7FEEDDCC.
    EXPECT_TRUE(b.SetColor(~argb));
    EXPECT_EQ(b.GetColor(), ~argb);
  }
}

TEST(SolidBrush, DeleteTwiceAndCallsWithoutBrush) {
  second::Gp2SolidBrush b;
  // Zero is also a valid colour, so the status is what tells failure apart.
  EXPECT_EQ(b.GetColor(), 0u);
  EXPECT_EQ(second::Gp2Object::LastStatus(), 2);
  EXPECT_FALSE(b.SetColor(0xFF00FF00));
  ASSERT_TRUE(b.Create(0xFF123456));
  EXPECT_TRUE(b.Delete());
  EXPECT_FALSE(b.IsCreated());
  EXPECT_EQ(b.GetNativeHandle(), nullptr);
  EXPECT_FALSE(b.Delete());
}

TEST(SolidBrush, CreateAgainReplaces) {
  first::GpSolidBrush b;
  ASSERT_TRUE(b.Create(0xFF000001));
  ASSERT_TRUE(b.Create(0xFF000002));
  EXPECT_EQ(b.GetColor(), 0xFF000002u);
}

TEST(SolidBrush, CloneAndCopiesOwnTheirBrush) {
  // On the heap, so it can be destroyed before the others are read.
  auto* original = new first::GpSolidBrush;
  ASSERT_TRUE(original->Create(0xFFABCDEF));
  first::GpSolidBrush target;
  // Gives the target a brush that the clone must replace.
  target.Create(0xFF000000);
  EXPECT_TRUE(original->Clone(&target));
  EXPECT_NE(target.GetNativeHandle(), original->GetNativeHandle());
  first::GpSolidBrush copy = *original;
  EXPECT_NE(copy.GetNativeHandle(), original->GetNativeHandle());
  first::GpSolidBrush moved = std::move(*original);
  EXPECT_FALSE(original->IsCreated());
  delete original;
  for (auto* b : {&target, &copy, &moved}) EXPECT_EQ(b->GetColor(), 0xFFABCDEFu);
  copy = moved;
  EXPECT_TRUE(copy.SetColor(0xFF010203));  // the fill level follows the copy's own brush
  EXPECT_EQ(moved.GetColor(), 0xFFABCDEFu);
  EXPECT_FALSE(target.Clone(nullptr));
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
}

}  // namespace
