#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/first/image.h"
#include "drawing/second/image.h"
#include "graphics_tests.h"

namespace {

template <class F>
struct Ops : testing::Test {
  using G = drawing::Graphics<F>;
  static int32_t status() { return F::lastStatus; }
};
TYPED_TEST_SUITE(Ops, Families);

void expectNear(gp::PointF got, gp::PointF want) {
  EXPECT_NEAR(got.X, want.X, 1e-3);
  EXPECT_NEAR(got.Y, want.Y, 1e-3);
}

}  // namespace

// About a centre: prepend puts the step before what the transform already does, append after it.
TYPED_TEST(Ops, ScaleAtAndRotateAtOrders) {
  const auto P = gp::MatrixOrderPrepend;
  const auto A = gp::MatrixOrderAppend;
  const struct {
    bool rotate;
    gp::MatrixOrder order;
    gp::PointF before;  // translation already in place
    gp::PointF from, to;
  } cases[] = {
      {false, P, {0, 0}, {10, 20}, {10, 20}},     // the centre stays put
      {false, P, {0, 0}, {11, 21}, {12, 23}},     // scale 2, 3 about (10, 20)
      {false, A, {0, 0}, {11, 21}, {12, 23}},     // same from identity
      {false, P, {100, 0}, {11, 21}, {112, 23}},  // scaled, then moved
      {false, A, {100, 0}, {11, 21}, {212, 23}},  // moved, then scaled about the centre
      {true, P, {0, 0}, {11, 0}, {10, 1}},        // quarter turn about (10, 0)
      {true, P, {0, 50}, {11, 0}, {10, 51}},     {true, A, {0, 50}, {11, 0}, {-40, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.rotate ? "rotate " : "scale ") << c.order << " from " << c.from.X
                                    << "," << c.from.Y);
    typename TestFixture::G g;
    ASSERT_TRUE(g.CreateCanvas(4, 4));
    ASSERT_TRUE(g.TranslateTransform(c.before.X, c.before.Y));
    if (c.rotate)
      ASSERT_TRUE(g.RotateTransformAt(90.0f, gp::PointF(10, 0), c.order));
    else
      ASSERT_TRUE(g.ScaleTransformAt(2.0f, 3.0f, gp::PointF(10, 20), c.order));
    TestMatrix<TypeParam> m(false);  // GetTransform gives it one
    ASSERT_TRUE(g.GetTransform(&m));
    ASSERT_NE(m.matrix(), nullptr);
    expectNear(m.map(c.from), c.to);
  }
}

TYPED_TEST(Ops, TransformWithoutGraphicsFails) {
  typename TestFixture::G g;
  EXPECT_FALSE(g.ScaleTransformAt(2.0f, 2.0f, gp::PointF(1, 1), gp::MatrixOrderPrepend));
  EXPECT_EQ(TestFixture::status(), 2);
  TestMatrix<TypeParam> m(false);
  EXPECT_FALSE(g.GetTransform(&m));
}

namespace {

// The shared operations on a canvas whose graphics goes missing for chosen calls (numbered from 0), so that
// a step of a composed call fails while the others run.
template <class F>
struct FlakySurface : drawing::GraphicsOps<F, FlakySurface<F>> {
  drawing::Graphics<F> canvas;
  std::vector<int> missing;
  mutable int calls = 0;
  gp::GpGraphics* graphics() const {
    const bool gone = std::find(missing.begin(), missing.end(), calls++) != missing.end();
    return gone ? nullptr : canvas.graphics();
  }
};

}  // namespace

// ScaleAt and RotateAt make all three calls whatever the first two give; the last one's status is theirs.
TYPED_TEST(Ops, ScaleAtAndRotateAtRunEveryStep) {
  const struct {
    bool rotate;
    int missing;  // the step that fails
    bool result;
    gp::PointF from, to;
  } cases[] = {
      {false, 0, true, {11, 21}, {2, 3}},     // scale 2, 3 after moving by (-10, -20) only
      {false, 1, true, {11, 21}, {11, 21}},   // the two moves undo each other
      {false, 2, false, {11, 21}, {32, 83}},  // moved by (10, 20) after the scale
      {true, 0, true, {11, 0}, {0, 1}},       // moved by (-10, 0), then a quarter turn
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.rotate ? "rotate" : "scale") << " missing step " << c.missing);
    FlakySurface<TypeParam> s;
    ASSERT_TRUE(s.canvas.CreateCanvas(4, 4));
    s.missing = {c.missing};
    const bool result = c.rotate ? s.RotateAt(90.0f, gp::PointF(10, 0), gp::MatrixOrderPrepend)
                                 : s.ScaleAt(2.0f, 3.0f, gp::PointF(10, 20), gp::MatrixOrderPrepend);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(TestFixture::status(), c.result ? 0 : 2);
    EXPECT_EQ(s.calls, 3);
    TestMatrix<TypeParam> m;
    ASSERT_EQ(gpf::GdipGetWorldTransform(s.canvas.graphics(), m.matrix()), gp::Ok);
    expectNear(m.map(c.from), c.to);
  }
}

TYPED_TEST(Ops, TransformPointsWritesTheArrayBack) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(4, 4));
  ASSERT_TRUE(g.SetPageUnit(gp::UnitPixel));
  ASSERT_TRUE(g.ScaleTransform(2.0f, 3.0f));
  std::vector<gp::PointF> points = {{1, 1}, {3, 4}};
  ASSERT_TRUE(g.TransformPoints(gp::CoordinateSpaceDevice, gp::CoordinateSpaceWorld, points));
  expectNear(points[0], {2, 3});
  expectNear(points[1], {6, 12});
  std::vector<gp::PointF> none;
  EXPECT_FALSE(g.TransformPoints(gp::CoordinateSpaceDevice, gp::CoordinateSpaceWorld, none));
}

TYPED_TEST(Ops, DrawPointIsADiscOfThePenWidth) {
  const struct {
    float width;
    int x, y;        // where the point goes
    int inX, inY;    // a pixel it must cover, or -1
    int outX, outY;  // a pixel it must leave alone
  } cases[] = {
      {0.0f, 5, 5, -1, -1, 7, 5},  // 0.4 across: nothing beyond its own pixel
      {3.0f, 5, 5, 6, 6, 9, 9},
      {2.6f, 5, 5, 7, 6, 9, 9},  // rounds to 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    typename TestFixture::G g;
    ASSERT_TRUE(g.CreateCanvas(12, 12));
    TestPen<TypeParam> pen(0xFF00FF00, c.width);
    ASSERT_TRUE(g.DrawPoint(&pen, static_cast<float>(c.x), static_cast<float>(c.y)));
    EXPECT_EQ(TestFixture::status(), 0);
    if (c.inX >= 0) {
      EXPECT_EQ(pixelAt(g, c.inX, c.inY), 0xFF00FF00u);
    }
    EXPECT_EQ(pixelAt(g, c.outX, c.outY), 0u);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        if (x < c.x - 1 || y < c.y - 1) {
          EXPECT_EQ(pixelAt(g, x, y), 0u) << x << "," << y;
        }
    ASSERT_TRUE(g.DrawPointI(&pen, 1, 1));
  }
}

// The graphics class rounds the pen width, the image class truncates it: a width of 1.6 draws the point of
// width 2 on a graphics and that of width 1 on an image.
TYPED_TEST(Ops, DrawPointRoundsOnAGraphicsAndTruncatesOnAnImage) {
  // Two points of the pen width on a 12 x 12 surface, and the pixels they leave.
  auto points = [](auto& surface, float width, auto pixel) {
    TestPen<TypeParam> pen(0xFF00FF00, width);
    EXPECT_TRUE(surface.DrawPoint(&pen, 5.0f, 5.0f));
    EXPECT_TRUE(surface.DrawPointI(&pen, 1, 8));
    std::vector<uint32_t> p;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) p.push_back(pixel(x, y));
    return p;
  };
  auto onGraphics = [&](float width) {
    typename TestFixture::G g;
    EXPECT_TRUE(g.CreateCanvas(12, 12));
    return points(g, width, [&](int x, int y) { return pixelAt(g, x, y); });
  };
  auto onImage = [&](float width) {
    drawing::Image<TypeParam> image;
    EXPECT_TRUE(image.Create(12, 12));
    return points(image, width, [&](int x, int y) { return image.GetPixel(x, y); });
  };
  ASSERT_NE(onGraphics(1.0f), onGraphics(2.0f));  // the two sizes are told apart
  ASSERT_NE(onImage(1.0f), onImage(2.0f));
  EXPECT_EQ(onGraphics(1.6f), onGraphics(2.0f));
  EXPECT_EQ(onGraphics(1.4f), onGraphics(1.0f));
  EXPECT_EQ(onImage(1.6f), onImage(1.0f));
  EXPECT_EQ(onImage(2.9f), onImage(2.0f));
}

TYPED_TEST(Ops, DrawPointWithoutPenFails) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(4, 4));
  EXPECT_FALSE(g.DrawPoint(nullptr, 1, 1));
  EXPECT_EQ(TestFixture::status(), 2);
  EXPECT_TRUE(allPixels(g, 0u));
}

TYPED_TEST(Ops, GettersGiveZeroWithoutGraphics) {
  typename TestFixture::G g;
  EXPECT_EQ(g.GetDpiX(), 0.0f);
  EXPECT_EQ(TestFixture::status(), 2);
  EXPECT_EQ(g.GetTextContrast(), 0u);
  EXPECT_EQ(g.GetNearestColor(0xFF123456), 0u);
  EXPECT_FALSE(g.IsVisiblePoint(1, 1));
  INT x = 5, y = 5;
  EXPECT_FALSE(g.GetRenderingOrigin(x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  ASSERT_TRUE(g.CreateCanvas(8, 8));
  EXPECT_GT(g.GetDpiX(), 0.0f);
  EXPECT_TRUE(g.IsVisiblePoint(1, 1));
  EXPECT_TRUE(g.SetRenderingOrigin(3, 4));
  EXPECT_TRUE(g.GetRenderingOrigin(x, y));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
}

TYPED_TEST(Ops, DrawImageAtDrawsTheWholeImageAtItsSize) {
  gp::GpBitmap* bitmap = nullptr;
  ASSERT_EQ(gpf::GdipCreateBitmapFromScan0(3, 2, 0, PixelFormat32bppARGB, nullptr, &bitmap), gp::Ok);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) gpf::GdipBitmapSetPixel(bitmap, x, y, 0xFFAA5500);
  drawing::Object<TypeParam> image;
  image.SetNativeHandle(bitmap);
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(8, 8));
  ASSERT_TRUE(g.SetInterpolationMode(gp::InterpolationModeNearestNeighbor));
  ASSERT_TRUE(g.DrawImageAt(&image, 4, 5));
  EXPECT_EQ(pixelAt(g, 4, 5), 0xFFAA5500u);
  EXPECT_EQ(pixelAt(g, 6, 6), 0xFFAA5500u);
  EXPECT_EQ(pixelAt(g, 7, 6), 0u);
  EXPECT_EQ(pixelAt(g, 4, 7), 0u);
  EXPECT_FALSE(g.DrawImageAt(nullptr, 0, 0));
  gpf::GdipDisposeImage(bitmap);
}

TYPED_TEST(Ops, DriverStringWithTooFewPositionsIsRefused) {
  typename TestFixture::G g;
  ASSERT_TRUE(g.CreateCanvas(8, 8));
  TestBrush<TypeParam> brush(0xFF000000);
  EXPECT_FALSE(g.DrawDriverString("abc", nullptr, &brush, {{0, 0}}, 0, nullptr));
  EXPECT_EQ(TestFixture::status(), 2);
}

// A failure in one family leaves the other family's status as it was.
TEST(Families, EachFailureStaysInItsFamily) {
  first::GpGraphics one;
  second::Gp2Graphics two;
  ASSERT_TRUE(two.CreateCanvas(4, 4));
  EXPECT_FALSE(one.CreateCanvas(0, 0));
  EXPECT_EQ(first::Family::lastStatus, 2);
  EXPECT_TRUE(two.Clear(0xFF000000));
  EXPECT_EQ(second::Family::lastStatus, 0);
  EXPECT_EQ(first::Family::lastStatus, 2);

  ASSERT_TRUE(one.CreateCanvas(4, 4));
  EXPECT_EQ(first::Family::lastStatus, 0);
  EXPECT_FALSE(two.DrawLine(nullptr, 0, 0, 1, 1));
  EXPECT_EQ(second::Family::lastStatus, 2);
  EXPECT_EQ(first::Family::lastStatus, 0);
  EXPECT_FALSE(two.ResizeCanvas(-1, 4));
  EXPECT_EQ(first::Family::lastStatus, 0);
}
