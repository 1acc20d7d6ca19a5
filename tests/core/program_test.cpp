#include "maker/program.h"

#include <gtest/gtest.h>

#include "drawing/first/family.h"
#include "drawing/second/family.h"
#include "maker/page/picture_strip.h"
#include "maker/page/status_fonts.h"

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

  // What the program holds by the time its main window is open.
  maker::ProgramState& s = maker::state();
  s.billEntries.push_back({"p", "03-07", "李明-转账", "200", ""});
  s.croppedAvatar = {1, 2, 3};
  page::cut_battery_strips();
  page::load_status_fonts();
  s.pageComposer.begin_head();
  ASSERT_TRUE(s.scratchGraphics.CreateCanvas(8, 8));
  const HBITMAP head = s.pageComposer.head().GetCanvasBitmap(), scratch = s.scratchGraphics.GetCanvasBitmap();
  ASSERT_EQ(GetObjectType(head), static_cast<DWORD>(OBJ_BITMAP));
  ASSERT_EQ(GetObjectType(scratch), static_cast<DWORD>(OBJ_BITMAP));
  ASSERT_FALSE(page::stripCellsA.empty());
  ASSERT_FALSE(page::digitStripB.cells().empty());
  ASSERT_TRUE(page::privateFonts.IsCreated());
  ASSERT_FALSE(page::default_font_families.empty());

  maker::exit_routine();
  EXPECT_TRUE(maker::exit_routine_ran());
  // The canvases' bitmaps are gone from the system; the strips' cells and the fonts are released.
  EXPECT_EQ(GetObjectType(head), 0u);
  EXPECT_EQ(GetObjectType(scratch), 0u);
  EXPECT_TRUE(page::stripCellsA.empty());
  EXPECT_TRUE(page::stripCellsB.empty());
  EXPECT_TRUE(page::digitStripA.cells().empty());
  EXPECT_TRUE(page::digitStripB.cells().empty());
  EXPECT_FALSE(page::privateFonts.IsCreated());
  EXPECT_TRUE(page::default_font_families.empty());
  maker::exit_routine();  // the registered call at process end finds nothing left to free
}
