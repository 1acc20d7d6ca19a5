// Test helpers shared by the test programs that make windows, files or pictures.
#pragma once

#include <windows.h>

#include <string>

#include "base/bytes.h"

namespace test {

// A new empty folder under the system's temporary folder, removed with its files when the object goes.
struct ScratchFolder {
  std::string path;
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string file(const char* name) const { return path + "\\" + name; }
};
void removeTree(const std::string& dir);

// Handles the messages that are waiting (paints included), a few rounds.
void pump(int rounds = 3, DWORD pause = 30);

bool isPng(const base::Bytes& bytes);

// GDI+ for the whole test program, for tests that draw without starting the program.
void startGdiplusForAllTests();

}  // namespace test
