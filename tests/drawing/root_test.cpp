#include <gtest/gtest.h>

#include "drawing/first/bitmap.h"
#include "drawing/first/family.h"
#include "drawing/first/graphics.h"
#include "drawing/first/image.h"
#include "drawing/first/pen.h"
#include "drawing/second/bitmap.h"
#include "drawing/second/family.h"
#include "drawing/second/private_font_collection.h"
#include "support/drawing_families.h"

namespace {

[[maybe_unused]] const bool started = (test::startDrawingFamiliesForAllTests(), true);

gp::GpBitmap* newBitmap(int w, int h) {
  gp::GpBitmap* bitmap = nullptr;
  EXPECT_EQ(gpf::GdipCreateBitmapFromScan0(w, h, 0, PixelFormat32bppARGB, nullptr, &bitmap), gp::Ok);
  return bitmap;
}

}  // namespace

// A handle set on the root reaches every level of the class below it: each level's own copy and its hook.
TEST(DrawingRoot, SetNativeChainReachesEveryLevel) {
  {
    first::GpImage image;  // image level, then the hook that opens the graphics context
    gp::GpBitmap* bitmap = newBitmap(5, 3);
    image.SetNativeHandle(bitmap);
    EXPECT_EQ(image.GetNativeHandle(), bitmap);
    EXPECT_TRUE(image.IsLoaded());
    EXPECT_EQ(image.GetWidth(), 5);
    ASSERT_NE(image.graphics(), nullptr);
    EXPECT_TRUE(image.Clear(0xFF112233));
    EXPECT_EQ(image.GetPixel(4, 2), 0xFF112233u);
    EXPECT_TRUE(image.Dispose());  // the bitmap level holds it too
    EXPECT_EQ(image.GetNativeHandle(), nullptr);
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.graphics(), nullptr);
  }
  {
    first::GpPen pen;  // the pen level
    gp::GpPen* native = nullptr;
    ASSERT_EQ(gpf::GdipCreatePen1(0xFF000000, 2.5f, gp::UnitPixel, &native), gp::Ok);
    pen.SetNativeHandle(native);
    EXPECT_TRUE(pen.IsCreated());
    EXPECT_EQ(pen.GetWidth(), 2.5f);
    EXPECT_TRUE(pen.Delete());
    EXPECT_EQ(pen.GetNativeHandle(), nullptr);
    EXPECT_FALSE(pen.IsCreated());
  }
  {
    second::Gp2PrivateFontCollection fonts;  // collection level, then the private level
    gp::GpFontCollection* native = nullptr;
    ASSERT_EQ(gpf::GdipNewPrivateFontCollection(&native), gp::Ok);
    fonts.SetNativeHandle(native);
    EXPECT_TRUE(fonts.IsCreated());
    EXPECT_EQ(fonts.GetFamilyCount(), 0);
    EXPECT_EQ(second::Gp2Object::LastStatus(), 0);
    EXPECT_TRUE(fonts.Delete());  // only the private level deletes
    EXPECT_FALSE(fonts.IsCreated());
  }
  {
    first::GpGraphics g;  // graphics level
    first::GpImage surface;
    ASSERT_TRUE(surface.Create(2, 2));
    g.SetNativeHandle(surface.graphics());
    EXPECT_TRUE(g.HasGraphics());
    EXPECT_TRUE(g.Clear(0xFF445566));
    EXPECT_EQ(surface.GetPixel(1, 1), 0xFF445566u);
    g.SetNativeHandle(nullptr);
    EXPECT_FALSE(g.HasGraphics());
    EXPECT_FALSE(g.Clear(0));
  }
}

TEST(DrawingRoot, CallWithoutHandleGivesStatus2AndZero) {
  first::GpBitmap empty;
  EXPECT_EQ(empty.GetWidth(), 0);
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
  first::GpPen none;
  EXPECT_EQ(none.GetWidth(), 0.0f);
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
}

TEST(DrawingRoot, FamiliesKeepTheirOwnLastStatus) {
  first::GpBitmap a;
  second::Gp2Bitmap b;
  a.GetWidth();  // fails: no handle
  b.SetNativeHandle(newBitmap(4, 3));
  EXPECT_EQ(b.GetWidth(), 4);
  EXPECT_EQ(second::Gp2Object::LastStatus(), 0);
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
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
