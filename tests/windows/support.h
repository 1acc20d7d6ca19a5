// What the window tests share: GDI+ for the program's lifetime, the message pump, screenshots, and a fixture
// that leaves no window behind.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "runtime/window.h"
#include "support/pictures.h"
#include "support/support.h"

namespace test {

// The window as it is on the screen, saved as shots\<name>.png beside the build's out folder and given in
// `shot`; false when it could not be taken.
bool screenshot(const char* window, const std::string& name, Decoded* shot = nullptr);
// Pops up a menu of a window with a stand-in user that remembers the captions and picks `choose` (-1: none).
std::vector<std::string> menu_items(const char* window, const char* menu, int choose = -1);

// Closes the four windows after each test.
class WindowsTest : public testing::Test {
 protected:
  void TearDown() override;
};

}  // namespace test
