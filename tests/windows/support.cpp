#include "support.h"

#include <vector>

#include "runtime/data.h"
#include "runtime/image_codec.h"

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
  rt::codec::Canvas canvas;
  if (!canvas.make(r.right - r.left, r.bottom - r.top)) return false;
  HDC screen = GetDC(nullptr);
  const bool copied = BitBlt(canvas.dc, 0, 0, canvas.w, canvas.h, screen, r.left, r.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  if (!copied) return false;
  GdiFlush();
  const base::Bytes png = rt::codec::pngOfPixels(canvas.bits, canvas.w, canvas.h, canvas.w * 4);
  if (shot && !decode(png, *shot)) return false;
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
