// What the run-time tests share: GDI+ for the program's lifetime, small pictures, a scratch folder.
#pragma once

#include <windows.h>

#include <string>

#include "base/bytes.h"
#include "support/support.h"

namespace test {

// A w x h PNG of one colour.
base::Bytes solidPng(int w, int h, COLORREF colour);
// Runs `act` from the message loop of whatever dialog or window is running, every few milliseconds,
// until it returns true.
void whenIdle(bool (*act)());

}  // namespace test
