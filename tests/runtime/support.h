// What the run-time tests share: GDI+ for the program's lifetime, small pictures, a scratch folder.
#pragma once

#include <windows.h>

#include <string>

#include "base/bytes.h"

namespace test {

// A w x h PNG of one colour.
base::Bytes solidPng(int w, int h, COLORREF colour);
bool isPng(const base::Bytes& bytes);
// A new empty folder under the system's temporary folder, removed with its files when the object goes.
struct ScratchFolder {
  std::string path;
  ScratchFolder();
  ~ScratchFolder();
  std::string file(const char* name) const { return path + "\\" + name; }
};
// Runs `act` from the message loop of whatever dialog or window is running, every few milliseconds,
// until it returns true.
void whenIdle(bool (*act)());

}  // namespace test
