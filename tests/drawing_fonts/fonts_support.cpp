#include "fonts_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "base/wide.h"
#include "drawing/second/family.h"

namespace fonts_test {

base::Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return base::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

base::Bytes embeddedFont(int index) {
  return readFile(std::string(OSTREL_FONT_DIR) + kEmbedded[index]);
}

second::Gp2PrivateFontCollection& shippedFonts() {
  static second::Gp2PrivateFontCollection fonts = [] {
    second::Gp2PrivateFontCollection made;
    made.Create();
    for (int i = 0; i < 3; ++i) made.AddMemoryFont(embeddedFont(i));
    made.AddFontFile(kXiHeiFile);
    return made;
  }();
  return fonts;
}

base::Text installedTrueTypeFace() {
  gp::GpFontCollection* installed = nullptr;
  INT count = 0;
  if (gpf::GdipNewInstalledFontCollection(&installed) != gp::Ok ||
      gpf::GdipGetFontCollectionFamilyCount(installed, &count) != gp::Ok || count <= 0) {
    return {};
  }
  std::vector<gp::GpFontFamily*> families(count);
  gpf::GdipGetFontCollectionFamilyList(installed, count, families.data(), &count);
  for (int i = 0; i < count; ++i) {
    WCHAR name[LF_FACESIZE] = {};
    gpf::GdipGetFamilyName(families[i], name, LANG_NEUTRAL);
    BOOL regular = FALSE;
    gpf::GdipIsStyleAvailable(families[i], gp::FontStyleRegular, &regular);
    // Plain names only: vertical faces ("@..."), names cut short and the program's own faces are no use.
    const base::Text face = base::FromWide(name);
    const bool own = face.rfind("Xi", 0) == 0;
    if (regular && !face.empty() && face[0] != '@' && face.size() < 31 && !own) return face;
  }
  return {};
}

namespace {
struct FontsEnvironment : testing::Environment {
  void SetUp() override { second::Startup(); }
};
const auto* env = testing::AddGlobalTestEnvironment(new FontsEnvironment);
}  // namespace

}  // namespace fonts_test
