/*
 * Runs the canvas operations of drawing::Graphics once for each family: creating, resizing,
 * deleting, encoding, framing, erasing, pixel tests and sharing between copies. Each test makes
 * its own graphics objects, draws with a plain brush or Clear where it needs known pixels, and
 * reads them back from the bitmap. Encoded bytes are decoded again through GDI+, so their size is
 * judged apart from the class that wrote them. The last status belongs to the family and outlives
 * each object, so a test reads it before making another call that may set it.
 */
#include <objbase.h>

#include <climits>
#include <vector>

#include "graphics_tests.h"

namespace {

template <class F>
struct Canvas : testing::Test {
  using G = drawing::Graphics<F>;
  static int32_t status() { return F::lastStatus; }
};
TYPED_TEST_SUITE(Canvas, Families);

// Width and height of a picture read back from encoded bytes.
std::pair<UINT, UINT> sizeOfPicture(const base::Bytes& bytes) {
  // CreateStreamOnHGlobal needs movable memory, which has no fixed address, so the bytes are
  // copied in between a lock and an unlock.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  // TRUE hands the memory to the stream: the last Release frees it, and a GlobalFree here would
  // free it twice.
  CreateStreamOnHGlobal(memory, TRUE, &stream);
  gp::GpBitmap* bitmap = nullptr;
  UINT w = 0, h = 0;
  // When the bytes do not decode, w and h stay 0, so the caller's size comparison fails instead of
  // reading a null bitmap.
  if (gpf::GdipCreateBitmapFromStream(stream, &bitmap) == gp::Ok) {
    gpf::GdipGetImageWidth(bitmap, &w);
    gpf::GdipGetImageHeight(bitmap, &h);
    gpf::GdipDisposeImage(bitmap);
  }
  // The stream goes after the bitmap, because GDI+ may read from it for as long as the bitmap
  // lives.
  stream->Release();
  return {w, h};
}

}  // namespace

TYPED_TEST(Canvas, CreateRecreateResizeDelete) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(1242, 384));
  EXPECT_EQ(g.GetCanvasWidth(), 1242);
  EXPECT_EQ(g.GetCanvasHeight(), 384);
  EXPECT_TRUE(g.HasGraphics());
  EXPECT_EQ(g.GetNativeHandle(), g.graphics());
  EXPECT_NE(g.GetCanvasDC(), nullptr);
  EXPECT_TRUE(allPixels(g, 0u));  // transparent black

  TestBrush<TypeParam> brush(0xFF336699);
  ASSERT_TRUE(g.FillRectangle(&brush, 0, 0, 10, 10));
  EXPECT_EQ(pixelAt(g, 5, 5), 0xFF336699u);
  ASSERT_TRUE(g.CreateCanvas(40, 30));  // replaces the old canvas with a fresh one
  EXPECT_EQ(g.GetCanvasWidth(), 40);
  // The brush had coloured (5, 5) on the first canvas, so 0 here shows that nothing was carried
  // over.
  EXPECT_EQ(pixelAt(g, 5, 5), 0u);

  ASSERT_TRUE(g.FillRectangle(&brush, 0, 0, 10, 10));
  // Kept for comparison: a resize must put a new picture under the same DC, so that a DC handed
  // out earlier stays usable.
  const HDC dc = g.GetCanvasDC();
  ASSERT_TRUE(g.ResizeCanvas(20, 12));
  EXPECT_EQ(g.GetCanvasDC(), dc);
  EXPECT_EQ(g.GetCanvasWidth(), 20);
  EXPECT_EQ(g.GetCanvasHeight(), 12);
  EXPECT_TRUE(allPixels(g, 0u));
  EXPECT_TRUE(g.FillRectangle(&brush, 0, 0, 20, 12));  // draws on the resized picture
  // (19, 11) is the last pixel of 20 x 12, so the fill reached the far corner of the new picture.
  EXPECT_EQ(pixelAt(g, 19, 11), 0xFF336699u);

  ASSERT_TRUE(g.DeleteCanvas());
  EXPECT_EQ(g.GetCanvasWidth(), 0);
  EXPECT_EQ(g.GetCanvasHeight(), 0);
  EXPECT_EQ(g.GetCanvasDC(), nullptr);
  EXPECT_EQ(g.GetCanvasBitmap(), nullptr);
  EXPECT_FALSE(g.HasGraphics());
  EXPECT_EQ(g.GetNativeHandle(), nullptr);
}

TYPED_TEST(Canvas, WithoutCanvasEveryCanvasOperationSaysNo) {
  typename TestFixture::G g;
  // A marker set by hand. A call below that recorded a status of its own would replace the 7.
  TypeParam::lastStatus = 7;
  EXPECT_FALSE(g.DeleteCanvas());
  EXPECT_FALSE(g.ResizeCanvas(10, 10));
  EXPECT_FALSE(g.FrameCanvas(0xFF));
  EXPECT_FALSE(g.EraseRect(0, 0, 1, 1));
  EXPECT_FALSE(g.IsPixelOpaque(0, 0));
  EXPECT_TRUE(g.EncodeCanvas().empty());
  EXPECT_EQ(TestFixture::status(), 7);  // nothing was called
  ASSERT_TRUE(g.CreateCanvas(4, 4));
  ASSERT_TRUE(g.DeleteCanvas());
  EXPECT_FALSE(g.DeleteCanvas());
}

TYPED_TEST(Canvas, BadSizesAreRefused) {
  // Zero and negative sides, and products that overflow: 100000 x 100000 pixels of 4 bytes are
  // 40,000,000,000 bytes, far beyond 32 bits. INT_MIN is there because its negation does not fit
  // in an int.
  const struct {
    int32_t w, h;
  } sizes[] = {{0, 0}, {0, 10}, {10, 0}, {-5, 5}, {100000, 100000}, {INT_MAX, INT_MAX}, {INT_MIN, 2}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
    typename TestFixture::G g;
    EXPECT_FALSE(g.CreateCanvas(s.w, s.h));
    EXPECT_NE(TestFixture::status(), 0);
    EXPECT_EQ(g.GetCanvasWidth(), 0);
    EXPECT_FALSE(g.HasGraphics());
    // A canvas that exists stays as it was.
    ASSERT_TRUE(g.CreateCanvas(8, 6));
    TestBrush<TypeParam> brush(0xFF102030);
    g.FillRectangle(&brush, 0, 0, 8, 6);
    // A refused resize must leave the old picture in place: the width is still 8 and the last
    // pixel, (7, 5), keeps the brush colour.
    EXPECT_FALSE(g.ResizeCanvas(s.w, s.h));
    EXPECT_EQ(g.GetCanvasWidth(), 8);
    EXPECT_EQ(pixelAt(g, 7, 5), 0xFF102030u);
    // The graphics must also still be tied to that picture, not only the bitmap be kept.
    EXPECT_TRUE(g.FillRectangle(&brush, 0, 0, 1, 1));
  }
}

TYPED_TEST(Canvas, EncodeGivesPngOrJpegOfTheCanvasSize) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(1242, 384));
  TestBrush<TypeParam> brush(0xFFFF8000);
  g.FillRectangle(&brush, 10, 10, 100, 50);
  const struct {
    const char* format;
    std::vector<uint8_t> signature;
  } cases[] = {{"", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
               {drawing::kPngFormat, {0x89, 'P', 'N', 'G'}},
               {drawing::kJpegFormat, {0xFF, 0xD8}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const base::Bytes bytes = g.EncodeCanvas(c.format);
    // Checked first, so that std::equal cannot run past the end of bytes, and so that a bare
    // signature does not pass.
    ASSERT_GT(bytes.size(), c.signature.size());
    EXPECT_TRUE(std::equal(c.signature.begin(), c.signature.end(), bytes.begin()));
    EXPECT_EQ(sizeOfPicture(bytes), (std::pair<UINT, UINT>(1242, 384)));
  }
  // A well-formed GUID that matches no encoder and a text that is no GUID at all both end in empty
  // bytes.
  EXPECT_TRUE(g.EncodeCanvas("{00000000-0000-0000-0000-000000000000}").empty());
  EXPECT_TRUE(g.EncodeCanvas("no format").empty());
  EXPECT_EQ(g.GetCanvasWidth(), 1242);  // the canvas lives on
}

TYPED_TEST(Canvas, FrameIsABorderAroundBlack) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(10, 6));
  g.Clear(0xFFFFFFFF);
  // A COLORREF holds red in its low byte, while the bitmap stores 0xAARRGGBB; the same red
  // therefore reads back as 0xFF0000.
  ASSERT_TRUE(g.FrameCanvas(RGB(255, 0, 0)));
  // The mask drops the alpha byte, so only the colour of the frame is compared here.
  EXPECT_EQ(pixelAt(g, 0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(pixelAt(g, 9, 5) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(pixelAt(g, 5, 0) & 0xFFFFFF, 0xFF0000u);
  // The canvas was white before, so black inside shows that framing also replaces the interior.
  EXPECT_EQ(pixelAt(g, 4, 3) & 0xFFFFFF, 0u);
}

TYPED_TEST(Canvas, EraseMakesTheRectangleTransparent) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(10, 10));
  ASSERT_TRUE(g.Clear(0xFF112233));
  // The last two numbers are width and height: x runs from 2 to 5 and y from 3 to 7. So (5, 7) is
  // the last erased pixel, and (6, 7) and (5, 8) are the first ones kept.
  ASSERT_TRUE(g.EraseRect(2, 3, 4, 5));
  EXPECT_EQ(pixelAt(g, 2, 3), 0u);
  EXPECT_EQ(pixelAt(g, 5, 7), 0u);
  EXPECT_EQ(pixelAt(g, 1, 3), 0xFF112233u);
  EXPECT_EQ(pixelAt(g, 6, 7), 0xFF112233u);
  EXPECT_EQ(pixelAt(g, 5, 8), 0xFF112233u);
  EXPECT_FALSE(g.EraseRect(0, 0, 0, 0));
  EXPECT_EQ(TestFixture::status(), 1);
}

TYPED_TEST(Canvas, PixelOpaqueFollowsAlpha) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(4, 4));
  setPixel(g, 1, 0, 0xFF00FF00);  // opaque green
  // An alpha of 1 is enough: a pixel counts as opaque as soon as its alpha is not 0.
  setPixel(g, 2, 0, 0x01010101);  // alpha 1 (premultiplied)
  setPixel(g, 3, 0, 0x80400000);  // half red
  EXPECT_FALSE(g.IsPixelOpaque(0, 0));
  EXPECT_TRUE(g.IsPixelOpaque(1, 0));
  EXPECT_TRUE(g.IsPixelOpaque(2, 0));
  EXPECT_TRUE(g.IsPixelOpaque(3, 0));
  EXPECT_FALSE(g.IsPixelOpaque(4, 0));   // outside
  EXPECT_FALSE(g.IsPixelOpaque(-1, 2));  // outside
  EXPECT_FALSE(g.IsPixelOpaque(0, 100));
}

TYPED_TEST(Canvas, CopiesShareTheCanvasUntilTheLastLetsGo) {
  typename TestFixture::G original;
  ASSERT_TRUE(original.CreateCanvas(6, 6));
  {
    typename TestFixture::G copy = original;
    EXPECT_EQ(copy.graphics(), original.graphics());
    EXPECT_EQ(copy.GetCanvasDC(), original.GetCanvasDC());
    // Deleting gives up only the share of original; the picture stays for as long as a copy holds
    // it.
    ASSERT_TRUE(original.DeleteCanvas());
    EXPECT_TRUE(copy.Clear(0xFF010203));  // still alive for the copy
    EXPECT_EQ(pixelAt(copy, 0, 0), 0xFF010203u);
    typename TestFixture::G second = copy;
    ASSERT_TRUE(second.ResizeCanvas(3, 2));  // gets its own; the copy keeps its picture
    EXPECT_EQ(copy.GetCanvasWidth(), 6);
    EXPECT_EQ(second.GetCanvasWidth(), 3);
    EXPECT_TRUE(copy.Clear(0xFF000000));
    // After the split each of the two must have a working graphics of its own.
    EXPECT_TRUE(second.Clear(0xFF000000));
  }
  EXPECT_EQ(original.GetCanvasWidth(), 0);
}

TYPED_TEST(Canvas, AttachedGraphicsIsDrawnOnButNeverDeleted) {
  gp::GpBitmap* bitmap = nullptr;
  ASSERT_EQ(gpf::GdipCreateBitmapFromScan0(4, 4, 0, PixelFormat32bppARGB, nullptr, &bitmap), gp::Ok);
  gp::GpGraphics* foreign = nullptr;
  ASSERT_EQ(gpf::GdipGetImageGraphicsContext(bitmap, &foreign), gp::Ok);
  {
    typename TestFixture::G g;
    g.SetNativeHandle(foreign);
    EXPECT_TRUE(g.HasGraphics());
    EXPECT_TRUE(g.Clear(0xFF0000FF));
    EXPECT_FALSE(g.DeleteCanvas());
    EXPECT_EQ(g.graphics(), foreign);
  }
  // The wrapper is gone by now. Clearing through the raw pointer succeeds only if its destructor
  // left the foreign graphics alone.
  EXPECT_EQ(gpf::GdipGraphicsClear(foreign, 0xFF00FF00), gp::Ok);
  gp::ARGB pixel = 0;
  gpf::GdipBitmapGetPixel(bitmap, 1, 1, &pixel);
  EXPECT_EQ(pixel, 0xFF00FF00u);
  // The graphics goes before the bitmap it draws on.
  gpf::GdipDeleteGraphics(foreign);
  gpf::GdipDisposeImage(bitmap);
}
