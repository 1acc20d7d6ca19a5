#include "page_env.h"

#include <gtest/gtest.h>

#include "drawing/second/family.h"
#include "maker/page/picture_strip.h"
#include "maker/page/status_bar_painter.h"
#include "maker/page/status_fonts.h"

namespace pagetest {

Picture::Picture(const base::Bytes& png) {
  if (!bitmap.CreateFromBytes(png)) return;
  width = bitmap.GetWidth();
  height = bitmap.GetHeight();
}

namespace {
struct PageEnvironment : testing::Environment {
  void SetUp() override {
    second::Startup();
    page::load_status_fonts();
    page::cut_battery_strips();
    page::StatusBarPainter().set_font_family("");
  }
};
const auto* env = testing::AddGlobalTestEnvironment(new PageEnvironment);
}  // namespace

}  // namespace pagetest
