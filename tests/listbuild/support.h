// What the list-building tests share: the program started once, the main window loaded once and emptied for
// every test, pictures with a known pixel at every place, files moved out of the way for a test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/bytes.h"
#include "maker/bill_entry.h"
#include "runtime/window.h"
#include "support/support.h"

namespace test {

inline constexpr const char* kMain = "MainWindow";
inline constexpr const char* kList = "超级列表框1";
inline constexpr const char* kAvatar = "图片框_头像";

// A w x h PNG whose pixel at (x, y) is RGB(x, y, 77).
base::Bytes patternPng(int w, int h);
// Size and pixel of picture bytes; false for bytes that are no picture.
bool pictureSize(const base::Bytes& picture, int& w, int& h);
COLORREF pixelAt(const base::Bytes& picture, int x, int y);
// The contents of the list control, row by row: "avatar|date|content|amount".
std::vector<std::string> listRows();
std::vector<std::string> entryRows();  // the same of the program-wide entries
maker::BillEntry entry(const char* content, const char* amount = "5");
void setEntries(const maker::BillEntries& entries);  // and rebuilds the list
// Picks the popup-menu item with this caption the next time a menu pops up; remembers the captions shown.
void chooseMenuItem(const char* caption, std::vector<std::string>* shown = nullptr);

// Moves a file aside for the object's life.
struct HiddenFile {
  std::string path, aside;
  explicit HiddenFile(std::string file);
  ~HiddenFile();
};

// The main window is loaded once; every test starts with an empty list and editor, and no stand-in answers.
class ListBuildTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace test
