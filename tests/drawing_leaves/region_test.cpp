#include "drawing/first/region.h"

#include <gtest/gtest.h>

#include "drawing/second/region.h"
#include "leaves.h"

namespace {

using Region = first::GpRegion;
using Matrix = TestMatrix<first::Family>;
using Graphics = TestGraphics<first::Family>;

TEST(Region, CreateTwiceKeepsOneRegion) {
  Region r;
  ASSERT_TRUE(r.CreateRectI(gp::Rect(0, 0, 4, 4)));
  ASSERT_TRUE(r.Create());  // the second replaces the first
  Graphics g;
  EXPECT_TRUE(r.IsInfinite(&g));
  // Each Create releases the region before it: many in a row leave the heap as it was.
  r.Create();
  const size_t before = busyHeapBytes();
  for (int i = 0; i < 5000; ++i) r.Create();
  EXPECT_LT(busyHeapBytes(), before + 16 * 1024);
  EXPECT_TRUE(r.Delete());
  EXPECT_FALSE(r.IsCreated());
  EXPECT_FALSE(r.Delete());
}

TEST(Region, EmptyRegionScans) {
  Region r;
  ASSERT_TRUE(r.Create());
  ASSERT_TRUE(r.MakeEmpty());
  Matrix m;
  std::vector<gp::RectF> scans(3);
  std::vector<gp::Rect> scansI(2);
  EXPECT_EQ(r.GetRegionScansCount(&m), 0);
  EXPECT_EQ(r.GetRegionScans(&m, scans), 0);
  EXPECT_TRUE(scans.empty());
  EXPECT_EQ(r.GetRegionScansI(&m, scansI), 0);
  EXPECT_TRUE(scansI.empty());
  Graphics g;
  EXPECT_TRUE(r.IsEmpty(&g));
}

TEST(Region, RectangleScansAndBounds) {
  Region r;
  ASSERT_TRUE(r.CreateRect(gp::RectF(1, 2, 3, 4)));
  ASSERT_TRUE(r.CombineRectI(gp::Rect(10, 2, 2, 4), 2));  // union
  Matrix m;
  std::vector<gp::Rect> scans;
  ASSERT_EQ(r.GetRegionScansI(&m, scans), 2);
  EXPECT_EQ(scans[0].X, 1);
  EXPECT_EQ(scans[0].Width, 3);
  EXPECT_EQ(scans[1].X, 10);
  EXPECT_EQ(scans[1].Height, 4);
  Graphics g;
  const gp::Rect bounds = r.GetBoundsI(&g);
  EXPECT_EQ(bounds.X, 1);
  EXPECT_EQ(bounds.Y, 2);
  EXPECT_EQ(bounds.Width, 11);
  EXPECT_EQ(bounds.Height, 4);
  EXPECT_TRUE(r.IsVisiblePointI(gp::Point(2, 3), &g));
  EXPECT_FALSE(r.IsVisiblePoint(gp::PointF(6, 3), &g));
  EXPECT_TRUE(r.IsVisibleRectI(gp::Rect(0, 0, 2, 3), &g));
  EXPECT_TRUE(r.TranslateI(5, 0));
  EXPECT_FALSE(r.IsVisiblePointI(gp::Point(2, 3), &g));
  EXPECT_TRUE(r.IsVisiblePoint(gp::PointF(7, 3), &g));
}

TEST(Region, DataRoundTripAndBadData) {
  Region r;
  ASSERT_TRUE(r.CreateRectI(gp::Rect(3, 3, 5, 5)));
  const uint32_t size = r.GetDataSize();
  ASSERT_GT(size, 0u);
  uint32_t filled = 0;
  const base::Bytes data = r.GetData(size, &filled);
  EXPECT_EQ(filled, size);
  EXPECT_EQ(data.size(), size);
  Region back;
  ASSERT_TRUE(back.CreateRgnData(data));
  Graphics g;
  EXPECT_TRUE(back.Equals(&r, &g));
  // No region data, a size beyond the bytes, a buffer the process cannot hold: false, never a crash.
  EXPECT_FALSE(back.CreateRgnData({1, 2, 3}));
  EXPECT_FALSE(back.IsCreated());
  EXPECT_FALSE(back.CreateRgnData(base::leftBytes(data, 12), 100000));
  EXPECT_TRUE(r.GetData(0xFFFFFFFF, &filled).empty());
  EXPECT_EQ(filled, 0u);
  EXPECT_EQ(first::GpObject::LastStatus(), 3);
}

TEST(Region, HrgnAndClone) {
  HRGN gdi = CreateRectRgn(0, 0, 6, 6);
  Region r;
  ASSERT_TRUE(r.CreateHrgn(gdi));
  DeleteObject(gdi);
  Graphics g;
  HRGN back = r.GetHRGN(&g);
  ASSERT_NE(back, nullptr);
  RECT box{};
  GetRgnBox(back, &box);
  EXPECT_EQ(box.right, 6);
  DeleteObject(back);
  Region clone;
  clone.Create();
  EXPECT_TRUE(r.Clone(&clone));
  EXPECT_TRUE(clone.Equals(&r, &g));
  Region copy = clone;
  EXPECT_NE(copy.GetNativeHandle(), clone.GetNativeHandle());
  EXPECT_TRUE(copy.Equals(&r, &g));
}

TEST(Region, WithoutRegion) {
  second::Gp2Region r;
  TestGraphics<second::Family> g;
  EXPECT_FALSE(r.IsEmpty(&g));
  EXPECT_EQ(second::Gp2Object::LastStatus(), 2);
  EXPECT_FALSE(r.MakeInfinite());
  std::vector<gp::RectF> scans(1);
  TestMatrix<second::Family> m;
  EXPECT_EQ(r.GetRegionScans(&m, scans), 0);
  EXPECT_TRUE(scans.empty());
  EXPECT_EQ(r.GetBounds(&g).Width, 0.0f);
}

}  // namespace
