#include "maker/program.h"

#include <cstdlib>

#include "drawing/first/family.h"
#include "drawing/second/family.h"
#include "maker/brand.h"
#include "maker/page/picture_strip.h"
#include "maker/page/status_fonts.h"
#include "runtime/window.h"

namespace maker {

namespace {
ProgramState* programState = nullptr;
bool exitRan = false;

void run_exit_routine() { exit_routine(); }
}  // namespace

ProgramState& state() {
  // Made on first use and never destroyed by the C++ run time: the exit routine owns its release.
  if (!programState) programState = new ProgramState();
  return *programState;
}

void start_program() {
  state();
  std::atexit(run_exit_routine);
  rt::set_default_title(program_name_text());
  first::Startup();
  second::Startup();
}

void exit_routine() {
  if (exitRan || !programState) return;
  exitRan = true;
  ProgramState& s = *programState;
  s.siteLabelText.clear();
  s.croppedAvatar.clear();
  s.billEntries.clear();
  s.pageComposer.head().DeleteCanvas();
  s.pageComposer.content().DeleteCanvas();
  s.pageComposer.begin_rows();
  page::digitStripA = {};
  page::stripCellsA.clear();
  page::digitStripB = {};
  page::stripCellsB.clear();
  page::privateFonts.Delete();
  page::default_font_families.clear();
  s.nameList.clear();
  s.scratchGraphics.DeleteCanvas();
  s.cropResult.clear();
  // GDI+ and COM are never shut down: both end with the process.
  delete programState;
  programState = nullptr;
}

bool exit_routine_ran() { return exitRan; }

}  // namespace maker
