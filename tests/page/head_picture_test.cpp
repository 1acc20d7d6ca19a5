// A composed head as a user sees it: the strips in place and each status item's ink where it belongs,
// measured against the head background with a few pixels of tolerance.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/second/image.h"
#include "maker/page/page_composer.h"
#include "maker/page/page_resources.h"
#include "page_env.h"

namespace {

using pagetest::Box;
using pagetest::differs_from;
using pagetest::ink_box;

constexpr int kPlace = 3;  // pixels an edge may move with the font rendering
const Box kBar = {0, 0, 1241, 70};

// The head as it is before the status bar is drawn: background and the two strips.
struct Unpainted {
  page::Gp2Graphics canvas;
  Unpainted() {
    canvas.CreateCanvas(1242, 384);
    const std::pair<const char*, float> pictures[] = {
        {"HEAD_BACKGROUND", 0}, {"STRIP_SEARCH", 192}, {"STRIP_MONTH", 192 + 129}};
    for (const auto& [name, y] : pictures) {
      second::Gp2Image picture;
      picture.CreateFromBytes(page::page_resource(name));
      canvas.DrawImageAt(&picture, 0, y);
    }
  }
};

struct HeadPicture : testing::Test {
  page::PageComposer composer;
  Unpainted unpainted;
  void SetUp() override {
    composer.begin_head();
    composer.set_font_family("");
  }
  page::CanvasPixels head(const page::StatusSettings& settings) {
    composer.make_head_picture(settings);
    return page::canvas_pixels(composer.head());
  }
  pagetest::IsInk drawn() const { return differs_from(page::canvas_pixels(unpainted.canvas)); }
};

struct Item {
  const char* name;
  Box area;      // searched for ink
  Box expected;  // where its ink lies
  bool white;    // text, drawn white
};

void expect_items(const page::CanvasPixels& p, const pagetest::IsInk& ink, const std::vector<Item>& items,
                  const char* settings) {
  for (const Item& item : items) {
    const Box got = ink_box(p, item.area, ink);
    EXPECT_NEAR(got.left, item.expected.left, kPlace) << settings << " " << item.name;
    EXPECT_NEAR(got.top, item.expected.top, kPlace) << settings << " " << item.name;
    EXPECT_NEAR(got.right, item.expected.right, kPlace) << settings << " " << item.name;
    EXPECT_NEAR(got.bottom, item.expected.bottom, kPlace) << settings << " " << item.name;
    if (item.white) {
      EXPECT_LE(pagetest::colour_distance(pagetest::dominant_colour(p, item.area, ink), 0xFFFFFF), 8)
          << settings << " " << item.name;
    }
  }
}

// The right run, from the right edge: charging mark, battery, "98%", then the icons.
const std::vector<Item> kRightRun = {
    {"charging mark", {1200, 0, 1241, 70}, {1205, 14, 1220, 42}, false},
    {"battery", {1110, 0, 1199, 70}, {1123, 16, 1193, 43}, false},
    {"battery number", {1025, 0, 1109, 70}, {1040, 23, 1099, 46}, true},
    {"icon 10", {975, 0, 1024, 70}, {988, 18, 1009, 41}, false},
    {"icon 11", {925, 0, 974, 70}, {937, 18, 964, 43}, false},
    {"icon 9", {878, 0, 924, 70}, {886, 17, 911, 44}, false},
    {"icon 8", {820, 0, 877, 70}, {837, 16, 871, 41}, false},
};

TEST_F(HeadPicture, StripsUnderTheBarAndNothingElseOutsideIt) {
  const page::CanvasPixels p = head(page::StatusSettings());
  // The title bar and both strips are exactly the pictures; all drawing stays in the bar's top 70 rows.
  EXPECT_TRUE(ink_box(p, {0, 71, 1241, 383}, differs_from(page::canvas_pixels(unpainted.canvas), 0)).empty());
  EXPECT_FALSE(ink_box(p, kBar, drawn()).empty());
}

// Left run, clock and right run, for a preset operator (its picture) and for the operator's own text.
TEST_F(HeadPicture, ItemsInPlace) {
  const Item signal = {"signal", {0, 0, 123, 70}, {20, 22, 119, 37}, false};
  const Item clock = {"clock", {421, 0, 819, 70}, {579, 24, 663, 47}, true};
  struct Case {
    const char* operator_name;  // empty: the default, "中国联通"
    Item operator_item, network;
  } cases[] = {
      {"",
       {"operator", {124, 0, 279, 70}, {129, 21, 255, 48}, false},
       {"network", {280, 0, 420, 70}, {287, 18, 322, 40}, false}},
      {"CMCC",
       {"operator", {124, 0, 227, 70}, {131, 25, 219, 51}, true},
       {"network", {228, 0, 420, 70}, {236, 18, 271, 40}, false}},
  };
  for (const Case& c : cases) {
    page::StatusSettings s;  // 3G, 98 charging, all icons
    if (*c.operator_name) s.operator_name = base::bytesOf(c.operator_name);
    std::vector<Item> items = {signal, c.operator_item, c.network, clock};
    items.insert(items.end(), kRightRun.begin(), kRightRun.end());
    expect_items(head(s), drawn(), items, *c.operator_name ? c.operator_name : "preset");
  }
}

// The network mark follows the operator text at the same distance, whether the text ends in a letter or
// in an emoji picture.
TEST_F(HeadPicture, OperatorTextIsPassedByWhatItDrew) {
  int32_t gaps[2] = {0, 0}, ends[2] = {0, 0};
  const char* operators[] = {"CMCC", "CMCC/e001"};
  for (int i = 0; i < 2; ++i) {
    page::StatusSettings s;
    s.operator_name = base::bytesOf(operators[i]);
    // From right of the signal: the operator's ink, then the network mark's.
    const std::vector<Box> runs = pagetest::ink_runs(head(s), {124, 0, 420, 70}, drawn(), 10);
    ASSERT_EQ(runs.size(), 2u) << operators[i];
    gaps[i] = runs[1].left - runs[0].right;
    ends[i] = runs[0].right;
  }
  EXPECT_GT(ends[1], ends[0] + 30);  // the picture is drawn after the letters
  EXPECT_NEAR(gaps[1], gaps[0], kPlace);
}

}  // namespace
