// What the save, copy and entry-list tests share: the program started once, a main window with the controls
// these operations use, pictures made and read back, a scratch folder, and the messages the user was shown.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "support/decode.h"
#include "support/support.h"

namespace test {

inline constexpr const char* kWin = "MainWindow";

// A w x h PNG whose row y has the colour colourOf(y) (0x00RRGGBB).
base::Bytes bandedPng(int w, int h, uint32_t (*colourOf)(int y));
base::Bytes solidPng(int w, int h, uint32_t rgb);


// The main window (only the controls these operations use) open for each test; every message box is
// answered OK and its text kept.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::vector<std::string> messages;
};

}  // namespace test
