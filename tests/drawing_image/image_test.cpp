/*
 * Takes the image and bitmap classes of both families through loading, saving, copying, rotating,
 * pixel access, palettes, properties and failures. The typed tests build a small sample with one
 * red pixel, pass it through an operation and look for its size or that pixel in the result.
 * Status is kept per family and not per image, so it is read before the next call that may set it,
 * and the later tests check that one family's failures leave the other's status alone. Both
 * families are started through a static initializer, before GoogleTest runs a test.
 */
#include "drawing/first/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "drawing/first/bitmap.h"
#include "drawing/second/bitmap.h"
#include "drawing/second/image.h"
#include "support/drawing_families.h"
#include "support/support.h"
#include "support/wine.h"

namespace {

using base::Bytes;

// Runs during static initialization. The variable exists only to make the call happen, hence
// maybe_unused.
[[maybe_unused]] const bool started = (test::startDrawingFamiliesForAllTests(), true);
using test::underWine;

bool StartsWith(const Bytes& bytes, const Bytes& head) {
  // The size test comes first, because std::equal reads as many bytes from bytes as head has.
  return bytes.size() >= head.size() && std::equal(head.begin(), head.end(), bytes.begin());
}
const Bytes kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
const Bytes kJpegStart = {0xFF, 0xD8};

// A picture with known pixels: opaque red at (1, 2), everything else fully transparent.
template <class T>
void MakeSample(T& image, int w = 40, int h = 30) {
  // A failed ASSERT returns from this helper only; the calling test goes on with whatever image it
  // has.
  ASSERT_TRUE(image.Create(w, h));
  // The coordinates differ, so a mix-up of x and y shows up when the pixel is read back.
  ASSERT_TRUE(image.SetPixel(1, 2, 0xFFFF0000));
}

template <class T>
class ImageClasses : public testing::Test {};
using Classes = testing::Types<first::GpImage, first::GpBitmap, second::Gp2Image, second::Gp2Bitmap>;
TYPED_TEST_SUITE(ImageClasses, Classes);

TYPED_TEST(ImageClasses, PngAndJpegBytesReadBack) {
  TypeParam image;
  MakeSample(image);
  struct Case {
    const char* format;
    // A reference, which is fine here because it binds to the two constants above and they outlive
    // the loop.
    const Bytes& head;
  };
  for (const Case& c : {Case{"", kPngSignature}, Case{drawing::kPngFormat, kPngSignature},
                        Case{drawing::kJpegFormat, kJpegStart}}) {
    SCOPED_TRACE(c.format);
    const Bytes bytes = image.SaveToBytes(c.format);
    EXPECT_EQ(TypeParam::LastStatus(), 0);
    EXPECT_TRUE(StartsWith(bytes, c.head));
    TypeParam back;
    ASSERT_TRUE(back.CreateFromBytes(bytes));
    EXPECT_EQ(back.GetWidth(), 40);
    EXPECT_EQ(back.GetHeight(), 30);
  }
  drawing::EncoderParameters quality;
  quality.Count = 1;
  // One 32-bit value of 50, the JPEG quality.
  quality.Parameter.push_back({"{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}", 1, gp::EncoderParameterValueTypeLong,
                               base::bytesOf(int32_t{50})});
  EXPECT_TRUE(StartsWith(image.SaveToBytes(drawing::kJpegFormat, &quality), kJpegStart));
  TypeParam png;
  ASSERT_TRUE(png.CreateFromBytes(image.SaveToBytes()));
  EXPECT_EQ(png.GetRawFormat(), drawing::kPngFormat);
  EXPECT_EQ(png.GetPixel(1, 2), 0xFFFF0000u);
  // Only alpha is compared, since the colour of a fully transparent pixel says nothing.
  EXPECT_EQ(png.GetPixel(0, 0) >> 24, 0u);
}

TYPED_TEST(ImageClasses, UnknownFormatGivesNothing) {
  TypeParam image;
  MakeSample(image);
  // The last entry is the GDI+ identifier of PNG in lower case. It is refused like the others, so
  // callers must pass the constants as they are written.
  for (const char* format : {"{00000000-0000-0000-0000-000000000001}", "not a guid",
                             "{b96b3caf-0728-11d3-9d7b-0000f81ef32e}"}) {  // the look-up is exact
    SCOPED_TRACE(format);
    EXPECT_TRUE(image.SaveToBytes(format).empty());
    EXPECT_NE(TypeParam::LastStatus(), 0);
  }
}

TYPED_TEST(ImageClasses, SavesToFileAsPngByDefault) {
  char folder[MAX_PATH];
  // The path ends in a backslash, so file names can be appended directly.
  GetTempPathA(MAX_PATH, folder);
  const std::string png = std::string(folder) + "图片_默认.png";  // GBK, as the program's texts are
  const std::string none = std::string(folder) + "drawing_image_unknown.png";
  // Leftovers of an earlier run would spoil the checks: an old PNG could be loaded in place of the
  // new one, and an old unknown file would look as if the refused save had made it.
  DeleteFileA(png.c_str());
  DeleteFileA(none.c_str());
  TypeParam image;
  MakeSample(image);
  ASSERT_TRUE(image.SaveToFile(png));
  EXPECT_FALSE(image.SaveToFile(none, "{00000000-0000-0000-0000-000000000001}"));
  // The format must be refused before the file is created, so that no empty file stays behind.
  EXPECT_EQ(GetFileAttributesA(none.c_str()), INVALID_FILE_ATTRIBUTES);
  TypeParam back;
  ASSERT_TRUE(back.CreateFromFile(png));
  EXPECT_EQ(back.GetRawFormat(), drawing::kPngFormat);
  EXPECT_EQ(back.GetPixel(1, 2), 0xFFFF0000u);
  // GDI+ keeps the file open while an image loaded from it lives, so the delete below would fail
  // without this.
  back.Dispose();
  EXPECT_TRUE(DeleteFileA(png.c_str()));
}

TYPED_TEST(ImageClasses, PixelVisibility) {
  TypeParam image;
  MakeSample(image, 4, 4);
  // Visibility depends on alpha alone: the lowest non-zero alpha counts, even with black as its
  // colour.
  ASSERT_TRUE(image.SetPixel(3, 3, 0x01000000));  // alpha 1, black
  struct Case {
    int x, y;
    bool visible;
  };
  // On a 4 x 4 picture -1 and 4 are the first coordinates outside, tried on each side. They answer
  // false like a transparent pixel.
  for (const Case& c : {Case{1, 2, true}, Case{3, 3, true}, Case{0, 0, false}, Case{-1, 0, false},
                        Case{0, -1, false}, Case{4, 0, false}, Case{0, 4, false}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(image.IsPixelVisible(c.x, c.y), c.visible);
  }
  TypeParam empty;
  EXPECT_FALSE(empty.IsPixelVisible(0, 0));
}

TYPED_TEST(ImageClasses, DisposeTwice) {
  TypeParam image;
  const int32_t before = TypeParam::LastStatus();
  EXPECT_FALSE(image.Dispose());  // nothing held: nothing called
  EXPECT_EQ(TypeParam::LastStatus(), before);
  MakeSample(image);
  EXPECT_TRUE(image.IsLoaded());
  EXPECT_TRUE(image.Dispose());
  EXPECT_FALSE(image.IsLoaded());
  EXPECT_EQ(image.GetNativeHandle(), nullptr);
  EXPECT_FALSE(image.Dispose());
  // With no image left the getter gives 0 and records 2, InvalidParameter, whereas the second
  // Dispose just returned false.
  EXPECT_EQ(image.GetWidth(), 0);
  EXPECT_EQ(TypeParam::LastStatus(), 2);
  EXPECT_EQ(image.GetRawFormat(), "{00000000-0000-0000-0000-000000000000}");  // a getter's zero value
  EXPECT_EQ(TypeParam::LastStatus(), 2);
}

using test::pngChunk;

// A PNG header claiming a picture of 60000 x 60000 with no pixels after it.
Bytes HugePngHeader() {
  Bytes png = kPngSignature;
  // Width and height are stored high byte first: 0x0000EA60 is 60000. Next come 8 bits per channel
  // and colour type 6, RGBA, so the claimed pixels would take 60000 x 60000 x 4 = 14,400,000,000
  // bytes.
  const Bytes ihdr = pngChunk("IHDR", {0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60, 8, 6, 0, 0, 0});
  png.insert(png.end(), ihdr.begin(), ihdr.end());
  return png;
}

TYPED_TEST(ImageClasses, BadBytesFailWithStatus) {
  TypeParam good;
  MakeSample(good);
  const Bytes png = good.SaveToBytes();
  // Makes sure the half used below is longer than the 8-byte signature, so that it differs in kind
  // from the signature-only case.
  ASSERT_GT(png.size(), 60u);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // A valid PNG cut short, a PNG header claiming a huge picture, and bytes that are no picture.
  const Case cases[] = {{"no picture", base::bytesOf("this is not a picture at all")},
                        {"empty", {}},
                        {"signature only", kPngSignature},
                        {"truncated png", Bytes(png.begin(), png.begin() + png.size() / 2)},
                        {"huge png header", HugePngHeader()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypeParam image;
    const bool loaded = image.CreateFromBytes(c.bytes);
    // Either outcome is allowed, as decoders differ. A refusal must leave a status and an empty
    // image; an accepted picture goes on to the calls below.
    if (!loaded) {
      EXPECT_NE(TypeParam::LastStatus(), 0);
      EXPECT_FALSE(image.IsLoaded());
      EXPECT_EQ(image.GetWidth(), 0);
      continue;
    }
    // A decoder may accept a cut-short picture; reading and saving it must still be safe.
    EXPECT_GT(image.GetWidth(), 0);
    // The results are ignored: the point is that both calls return.
    image.GetPixel(0, 0);
    image.SaveToBytes();
  }
}

TYPED_TEST(ImageClasses, ZeroAndHugeSizesFail) {
  struct Case {
    int w, h;
    // Marks sizes that the thumbnail call must refuse too, the negative one included. Create
    // refuses the zero sizes as well.
    bool huge;
  };
  TypeParam sample;
  MakeSample(sample);
  // The large sizes sit where 32-bit arithmetic breaks. 65536 x 65536 is 2^32 pixels, which wraps
  // to 0, and 32768 x 16384 x 4 bytes is 2^31, one more than an int can hold.
  for (const Case& c : {Case{0, 0, false}, Case{0, 10, false}, Case{-5, 10, true}, Case{100000, 100000, true},
                        Case{65536, 65536, true}, Case{32768, 16384, true}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    TypeParam image;
    EXPECT_FALSE(image.Create(c.w, c.h));
    EXPECT_EQ(TypeParam::LastStatus(), 2);
    EXPECT_FALSE(image.IsLoaded());
    TypeParam target;
    // A zero size asks GDI+ for a thumbnail size of its own.
    EXPECT_EQ(sample.GetThumbnailImage(c.w, c.h, &target), !c.huge);
    EXPECT_EQ(TypeParam::LastStatus(), c.huge ? 2 : 0);
    EXPECT_EQ(target.IsLoaded(), !c.huge);
  }
}

TYPED_TEST(ImageClasses, CopiesOutliveTheirSource) {
  TypeParam source;
  MakeSample(source);
  // On the heap, so that the source can be destroyed while its copies live on.
  auto* loaded = new TypeParam;
  // Loaded from bytes rather than created, so that a stream stands behind the image. GDI+ may go
  // on reading from it after the load, so it has to last as long as a copy needs it.
  ASSERT_TRUE(loaded->CreateFromBytes(source.SaveToBytes()));
  TypeParam copy(*loaded);
  TypeParam assigned;
  assigned = *loaded;
  // Each copy must hold a native image of its own; with a shared handle, deleting the source would
  // pull it from under the copies.
  EXPECT_NE(copy.GetNativeHandle(), loaded->GetNativeHandle());
  delete loaded;  // its image goes; the copies keep theirs and the stream they read from
  for (TypeParam* c : {&copy, &assigned}) {
    EXPECT_EQ(c->GetWidth(), 40);
    EXPECT_EQ(c->GetPixel(1, 2), 0xFFFF0000u);
    EXPECT_TRUE(StartsWith(c->SaveToBytes(), kPngSignature));
  }
  // Assigning an empty image lets go of the one held.
  assigned = TypeParam();
  EXPECT_FALSE(assigned.IsLoaded());
}

TYPED_TEST(ImageClasses, RotateAndCloneIntoTargets) {
  TypeParam image;
  MakeSample(image, 100, 50);
  TypeParam turned;
  ASSERT_TRUE(image.Rotate(90, &turned));
  // The size is worked out from 99 and 49, one less than each side, and a quarter turn swaps them.
  EXPECT_EQ(turned.GetWidth(), 49);
  EXPECT_EQ(turned.GetHeight(), 99);
  EXPECT_EQ(turned.GetPixelFormat(), PixelFormat32bppARGB);
  // Source and target are the same object, so the result must be finished before the old image is
  // let go. The sample is transparent, which lets the green background show at (19, 9), the last
  // pixel of 20 x 10.
  ASSERT_TRUE(image.Rotate(0, &image, 0xFF00FF00u, std::nullopt, gp::SizeF(20, 10)));  // into itself
  EXPECT_EQ(image.GetWidth(), 20);
  EXPECT_EQ(image.GetPixel(19, 9), 0xFF00FF00u);
  TypeParam clone;
  ASSERT_TRUE(turned.Clone(&clone));
  ASSERT_TRUE(turned.Clone(&clone));  // the first clone is let go, not leaked over
  EXPECT_EQ(clone.GetHeight(), 99);
  // A missing target is an error with status 2, not a crash.
  EXPECT_FALSE(turned.Clone(nullptr));
  EXPECT_EQ(TypeParam::LastStatus(), 2);
  TypeParam area;
  ASSERT_TRUE(clone.CloneAreaI(0, 0, 10, 5, PixelFormat32bppARGB, &area));
  EXPECT_EQ(area.GetWidth(), 10);
  TypeParam thumb;
  ASSERT_TRUE(clone.GetThumbnailImage(8, 6, &thumb));
  EXPECT_EQ(thumb.GetWidth(), 8);
}

TYPED_TEST(ImageClasses, FrameDelaysMissingLeaveArray) {
  TypeParam image;
  ASSERT_TRUE(image.CreateFromBytes([] {
    TypeParam s;
    MakeSample(s);
    return s.SaveToBytes();
  }()));
  // A value put in beforehand: the failed call must leave the array as it was.
  std::vector<int32_t> delays = {7};
  EXPECT_FALSE(image.GetFrameDelays(delays));
  EXPECT_EQ(delays, std::vector<int32_t>{7});
  std::vector<base::Text> dimensions;
  ASSERT_TRUE(image.GetFrameDimensionsList(dimensions));
  ASSERT_EQ(dimensions.size(), 1u);
  // A still picture has one dimension holding one frame.
  EXPECT_EQ(image.GetFrameCount(dimensions[0]), 1);
}

TYPED_TEST(ImageClasses, MeasuresAndPixels) {
  TypeParam image;
  MakeSample(image);
  gp::RectF bounds;
  int32_t unit = -1;
  ASSERT_TRUE(image.GetBounds(bounds, unit));
  EXPECT_EQ(bounds.Width, 40);
  EXPECT_EQ(bounds.Height, 30);
  EXPECT_EQ(unit, gp::UnitPixel);
  gp::SizeF size;
  ASSERT_TRUE(image.GetPhysicalDimension(size));
  EXPECT_EQ(size.Width, 40);
  EXPECT_EQ(image.GetType(), gp::ImageTypeBitmap);
  const gp::Rect all(0, 0, 40, 30);
  gp::BitmapData data{};
  ASSERT_TRUE(image.LockBits(&all, gp::ImageLockModeRead, PixelFormat32bppARGB, data));
  // Stride counts bytes while the pointer steps over 4-byte pixels, hence the division. At a
  // stride of 160 bytes the third row starts 80 pixels in, and row[1] is the red pixel at (1, 2).
  const auto* row = static_cast<const uint32_t*>(data.Scan0) + 2 * data.Stride / 4;
  EXPECT_EQ(row[1], 0xFFFF0000u);
  // The locked memory is valid only until here, so the pixel is read first.
  EXPECT_TRUE(image.UnlockBits(data));
  HBITMAP hbitmap = image.GetHBITMAP(0xFFFFFFFFu);
  EXPECT_NE(hbitmap, nullptr);
  // The bitmap handle belongs to the caller, as does the icon below, and each has its own function
  // to free it.
  DeleteObject(hbitmap);
  HICON icon = image.GetHICON();
  EXPECT_NE(icon, nullptr);
  DestroyIcon(icon);
  // Filled beforehand to show that success with no properties empties the list, unlike the frame
  // delays, which stay as they were when the call fails.
  std::vector<int32_t> ids = {1};
  EXPECT_TRUE(image.GetPropertyIdList(ids));
  EXPECT_TRUE(ids.empty());
}

TYPED_TEST(ImageClasses, PropertiesOfAPicture) {
  TypeParam sample;
  MakeSample(sample, 4, 4);
  Bytes png = sample.SaveToBytes();
  // The chunk holds gamma times 100000, high byte first: 0xB18F is 45455, or 0.45455.
  const Bytes gamma = pngChunk("gAMA", {0, 0, 0xB1, 0x8F});  // 1 / 2.2
  // The offset of 33 is the 8-byte signature plus the 25 bytes of the header chunk: 4 for the
  // length, 4 for the name, 13 of data and 4 of checksum. The gamma chunk must come before the
  // image data.
  png.insert(png.begin() + 33, gamma.begin(), gamma.end());  // right after the header chunk
  TypeParam image;
  ASSERT_TRUE(image.CreateFromBytes(png));
  std::vector<int32_t> ids;
  ASSERT_TRUE(image.GetPropertyIdList(ids));
  EXPECT_NE(std::find(ids.begin(), ids.end(), PropertyTagGamma), ids.end());
  drawing::PropertyItem item;
  ASSERT_TRUE(image.GetPropertyItem(PropertyTagGamma, item));
  EXPECT_EQ(item.Id, static_cast<int32_t>(PropertyTagGamma));
  EXPECT_EQ(item.Type, PropertyTagTypeRational);
  // One rational is two 32-bit numbers, a numerator and a denominator, so 8 bytes.
  EXPECT_EQ(item.Length, 8);
  EXPECT_EQ(item.Value.size(), 8u);
  drawing::PropertyItem missing;
  missing.Id = 5;
  EXPECT_FALSE(image.GetPropertyItem(PropertyTagFrameDelay, missing));
  EXPECT_NE(TypeParam::LastStatus(), 0);
  // On failure the item passed in keeps what it held.
  EXPECT_EQ(missing.Id, 5);
}

TYPED_TEST(ImageClasses, PaletteRoundTrip) {
  TypeParam image;
  ASSERT_TRUE(image.Create(8, 8, PixelFormat8bppIndexed));
  ASSERT_TRUE(image.IsLoaded());
  drawing::Palette palette;
  ASSERT_TRUE(image.GetPalette(palette));
  EXPECT_EQ(palette.Count, static_cast<int32_t>(palette.Entries.size()));
  EXPECT_GT(palette.Count, 0);
  // The count matches the entries here, so the palette must come back unchanged.
  const drawing::Palette two{0, 2, {0xFF000000u, 0xFFFFFFFFu}};
  ASSERT_TRUE(image.SetPalette(two));
  ASSERT_TRUE(image.GetPalette(palette));
  EXPECT_EQ(palette.Count, 2);
  EXPECT_EQ(palette.Entries, two.Entries);
  // A count beyond the entries there are is cut to them.
  EXPECT_TRUE(image.SetPalette({0, 50, {0xFF0000FFu}}));
  ASSERT_TRUE(image.GetPalette(palette));
  // The count said 50 but there was one entry. Trusting the count would have read past the end of
  // the list.
  EXPECT_EQ(palette.Count, 1);
}

template <class T>
class ImageWithGraphics : public testing::Test {};
using DrawingImages = testing::Types<first::GpImage, second::Gp2Image>;
TYPED_TEST_SUITE(ImageWithGraphics, DrawingImages);

// An indexed picture whose graphics context is refused still loads; only drawing on it fails.
TYPED_TEST(ImageWithGraphics, IndexedPictureLoadsWithoutAGraphicsContext) {
  // The GIF and palette PNG bytes are made before the refusal below begins, so it cannot affect
  // them.
  first::GpBitmap source;
  ASSERT_TRUE(source.Create(8, 6, PixelFormat8bppIndexed));
  const Bytes gif = source.SaveToBytes("{B96B3CB0-0728-11D3-9D7B-0000F81EF32E}");
  const Bytes palettePng = test::palettePng(8, 6);
  ASSERT_FALSE(gif.empty());
  ASSERT_FALSE(palettePng.empty());
  struct Case {
    const char* what;
    // The lambdas take the image by reference, so that every way of creating one can share the
    // same checks.
    std::function<bool(TypeParam&)> create;
  };
  const Case cases[] = {
      {"1-bit", [](TypeParam& i) { return i.Create(8, 6, PixelFormat1bppIndexed); }},
      {"4-bit", [](TypeParam& i) { return i.Create(8, 6, PixelFormat4bppIndexed); }},
      {"8-bit", [](TypeParam& i) { return i.Create(8, 6, PixelFormat8bppIndexed); }},
      {"gif bytes", [&](TypeParam& i) { return i.CreateFromBytes(gif); }},
      {"palette png bytes", [&](TypeParam& i) { return i.CreateFromBytes(palettePng); }},
  };
  // In force until the end of the test, and it counts what it refuses.
  test::IndexedGraphicsRefused refused;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = refused.refusals;
    TypeParam image;
    ASSERT_TRUE(c.create(image));
    // The refused context must not leave its error behind, because the load itself succeeded.
    EXPECT_EQ(TypeParam::LastStatus(), 0);
    EXPECT_TRUE(image.IsLoaded());
    EXPECT_NE(image.GetPixelFormat() & PixelFormatIndexed, 0);
    // Exactly one refusal for each image: the context is asked for once and not tried again.
    EXPECT_EQ(refused.refusals, before + 1);
    EXPECT_EQ(image.graphics(), nullptr);
    EXPECT_EQ(image.GetWidth(), 8);
    EXPECT_EQ(image.GetHeight(), 6);
    // Drawing has no graphics to work on and fails with 2, while the calls further down need only
    // the image and must succeed.
    EXPECT_FALSE(image.Clear(0xFF000000));
    EXPECT_EQ(TypeParam::LastStatus(), 2);
    EXPECT_EQ(image.GetDpiX(), 0.0f);
    TypeParam thumbnail;
    ASSERT_TRUE(image.GetThumbnailImage(4, 3, &thumbnail));
    EXPECT_TRUE(thumbnail.IsLoaded());
    EXPECT_EQ(thumbnail.GetWidth(), 4);
    TypeParam copy(image);
    EXPECT_TRUE(copy.IsLoaded());
    EXPECT_FALSE(image.SaveToBytes().empty());
  }
}

// An effect without a native effect: GDI+ refuses it, and the effect's old auxiliary data is let go.
struct NoEffect : drawing::ImageEffect {
  // Taken from the GDI+ allocator, so that GdipFree can release it. The test does not free it
  // itself: after ApplyEffect the pointer must be null.
  void* aux = gpf::GdipAlloc(16);
  int32_t size = 16;
  void* GetNativeHandle() const override { return nullptr; }
  int32_t GetAuxDataSize() const override { return size; }
  void SetAuxDataSize(int32_t s) override { size = s; }
  void* GetAuxData() const override { return aux; }
  void SetAuxData(void* d) override { aux = d; }
  // Asks for auxiliary data, so that ApplyEffect has to deal with the old block even though the
  // effect fails.
  bool WantsAuxData() const override { return true; }
};

TYPED_TEST(ImageClasses, ApplyEffectWithoutEffectFails) {
  TypeParam image;
  MakeSample(image);
  NoEffect effect;
  EXPECT_FALSE(image.ApplyEffect(effect));
  EXPECT_NE(TypeParam::LastStatus(), 0);
  // Pointer and size must be reset together; a size left at 16 beside a null pointer would
  // describe memory that is gone.
  EXPECT_EQ(effect.aux, nullptr);
  EXPECT_EQ(effect.size, 0);
}

TYPED_TEST(ImageClasses, EncoderParameterList) {
  TypeParam image;
  MakeSample(image);
  drawing::EncoderParameters list;
  if (underWine()) {
    // Wine reports no parameter list (NotImplemented) before the list call, which would abort the process.
    EXPECT_FALSE(image.GetEncoderParameterList(drawing::kJpegFormat, list));
    EXPECT_EQ(TypeParam::LastStatus(), 6);
    // The skip returns from the test, so the checks below are not reached under Wine.
    GTEST_SKIP() << "Wine's GdipGetEncoderParameterList aborts the process";
  }
  ASSERT_TRUE(image.GetEncoderParameterList(drawing::kJpegFormat, list));
  EXPECT_GT(list.Count, 0);
}

TEST(FamilyStatus, EachFamilyKeepsItsOwn) {
  first::GpImage a;
  second::Gp2Bitmap b;
  EXPECT_FALSE(a.Create(0, 0));
  EXPECT_TRUE(b.Create(2, 2));
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
  EXPECT_EQ(second::Gp2Object::LastStatus(), 0);
  // The failed load also drops the 2 x 2 image that b held, which is why saving b gives nothing
  // further down.
  EXPECT_FALSE(b.CreateFromBytes(base::bytesOf("junk")));
  EXPECT_NE(second::Gp2Object::LastStatus(), 0);
  EXPECT_TRUE(a.Create(2, 2));
  EXPECT_EQ(first::GpObject::LastStatus(), 0);
  EXPECT_NE(second::Gp2Object::LastStatus(), 0);
  EXPECT_TRUE(a.SaveToBytes("nope").empty());
  EXPECT_TRUE(b.SaveToBytes().empty());  // b holds nothing now
  EXPECT_NE(first::GpObject::LastStatus(), 0);
  EXPECT_TRUE(a.Dispose());
  EXPECT_EQ(first::GpObject::LastStatus(), 0);
  // The 2 comes from saving the empty b; the successful Dispose of a set only the first family's
  // status to 0.
  EXPECT_EQ(second::Gp2Object::LastStatus(), 2);
}

TEST(RotatedSize, OfAHundredByFifty) {
  struct Case {
    int angle;
    float w, h;
  };
  // The corners lie 99 and 49 apart, not 100 and 50, so an unturned picture measures 99 x 49. A
  // quarter turn either way swaps the two.
  for (const Case& c : {Case{90, 49, 99}, Case{0, 99, 49}, Case{180, 99, 49}, Case{-90, 49, 99}}) {
    SCOPED_TRACE(c.angle);
    float w = -1, h = -1;
    first::GpBitmap::GetRotatedSize(100, 50, c.angle, w, h);
    EXPECT_NEAR(w, c.w, 1e-3);
    EXPECT_NEAR(h, c.h, 1e-3);
  }
  float w = 0, h = 0;
  // At 45 degrees each side adds 99 x 0.7071 to the width, so the result is 99 times the square
  // root of 2, about 140.
  second::Gp2Image::GetRotatedSize(100, 100, 45, w, h);
  EXPECT_NEAR(w, 99 * 1.41421356f, 1e-2);
  EXPECT_NEAR(h, w, 1e-3);
}

TEST(ImageGraphics, ContextFollowsTheImage) {
  first::GpImage image;
  EXPECT_EQ(image.graphics(), nullptr);
  ASSERT_TRUE(image.Create(6, 4));
  ASSERT_NE(image.graphics(), nullptr);
  EXPECT_TRUE(image.Clear(0xFF0000FF));
  EXPECT_EQ(image.GetPixel(5, 3), 0xFF0000FFu);
  EXPECT_GT(image.GetDpiX(), 0.0f);
  gp::GpSolidFill* fill = nullptr;
  ASSERT_EQ(gpf::GdipCreateSolidFill(0xFF00FF00, &fill), gp::Ok);
  first::GpObject brush;
  // The object only carries the handle to the call; the fill is deleted by hand once the drawing
  // is done.
  brush.SetNativeHandle(fill);
  EXPECT_TRUE(image.FillRectangleI(&brush, 0, 0, 2, 2));
  // The filled square covers 0 and 1 in both directions, so (1, 1) is its last pixel.
  EXPECT_EQ(image.GetPixel(1, 1), 0xFF00FF00u);
  gpf::GdipDeleteBrush(fill);
  // A new image gets a new context; none gets none.
  ASSERT_TRUE(image.Create(3, 3));
  // Drawing must land on the new 3 x 3 image; a context kept from the old one would leave these
  // pixels untouched.
  EXPECT_TRUE(image.Clear(0xFFFFFFFF));
  EXPECT_EQ(image.GetPixel(2, 2), 0xFFFFFFFFu);
  ASSERT_TRUE(image.Dispose());
  EXPECT_EQ(image.graphics(), nullptr);
  EXPECT_FALSE(image.Clear(0));
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
}

TEST(BitmapFromGdi, JpegBytesAndScreenResolution) {
  BITMAPINFO info{};
  // 16 wide with 32 bits a pixel; the negative height makes the rows run from the top down and
  // still counts as 8.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  first::GpBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateFromHBITMAP(dib));
  EXPECT_EQ(bitmap.GetWidth(), 16);
  EXPECT_EQ(bitmap.GetPixelFormat(), PixelFormat32bppRGB);
  // The resolution depends on the screen, so anything from 48 to 144 passes.
  EXPECT_NEAR(bitmap.GetHorizontalResolution(), 96.0f, 48.0f);
  const Bytes jpeg = bitmap.SaveToBytes(drawing::kJpegFormat);
  EXPECT_TRUE(StartsWith(jpeg, kJpegStart));
  second::Gp2Bitmap other;
  EXPECT_TRUE(other.CreateFromHBITMAP(dib));
  DeleteObject(dib);
  // A made-up number in place of a bitmap handle. The call must fail with a status, and the image
  // loaded just before must be gone.
  EXPECT_FALSE(other.CreateFromHBITMAP(reinterpret_cast<HBITMAP>(0x1234)));
  EXPECT_NE(second::Gp2Object::LastStatus(), 0);
  EXPECT_FALSE(other.IsLoaded());
}

}  // namespace
