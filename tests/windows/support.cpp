#include "support.h"

#include <vector>

#include "runtime/data.h"
#include "support/pictures.h"

namespace test {

namespace {

[[maybe_unused]] const bool gdiplus = (startGdiplusForAllTests(), true);

// The main window saves its settings and list beside the program when it closes.
struct ScratchProgramFolder : testing::Environment {
  void SetUp() override { useScratchProgramFolder(); }
};
const auto* scratch = testing::AddGlobalTestEnvironment(new ScratchProgramFolder);

}  // namespace

bool screenshot(const char* window, const std::string& name, Decoded* shot) {
  HWND hwnd = rt::window_handle(window);
  if (!hwnd) return false;
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  RedrawWindow(hwnd, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  pump();
  RECT r;
  GetWindowRect(hwnd, &r);
  Decoded shown;
  if (!grabScreen(r, shown)) return false;
  const base::Bytes png = pngOfPixels(shown.pixels.data(), shown.w, shown.h);
  if (shot) *shot = std::move(shown);
  CreateDirectoryA("..\\shots", nullptr);
  return !png.empty() && rt::write_file("..\\shots\\" + name + ".png", png);
}

std::vector<std::string> menu_items(const char* window, const char* menu, int choose) {
  std::vector<std::string> items;
  rt::set_menu_answerer([&](const rt::MenuDef& shown) {
    for (const rt::MenuItemDef& item : shown.items) items.push_back(item.caption ? item.caption : "");
    return choose;
  });
  rt::popup_menu(window, menu);
  rt::set_menu_answerer(nullptr);
  return items;
}

void WindowsTest::TearDown() {
  rt::set_menu_answerer(nullptr);
  for (const char* name : {"EmoticonPickerWindow", "CropWindow", "MainWindow", "StyleChooserWindow"})
    rt::close_window(name);
  pump();
}

}  // namespace test
