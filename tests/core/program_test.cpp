#include "maker/program.h"

#include <gtest/gtest.h>

#include "drawing/first/family.h"
#include "drawing/second/family.h"

namespace {
int calls = 0;
gp::Status WINAPI CountingStartup(ULONG_PTR*, const gp::GdiplusStartupInput*, gp::GdiplusStartupOutput*) {
  ++calls;
  return gp::Ok;
}
}  // namespace

// One test: the program starts once per process, as it does for real.
TEST(Program, StartsBothFamiliesThenReleasesEverythingOnce) {
  maker::start_program();
  EXPECT_NE(first::gdiplusToken1, 0u);
  EXPECT_NE(second::gdiplusToken2, 0u);
  const ULONG_PTR token = first::gdiplusToken1;
  // A second start-up with the token set calls nothing.
  EXPECT_TRUE(drawing::StartFamily(first::gdiplusToken1, CountingStartup));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(first::gdiplusToken1, token);

  EXPECT_TRUE(maker::state().billEntries.empty());
  maker::state().billEntries.push_back({"p", "03-07", "李明-转账", "200", ""});
  maker::state().croppedAvatar = {1, 2, 3};
  maker::exit_routine();
  EXPECT_TRUE(maker::exit_routine_ran());
  maker::exit_routine();  // the registered call at process end finds nothing left to free
  EXPECT_TRUE(maker::state().billEntries.empty());
  EXPECT_TRUE(maker::state().croppedAvatar.empty());
}
