/*
 * Checks the pen wrapper: its plain properties, dash and compound arrays, custom caps, brushes,
 * transforms and ownership. Most tests create a pen, set a value and read it back, since a setter
 * that returns true could still have stored the wrong thing. Getters return plain values, so
 * failure shows in LastStatus, where 2 is invalid parameter and 6 is not implemented. Transforms
 * are judged by mapping points through the matrix that the pen returns.
 */
#include "drawing/first/pen.h"

#include <gtest/gtest.h>

#include <functional>

#include "drawing/second/pen.h"
#include "leaves.h"

namespace {

using Pen = first::GpPen;

TEST(Pen, WidthAndUnit) {
  Pen p;
  ASSERT_TRUE(p.Create(0xFF000000, 1.0f, 0));
  EXPECT_EQ(p.GetWidth(), 1.0f);
  EXPECT_EQ(p.GetUnit(), 0);
  EXPECT_TRUE(p.SetWidth(2.5f));
  EXPECT_EQ(p.GetWidth(), 2.5f);
  // Creating again replaces the pen, so both the unit and the width must be the new ones.
  ASSERT_TRUE(p.Create(0xFF000000, 3.0f, 2));  // pixels
  EXPECT_EQ(p.GetUnit(), 2);
  EXPECT_EQ(p.GetWidth(), 3.0f);
  // Points: Wine makes only world and pixel pens; a failed creation leaves no pen.
  const bool made = p.Create(0xFF000000, 1.0f, 3);
  EXPECT_EQ(made, !underWine());
  EXPECT_EQ(p.IsCreated(), made);
  if (!made) {
    EXPECT_EQ(first::GpObject::LastStatus(), 6);
  }
}

TEST(Pen, SetUnit) {
  if (underWine()) GTEST_SKIP() << "GdipSetPenUnit aborts the process under Wine";
  Pen p;
  ASSERT_TRUE(p.Create(0xFF000000, 1.0f, 0));
  EXPECT_TRUE(p.SetUnit(2));
  EXPECT_EQ(p.GetUnit(), 2);
}

TEST(Pen, DashPattern) {
  Pen p;
  ASSERT_TRUE(p.Create(0xFF000000, 1.0f, 0));
  // Starts with a stale value to show that the getter empties the vector when there is no pattern.
  std::vector<float> pattern{9.0f};
  EXPECT_EQ(p.GetDashPattern(pattern), 0);  // a solid pen has none
  EXPECT_TRUE(pattern.empty());
  EXPECT_EQ(first::GpObject::LastStatus(), 0);
  EXPECT_FALSE(p.SetDashPattern({}));
  EXPECT_NE(first::GpObject::LastStatus(), 0);
  // Lengths alternate dash and gap in multiples of the pen width. Setting them also switches the
  // dash style to custom, which the next check relies on.
  ASSERT_TRUE(p.SetDashPattern({3.0f, 1.0f, 0.5f, 1.0f}));
  EXPECT_EQ(p.GetDashStyle(), 5);  // custom
  EXPECT_EQ(p.GetDashPattern(pattern), 4);
  EXPECT_EQ(pattern, (std::vector<float>{3.0f, 1.0f, 0.5f, 1.0f}));
}

TEST(Pen, CompoundArray) {
  Pen p;
  ASSERT_TRUE(p.Create(0xFF000000, 4.0f, 0));
  std::vector<float> compound{1.0f};
  EXPECT_EQ(p.GetCompoundArray(compound), 0);
  EXPECT_TRUE(compound.empty());
  // Positions are fractions of the pen width: at width 4 this gives two parallel lines, each 1
  // unit wide, with a gap of 2 between them.
  ASSERT_TRUE(p.SetCompoundArray({0.0f, 0.25f, 0.75f, 1.0f}));
  EXPECT_EQ(p.GetCompoundArray(compound), 4);
  EXPECT_EQ(compound, (std::vector<float>{0.0f, 0.25f, 0.75f, 1.0f}));
}

// A custom cap comes back as a copy attached to the object given.
TEST(Pen, CustomCaps) {
  gp::GpAdjustableArrowCap* arrow = nullptr;
  ASSERT_EQ(gpf::GdipCreateAdjustableArrowCap(4.0f, 4.0f, TRUE, &arrow), gp::Ok);
  first::GpObject cap;
  // Lends the raw cap to a plain wrapper object so that it can be passed to the pen.
  cap.SetNativeHandle(arrow);
  Pen p;
  ASSERT_TRUE(p.Create(0xFF000000, 1.0f, 0));
  EXPECT_TRUE(p.SetCustomEndCap(&cap));
  first::GpObject back;
  ASSERT_TRUE(p.GetCustomEndCap(&back));
  ASSERT_NE(back.GetNativeHandle(), nullptr);
  EXPECT_NE(back.GetNativeHandle(), arrow);
  EXPECT_FALSE(p.GetCustomStartCap(nullptr));
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
  // The returned cap and the original are separate native objects, so each is deleted once.
  gpf::GdipDeleteCustomLineCap(static_cast<gp::GpCustomLineCap*>(back.GetNativeHandle()));
  gpf::GdipDeleteCustomLineCap(arrow);
}

TEST(Pen, SettersReadBack) {
  // One property per row. The getters widen to double, which holds every value here exactly,
  // including the 32-bit colour.
  struct Row {
    const char* name;
    std::function<bool(Pen&)> set;
    std::function<double(Pen&)> get;
    double expected;
  } rows[] = {
      {"start cap", [](Pen& p) { return p.SetStartCap(2); }, [](Pen& p) { return p.GetStartCap(); }, 2},
      {"end cap", [](Pen& p) { return p.SetEndCap(1); }, [](Pen& p) { return p.GetEndCap(); }, 1},
      {"dash cap", [](Pen& p) { return p.SetDashCap(2); }, [](Pen& p) { return p.GetDashCap(); }, 2},
      {"line caps", [](Pen& p) { return p.SetLineCaps(1, 2, 3); }, [](Pen& p) { return p.GetEndCap(); }, 2},
      {"line cap dash", [](Pen& p) { return p.SetLineCap(0, 0, 2); },
       [](Pen& p) { return p.GetDashCapAgain(); }, 2},
      {"join", [](Pen& p) { return p.SetLineJoin(2); }, [](Pen& p) { return p.GetLineJoin(); }, 2},
      {"miter", [](Pen& p) { return p.SetMiterLimit(4.5f); }, [](Pen& p) { return p.GetMiterLimit(); }, 4.5},
      {"alignment", [](Pen& p) { return p.SetAlignment(1); }, [](Pen& p) { return p.GetAlignment(); }, 1},
      {"dash style", [](Pen& p) { return p.SetDashStyle(2); }, [](Pen& p) { return p.GetDashStyle(); }, 2},
      {"dash offset", [](Pen& p) { return p.SetDashOffset(1.5f); }, [](Pen& p) { return p.GetDashOffset(); },
       1.5},
      {"colour", [](Pen& p) { return p.SetColor(0x80FF0000); }, [](Pen& p) { return p.GetColor(); },
       0x80FF0000u},
  };
  for (const auto& row : rows) {
    Pen p;
    ASSERT_TRUE(p.Create(0xFF000000, 2.0f, 0));
    EXPECT_TRUE(row.set(p)) << row.name;
    EXPECT_EQ(row.get(p), row.expected) << row.name;
    // An empty pen must refuse the setter, and its getter must give 0. Zero alone proves little
    // for properties where it is a valid value, so the status is checked too.
    Pen empty;
    EXPECT_FALSE(row.set(empty)) << row.name;
    EXPECT_EQ(row.get(empty), 0) << row.name;
    EXPECT_EQ(first::GpObject::LastStatus(), 2) << row.name;
  }
}

TEST(Pen, BrushInAndOut) {
  first::GpSolidBrush red;
  ASSERT_TRUE(red.Create(0xFFFF0000));
  Pen p;
  ASSERT_TRUE(p.CreateFromBrush(&red, 2.0f, 0));
  EXPECT_EQ(p.GetColor(), 0xFFFF0000u);
  EXPECT_EQ(p.GetPenType(), 0);  // solid colour
  first::GpSolidBrush out;
  // The object already holds a black brush, which must give way to the pen's red one.
  out.Create(0xFF000000);
  ASSERT_TRUE(p.GetBrush(&out));
  EXPECT_EQ(out.GetColor(), 0xFFFF0000u);
  red.SetColor(0xFF00FF00);
  EXPECT_TRUE(p.SetBrush(&red));
  EXPECT_EQ(p.GetColor(), 0xFF00FF00u);
}

// (10, 0) through the pen transform after translate(100, 0) and a quarter turn about (10, 0).
gp::PointF turnedAbout(int32_t order) {
  Pen p;
  p.Create(0xFF000000, 1.0f, 0);
  p.TranslateTransform(100.0f, 0.0f, 0);
  // Order 0 prepends the turn to the translation already in the pen, and order 1 appends it.
  EXPECT_TRUE(p.RotateTransformAt(90.0f, gp::PointF(10.0f, 0.0f), order));
  TestMatrix<first::Family> m(false);  // GetTransform gives it a native matrix
  EXPECT_TRUE(p.GetTransform(&m));
  EXPECT_NE(m.matrix(), nullptr);
  return m.map(gp::PointF(10.0f, 0.0f));
}

TEST(Pen, RotateAtOrders) {
  // The point is the centre of the turn, so it stays at (10, 0), and the translation then takes it
  // to (110, 0).
  const gp::PointF prepended = turnedAbout(0);  // the turn first: the centre stays, then moves right
  EXPECT_NEAR(prepended.X, 110.0f, 1e-3);
  EXPECT_NEAR(prepended.Y, 0.0f, 1e-3);
  // The translation gives (110, 0), which is (100, 0) from the centre. The quarter turn makes that
  // (0, 100), so the point ends at (10, 100).
  const gp::PointF appended = turnedAbout(1);  // moved right first, then turned about (10, 0)
  EXPECT_NEAR(appended.X, 10.0f, 1e-3);
  EXPECT_NEAR(appended.Y, 100.0f, 1e-3);
}

TEST(Pen, ScaleAtKeepsTheCentre) {
  Pen p;
  p.Create(0xFF000000, 1.0f, 0);
  // Scaling acts on the distance from (5, 5): the point (6, 6) is (1, 1) away, which becomes (2,
  // 3) and lands on (7, 8).
  ASSERT_TRUE(p.ScaleTransformAt(2.0f, 3.0f, gp::PointF(5.0f, 5.0f), 1));
  TestMatrix<first::Family> m;
  ASSERT_TRUE(p.GetTransform(&m));
  const gp::PointF centre = m.map(gp::PointF(5.0f, 5.0f));
  const gp::PointF other = m.map(gp::PointF(6.0f, 6.0f));
  EXPECT_NEAR(centre.X, 5.0f, 1e-3);
  EXPECT_NEAR(centre.Y, 5.0f, 1e-3);
  EXPECT_NEAR(other.X, 7.0f, 1e-3);
  EXPECT_NEAR(other.Y, 8.0f, 1e-3);
  EXPECT_TRUE(p.ResetTransform());
  // Remembered to show that the next read refills this matrix instead of attaching another.
  gp::GpMatrix* held = m.matrix();
  EXPECT_TRUE(p.GetTransform(&m));  // a matrix object that has a native matrix keeps it
  EXPECT_EQ(m.matrix(), held);
  // After the reset the point maps to itself, where the old contents would give 7.
  EXPECT_NEAR(m.map(gp::PointF(6.0f, 6.0f)).X, 6.0f, 1e-3);
  Pen none;
  TestMatrix<first::Family> empty(false);
  EXPECT_FALSE(none.GetTransform(&empty));
  EXPECT_EQ(first::GpObject::LastStatus(), 2);
  // A failed read must not leave a native matrix attached to the object.
  EXPECT_EQ(empty.matrix(), nullptr);
}

TEST(Pen, CopiesAndDelete) {
  second::Gp2Pen p;
  ASSERT_TRUE(p.Create(0xFF0000FF, 4.0f, 0));
  second::Gp2Pen copy = p;
  EXPECT_NE(copy.GetNativeHandle(), p.GetNativeHandle());
  EXPECT_TRUE(p.Delete());
  EXPECT_FALSE(p.IsCreated());
  EXPECT_FALSE(p.Delete());
  // Read after the source pen is deleted, so the copy must own a pen of its own.
  EXPECT_EQ(copy.GetWidth(), 4.0f);
  second::Gp2Pen clone;
  EXPECT_TRUE(copy.Clone(&clone));
  EXPECT_EQ(clone.GetColor(), 0xFF0000FFu);
}

}  // namespace
