#include "support.h"

#include "maker/handlers.h"
#include "maker/program.h"
#include "runtime/list_control.h"
#include "runtime/window.h"

namespace test {

namespace {

struct ProgramEnvironment : testing::Environment {
  void SetUp() override {
    useScratchProgramFolder();
    maker::start_program();
  }
};
const auto* env = testing::AddGlobalTestEnvironment(new ProgramEnvironment);

// The controls and places of the real main window that saving, copying and the entry list touch.
const rt::WindowDef& mainWindow() {
  using K = rt::Kind;
  // One control a line, as the window tables read.
  // clang-format off
  static const rt::WindowDef def{
      kWin,
      "账单",
      900,
      580,
      {
          {"按钮_生成2", K::Button, 392, 0, 66, 34, nullptr, "保存", {}, {}, {.click = maker::on_save_clicked}},
          {"按钮_生成1", K::Button, 458, 0, 80, 34, nullptr, "复制截图", {}, {}, {.click = maker::on_copy_clicked}},
          {"组合框_IOS8_字体", K::ComboBox, 10, 10, 100, 20, nullptr, "苹果字体", {"苹果字体", "自定义"}},
          {"超级列表框1", K::ListControl, 5, 291, 534, 269, nullptr, "", {},
           {{"头像", 160}, {"日期", 70}, {"内容", 200}, {"金额", 80}}},
          {"外形框3", K::ShapeBox, 552, 8, 328, 552},
          {"图片框_内容", K::PictureBox, 16, 104, 120, 88, "外形框3"},
          {"图片框_头", K::PictureBox, 16, 8, 120, 88, "外形框3"},
          {"纵向滚动条1", K::VScrollBar, 141, 80, 18, 144, "外形框3"},
      },
  };
  // clang-format on
  return def;
}

}  // namespace

base::Bytes bandedPng(int w, int h, uint32_t (*colourOf)(int y)) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) std::fill_n(pixels.begin() + static_cast<size_t>(y) * w, w, colourOf(y));
  return pngOfPixels(pixels.data(), w, h);
}

base::Bytes solidPng(int w, int h, uint32_t rgb) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, rgb);
  return pngOfPixels(pixels.data(), w, h);
}

// One window serves every test (making a window costs seconds under Wine); each test starts it empty.
void MainWindowTest::SetUp() {
  if (!rt::is_loaded(kWin)) {
    ASSERT_NE(rt::load_window(mainWindow()), nullptr);
  }
  rt::set_picture(kWin, "图片框_头", {});
  rt::set_picture(kWin, "图片框_内容", {});
  rt::set_scroll_position(kWin, "纵向滚动条1", 0);
  rt::list_clear(kWin, "超级列表框1");
  rt::list_new_images(kWin, "超级列表框1");
  maker::state().billEntries.clear();
  maker::state().previewScale = 0.25f;  // the preview laid out, as the window's start does
  rt::set_dialog_answerer([this](const rt::Text& text, const rt::Text&, const rt::Text&) {
    messages.push_back(text);
    return rt::DialogAnswer{};
  });
}

void MainWindowTest::TearDown() {
  rt::set_dialog_answerer({});
  maker::state().billEntries.clear();
}

}  // namespace test
