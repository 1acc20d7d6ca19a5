// What the program keeps for its whole life, its start-up and its exit routine.
#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/second/graphics.h"
#include "maker/bill_entry.h"
#include "maker/page/page_composer.h"

namespace maker {

struct ProgramState {
  base::Text siteLabelText;
  base::Bytes croppedAvatar;  // made by the crop window
  BillEntries billEntries;
  float previewScale = 0;  // preview pixels per page pixel
  int pageStyle = 0;       // the page style the start window chose; only style 0 has settings
  page::PageComposer pageComposer;
  second::Gp2Graphics scratchGraphics;  // the main window's spare canvas, deleted when it closes
  std::vector<base::Text> nameList;  // lines of the name list file
  base::Bytes cropResult;
};

ProgramState& state();

// Program-wide objects, the exit routine, both drawing families' start-ups, in that order.
void start_program();
// Releases every program-wide object; runs once however often it is called.
void exit_routine();
bool exit_routine_ran();

}  // namespace maker
