#include "support.h"

#include "maker/entry_list.h"
#include "maker/program.h"
#include "maker/windows/main_window.h"
#include "runtime/list_control.h"
#include "support/pictures.h"

namespace test {

namespace {

struct ProgramEnvironment : testing::Environment {
  void SetUp() override {
    useScratchProgramFolder();
    maker::start_program();
  }
  void TearDown() override {
    rt::set_dialog_answerer(nullptr);
    rt::set_menu_answerer(nullptr);
    maker::state().billEntries.clear();  // the main window saves its list when it closes
    for (const char* name : {"CropWindow", "MainWindow"}) rt::close_window(name);
    pump();
  }
};
const auto* env = testing::AddGlobalTestEnvironment(new ProgramEnvironment);

std::string joined(const maker::BillEntry& e) {
  return e.avatar + "|" + e.date + "|" + e.content + "|" + e.amount;
}

}  // namespace


base::Bytes patternPng(int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = (x << 16) | (y << 8) | 77;
  return pngOfPixels(pixels.data(), w, h);
}

bool pictureSize(const base::Bytes& picture, int& w, int& h) {
  Decoded d;
  if (!decode(picture, d)) return false;
  w = d.w;
  h = d.h;
  return true;
}

COLORREF pixelAt(const base::Bytes& picture, int x, int y) {
  Decoded d;
  const uint32_t rgb = decode(picture, d) && x >= 0 && y >= 0 && x < d.w && y < d.h ? d.at(x, y) : 0;
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::vector<std::string> listRows() {
  std::vector<std::string> rows;
  for (int row = 0; row < rt::list_row_count(kMain, kList); ++row) {
    std::string r = rt::list_cell(kMain, kList, row, 0);
    for (int column = 1; column < 4; ++column) {
      r += '|';
      r += rt::list_cell(kMain, kList, row, column);
    }
    rows.push_back(r);
  }
  return rows;
}

std::vector<std::string> entryRows() {
  std::vector<std::string> rows;
  for (const maker::BillEntry& e : maker::state().billEntries) rows.push_back(joined(e));
  return rows;
}

maker::BillEntry entry(const char* content, const char* amount) {
  return {"p_" + std::string(content), "03-07", content, amount, {}};
}

void setEntries(const maker::BillEntries& entries) {
  maker::state().billEntries = entries;
  maker::rebuild_entry_list(false);
}

void chooseMenuItem(const char* caption, std::vector<std::string>* shown) {
  rt::set_menu_answerer([caption, shown](const rt::MenuDef& menu) {
    int chosen = -1;
    for (size_t i = 0; i < menu.items.size(); ++i) {
      const std::string item = menu.items[i].caption ? menu.items[i].caption : "";
      if (shown) shown->push_back(item);
      if (item == caption) chosen = static_cast<int>(i);
    }
    return chosen;
  });
}

HiddenFile::HiddenFile(std::string file) : path(std::move(file)), aside(path + ".hidden") {
  if (GetFileAttributesA(aside.c_str()) != INVALID_FILE_ATTRIBUTES &&
      GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
    MoveFileA(aside.c_str(), path.c_str());  // left over from a run that stopped half-way
  MoveFileExA(path.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING);
}

HiddenFile::~HiddenFile() {
  MoveFileA(aside.c_str(), path.c_str());
}

void ListBuildTest::SetUp() {
  if (!rt::is_loaded(kMain)) rt::load_window(maker::MainWindow);
  ASSERT_TRUE(rt::is_loaded(kMain));
  setEntries({});
  for (const char* edit : {"编辑框_日期", "编辑框_内容", "编辑框_金额"}) rt::set_text(kMain, edit, "");
  rt::set_selected(kMain, kList, -1);
}

void ListBuildTest::TearDown() {
  rt::set_dialog_answerer(nullptr);
  rt::set_menu_answerer(nullptr);
  rt::close_window("CropWindow");
  pump();
}

}  // namespace test
