// What the program keeps for its whole life, its start-up and its exit routine.
#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "maker/bill_entry.h"

namespace maker {

struct ProgramState {
  base::Text siteLabelText;
  base::Bytes croppedAvatar;  // made by the crop window
  BillEntries billEntries;
  float previewScale = 0;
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
