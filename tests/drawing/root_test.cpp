#include <gtest/gtest.h>

#include "drawing/first/family.h"
#include "drawing/second/family.h"
#include "support/drawing_families.h"

namespace {

// A level below the root that keeps its own copy of the handle, as every class level does.
template <class Root>
struct Level : Root {
  void* level = nullptr;
  void* hooked = nullptr;
  void SetLevelHandle(void* h) override {
    level = h;
    this->LevelHook(h);
  }
  void LevelHook(void* h) override { hooked = h; }
  // A getter on the image handle, as the image classes make them.
  UINT Width() {
    return this->template get<UINT>(
        [&](UINT* v) { return gpf::GdipGetImageWidth(static_cast<gp::GpImage*>(level), v); });
  }
};

[[maybe_unused]] const bool started = (test::startDrawingFamiliesForAllTests(), true);

}  // namespace

TEST(DrawingRoot, SetNativeChainReachesEveryLevel) {
  Level<first::GpObject> o;
  int target = 0;
  o.SetNativeHandle(&target);
  EXPECT_EQ(o.GetNativeHandle(), &target);
  EXPECT_EQ(o.level, &target);
  EXPECT_EQ(o.hooked, &target);
  o.SetNativeHandle(nullptr);
  EXPECT_EQ(o.GetNativeHandle(), nullptr);
  EXPECT_EQ(o.level, nullptr);
}

TEST(DrawingRoot, CallWithoutHandleGivesStatus2AndZero) {
  Level<first::GpObject> o;
  EXPECT_EQ(o.Width(), 0u);
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
}

TEST(DrawingRoot, FamiliesKeepTheirOwnLastStatus) {
  Level<first::GpObject> a;
  Level<second::Gp2Object> b;
  a.Width();  // fails: no handle
  gp::GpBitmap* bitmap = nullptr;
  ASSERT_EQ(gpf::GdipCreateBitmapFromScan0(4, 3, 0, PixelFormat32bppARGB, nullptr, &bitmap), gp::Ok);
  b.SetNativeHandle(bitmap);
  EXPECT_EQ(b.Width(), 4u);
  EXPECT_EQ(second::Gp2Object::LastStatus(), 0);
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
  gpf::GdipDisposeImage(bitmap);
}

TEST(DrawingRoot, SecondStartUpCallsNothing) {
  ULONG_PTR token = 0;
  static int calls = 0;
  auto fake = [](ULONG_PTR* t, const gp::GdiplusStartupInput*, gp::GdiplusStartupOutput*) WINAPI {
    ++calls;
    *t = 77;
    return gp::Ok;
  };
  EXPECT_TRUE(drawing::StartFamily(token, fake));
  EXPECT_TRUE(drawing::StartFamily(token, fake));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(token, 77u);
  // The real start-ups each kept a token.
  EXPECT_NE(first::gdiplusToken1, 0u);
  EXPECT_NE(second::gdiplusToken2, 0u);
}

TEST(DrawingRoot, AllocAndFree) {
  void* p = first::GpObject::Alloc(16);
  ASSERT_NE(p, nullptr);
  first::GpObject::Free(p);
}
