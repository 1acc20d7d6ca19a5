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
// Copies a folder with everything in it; false when something could not be copied.
bool copyTree(const std::string& from, const std::string& to);

// From the first call on, the program keeps its files (Config.ini, the entry list, pictures it makes) in a
// scratch folder of this test program's own, which holds a copy of the shipped data; the build's output
// folder stays as it was. Gives that folder.
const std::string& useScratchProgramFolder();

// Handles the messages that are waiting (paints included), a few rounds.
void pump(int rounds = 3, DWORD pause = 30);

// What a real box or common dialog does to the keyboard focus: it takes it while it is up and leaves it with
// the window that owns it. Whatever answers in place of one calls this to stand in for it.
void takeFocusAsABoxDoes();

bool isPng(const base::Bytes& bytes);
// A PNG chunk: length, type, data and the CRC over type and data.
base::Bytes pngChunk(const char* type, const base::Bytes& data);
// A w x h PNG of 8-bit palette indexes (red and blue alternating), which decodes to an indexed picture.
base::Bytes palettePng(int w, int h);

// GDI+ for the whole test program, for tests that draw without starting the program.
void startGdiplusForAllTests();

}  // namespace test
