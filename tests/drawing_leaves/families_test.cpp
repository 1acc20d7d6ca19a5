/*
 * Checks that the two drawing families keep separate last statuses. For each wrapper class, one
 * family makes a failing call and the other a succeeding one, and both statuses are then compared
 * before the roles are swapped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "drawing/first/attributes.h"
#include "drawing/first/brush.h"
#include "drawing/first/pen.h"
#include "drawing/first/region.h"
#include "drawing/second/attributes.h"
#include "drawing/second/brush.h"
#include "drawing/second/pen.h"
#include "drawing/second/region.h"

namespace {

// Each class of one family fails on an empty object while the other family's twin succeeds.
struct Pair {
  const char* name;
  std::function<bool()> firstFails, secondFails, firstWorks, secondWorks;
};

// Instantiates the same class template for both families and wraps the work in four closures. Each
// closure makes its own object, and the flag says whether work creates the native object first.
template <template <class> class C, class Make>
Pair pair(const char* name, Make work) {
  return {name,
          [work] {
            C<first::Family> o;
            return work(o, false);
          },
          [work] {
            C<second::Family> o;
            return work(o, false);
          },
          [work] {
            C<first::Family> o;
            return work(o, true);
          },
          [work] {
            C<second::Family> o;
            return work(o, true);
          }};
}

TEST(Families, EachKeepsItsOwnLastStatus) {
  // With make false, Create is skipped and the setter meets an empty object; with make true, a
  // failed Create stops the setter from running.
  const Pair pairs[] = {
      pair<drawing::SolidBrush>(
          "brush", [](auto& b, bool make) { return (!make || b.Create(0xFF000000)) && b.SetColor(1); }),
      pair<drawing::Pen>(
          "pen", [](auto& p, bool make) { return (!make || p.Create(0xFF000000, 1, 0)) && p.SetWidth(2); }),
      pair<drawing::Region>("region",
                            [](auto& r, bool make) { return (!make || r.Create()) && r.MakeEmpty(); }),
      pair<drawing::ImageAttributes>(
          "attributes", [](auto& a, bool make) { return (!make || a.Create()) && a.SetGamma(1.2f, 0); }),
  };
  for (const auto& p : pairs) {
    // The failure comes first on purpose: if the status were shared, the success that follows
    // would overwrite the 2 with 0.
    EXPECT_FALSE(p.firstFails()) << p.name;
    EXPECT_TRUE(p.secondWorks()) << p.name;
    EXPECT_EQ(first::GpObject::LastStatus(), 2) << p.name;
    EXPECT_EQ(second::Gp2Object::LastStatus(), 0) << p.name;
    EXPECT_FALSE(p.secondFails()) << p.name;
    EXPECT_TRUE(p.firstWorks()) << p.name;
    EXPECT_EQ(second::Gp2Object::LastStatus(), 2) << p.name;
    EXPECT_EQ(first::GpObject::LastStatus(), 0) << p.name;
  }
}

}  // namespace
