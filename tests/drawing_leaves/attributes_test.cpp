/*
 * Checks the image attributes wrapper through its lifecycle, its setters and its effect on real
 * pixels. Tests start from an empty object, call Create, then make one call and read the returned
 * bool, with LastStatus giving the GDI+ reason: 2 is invalid parameter and 6 is not implemented.
 * The status belongs to the family, not to the object, so it has to be read before the next
 * wrapper call. Calls that Wine does not implement are expected to fail there and to succeed
 * elsewhere. The last test bypasses the wrapper and draws through the flat GDI+ API.
 */
#include "drawing/first/attributes.h"

#include <gtest/gtest.h>

#include <functional>

#include "drawing/second/attributes.h"
#include "leaves.h"

namespace {

using Attributes = first::GpImageAttributes;
constexpr int32_t kDefault = 0, kBitmap = 1;

// Builds a 5x5 colour matrix stored flat. Element (i, i) is at i * 5 + i, which is i * 6, so the
// ones land at 0, 6, 12, 18 and 24.
std::vector<float> identity() {
  std::vector<float> m(25, 0.0f);
  for (int i = 0; i < 5; ++i) m[i * 6] = 1.0f;
  return m;
}

TEST(ImageAttributes, CreateDisposeAndCopies) {
  Attributes a;
  EXPECT_FALSE(a.IsCreated());
  EXPECT_FALSE(a.Dispose());  // the null handle goes to GDI+
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
  ASSERT_TRUE(a.Create());
  // Creating over an existing native object must succeed as well.
  ASSERT_TRUE(a.Create());
  EXPECT_TRUE(a.IsCreated());
  Attributes copy = a;
  EXPECT_NE(copy.GetNativeHandle(), a.GetNativeHandle());
  Attributes clone;
  EXPECT_TRUE(a.Clone(&clone));
  EXPECT_TRUE(clone.IsCreated());
  EXPECT_TRUE(a.Dispose());
  EXPECT_FALSE(a.IsCreated());
  EXPECT_EQ(a.GetNativeHandle(), nullptr);
  // The copy has to stay usable after its source is disposed, which it could not if the two shared
  // a handle.
  EXPECT_TRUE(copy.SetGamma(2.0f, kDefault));
}

TEST(ImageAttributes, SettersAndClearers) {
  // One wrapper call per row. wineReturns6 marks the calls that are expected to fail with status 6
  // under Wine.
  struct Row {
    const char* name;
    std::function<bool(Attributes&)> call;
    bool wineReturns6;
  } rows[] = {
      {"gamma", [](Attributes& a) { return a.SetGamma(1.5f, kDefault); }, false},
      {"clear gamma", [](Attributes& a) { return a.ClearGamma(kDefault); }, false},
      {"no-op", [](Attributes& a) { return a.SetNoOp(kBitmap); }, false},
      {"clear no-op", [](Attributes& a) { return a.ClearNoOp(kBitmap); }, false},
      {"colour key", [](Attributes& a) { return a.SetColorKey(0xFF000000, 0xFF101010, kDefault); }, false},
      {"clear colour key", [](Attributes& a) { return a.ClearColorKey(kDefault); }, false},
      {"remap",
       [](Attributes& a) {
         return a.SetRemapTable({{0xFFFF0000, 0xFF00FF00}}, kBitmap);
       },
       false},
      {"clear remap", [](Attributes& a) { return a.ClearRemapTable(kBitmap); }, false},
      {"matrix", [](Attributes& a) { return a.SetColorMatrix(identity(), 0, kDefault); }, false},
      {"matrices", [](Attributes& a) { return a.SetColorMatrices(identity(), identity(), 2, kDefault); },
       false},
      {"clear matrix", [](Attributes& a) { return a.ClearColorMatrix(kDefault); }, false},
      {"wrap", [](Attributes& a) { return a.SetWrapMode(4, 0xFF000000); }, false},
      {"reset", [](Attributes& a) { return a.Reset(kDefault); }, false},
      {"threshold", [](Attributes& a) { return a.SetThreshold(0.5f, kDefault); }, true},
      {"clear threshold", [](Attributes& a) { return a.ClearThreshold(kDefault); }, true},
      {"output channel", [](Attributes& a) { return a.SetOutputChannel(1, kBitmap); }, true},
      {"clear output channel", [](Attributes& a) { return a.ClearOutputChannel(kBitmap); }, true},
      {"profile", [](Attributes& a) { return a.SetOutputChannelColorProfile("配置.icc", kBitmap); }, true},
      {"clear profile", [](Attributes& a) { return a.ClearOutputChannelColorProfile(kBitmap); }, true},
      {"identity", [](Attributes& a) { return a.SetToIdentity(kDefault); }, true},
  };
  // Each row gets a fresh object, so the clear rows also prove that clearing a setting that was
  // never made succeeds.
  for (const auto& row : rows) {
    Attributes a;
    ASSERT_TRUE(a.Create());
    const bool ok = row.call(a);
    if (underWine() && row.wineReturns6) {
      EXPECT_FALSE(ok) << row.name;
      EXPECT_EQ(first::GpObject::LastStatus(), 6) << row.name;
    } else {
      EXPECT_TRUE(ok) << row.name;
    }
    // Without a native object the call must fail on both platforms, so this check stays outside
    // the Wine branch.
    Attributes empty;
    EXPECT_FALSE(row.call(empty)) << row.name;
  }
}

TEST(ImageAttributes, ShortMatrixIsRefused) {
  Attributes a;
  a.Create();
  // One float short of the 25 that a 5x5 matrix needs.
  EXPECT_FALSE(a.SetColorMatrix(std::vector<float>(24, 1.0f), 0, kDefault));
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
  // A valid first matrix must not hide an empty second one.
  EXPECT_FALSE(a.SetColorMatrices(identity(), {}, 0, kDefault));
}

// Lays out a GDI+ ColorPalette as bytes: flags in bytes 0 to 3, the entry count in bytes 4 to 7,
// then four bytes per ARGB colour. Two colours therefore give 16 bytes.
base::Bytes palette(std::initializer_list<uint32_t> colours) {
  base::Bytes block = base::JoinBytes({});
  const base::Bytes flags = base::bytesOf(0), count = base::bytesOf(static_cast<int32_t>(colours.size()));
  block = base::JoinBytes({&flags, &count});
  for (uint32_t c : colours) {
    const base::Bytes entry = base::bytesOf(static_cast<int32_t>(c));
    block = base::JoinBytes({&block, &entry});
  }
  return block;
}

TEST(ImageAttributes, AdjustedPaletteRemapsColours) {
  Attributes a;
  ASSERT_TRUE(a.Create());
  // The pair is old colour, then new colour: opaque red becomes opaque blue, and green has no
  // entry, so it must come back unchanged.
  ASSERT_TRUE(a.SetRemapTable({{0xFFFF0000, 0xFF0000FF}}, kBitmap));
  base::Bytes p = palette({0xFF00FF00, 0xFFFF0000});
  ASSERT_TRUE(a.GetAdjustedPalette(p, kBitmap));
  EXPECT_EQ(p, palette({0xFF00FF00, 0xFF0000FF}));
  // A block that claims more colours than it holds is refused and left alone.
  base::Bytes bad = palette({0xFFFF0000});
  // Byte 4 is the low byte of the little-endian count, so the block now claims 200 entries while
  // it holds one.
  bad[4] = 200;
  // Taken after the edit, so the comparison below shows that the refused call wrote nothing.
  const base::Bytes kept = bad;
  EXPECT_FALSE(a.GetAdjustedPalette(bad, kBitmap));
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
  EXPECT_EQ(bad, kept);
  // Two bytes cannot even hold the eight-byte header.
  base::Bytes tiny{1, 2};
  EXPECT_FALSE(a.GetAdjustedPalette(tiny, kBitmap));
}

// The attributes take effect when an image is drawn with them: a colour key clears the red pixel.
TEST(ImageAttributes, ColourKeyAppliesWhenDrawing) {
  gp::GpBitmap* source = nullptr;
  ASSERT_EQ(gpf::GdipCreateBitmapFromScan0(2, 1, 0, PixelFormat32bppARGB, nullptr, &source), gp::Ok);
  gpf::GdipBitmapSetPixel(source, 0, 0, 0xFFFF0000);
  gpf::GdipBitmapSetPixel(source, 1, 0, 0xFF0000FF);
  second::Gp2ImageAttributes a;
  ASSERT_TRUE(a.Create());
  // The low and high bounds are equal, so the key matches just this exact red and leaves the blue
  // pixel alone.
  ASSERT_TRUE(a.SetColorKey(0xFFFF0000, 0xFFFF0000, kDefault));
  TestGraphics<second::Family> g(2, 1);
  auto* graphics = static_cast<gp::GpGraphics*>(g.GetNativeHandle());
  ASSERT_EQ(gpf::GdipDrawImageRectRectI(graphics, source, 0, 0, 2, 1, 0, 0, 2, 1, gp::UnitPixel,
                                        drawing::handleOf<gp::GpImageAttributes>(&a), nullptr, nullptr),
            gp::Ok);
  // Waits for pending drawing to finish before the pixels are read from the bitmap behind the
  // graphics.
  gpf::GdipFlush(graphics, gp::FlushIntentionSync);
  gp::ARGB left = 1, right = 0;
  gpf::GdipBitmapGetPixel(g.bitmap, 0, 0, &left);
  gpf::GdipBitmapGetPixel(g.bitmap, 1, 0, &right);
  // Only alpha is compared, because a keyed pixel has to be transparent whatever its colour bits
  // are.
  EXPECT_EQ(left >> 24, 0u);
  EXPECT_EQ(right, 0xFF0000FFu);
  gpf::GdipDisposeImage(source);
}

}  // namespace
