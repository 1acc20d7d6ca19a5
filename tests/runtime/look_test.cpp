// What the controls look like on the screen: backgrounds of controls that hold others, and text in the
// heights the tables give.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/window.h"
#include "support.h"

namespace {

constexpr const char* kWin = "外观窗口";

std::vector<std::string> changes;
void onChange(rt::Event&) {
  changes.push_back(rt::control_name(rt::raising_control()));
}

const rt::WindowDef& lookWindow() {
  using K = rt::Kind;
  // clang-format off
  static const rt::WindowDef def{
      kWin,
      "外观",
      400,
      260,
      {
          {"分组框_外", K::GroupBox, 10, 10, 200, 130, nullptr, "外"},
          {"分组框_内", K::GroupBox, 10, 20, 150, 70, "分组框_外", "内"},
          {"标签_短", K::Label, 8, 20, 32, 16, "分组框_内", "日期："},
          {"选择框_内", K::CheckBox, 8, 44, 60, 16, "分组框_内", "充电", {}, {}, {.change = onChange}},
          {"标签_高", K::Label, 220, 10, 32, 40, nullptr, "日期："},
          {"按钮_窄", K::Button, 260, 10, 25, 78, nullptr, "更换头像"},
          {"编辑框_16", K::Edit, 220, 100, 63, 16, nullptr, "15:10"},
          {"编辑框_20", K::Edit, 220, 130, 63, 20, nullptr, "15:10"},
          {"编辑框_24", K::Edit, 220, 160, 63, 24, nullptr, "15:10"},
      },
  };
  // clang-format on
  return def;
}

class LookTest : public testing::Test {
 protected:
  void SetUp() override {
    changes.clear();
    ASSERT_NE(rt::load_window(lookWindow()), nullptr);
    SetWindowPos(rt::window_handle(kWin), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RedrawWindow(rt::window_handle(kWin), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    test::pump();
  }
  void TearDown() override { rt::close_window(kWin); }
  static HWND h(const char* control) { return rt::control_handle(kWin, control); }
};

COLORREF pixel(HWND hwnd, int x, int y) {
  HDC dc = GetDC(hwnd);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return c;
}

// The box around the dark (text) pixels of the client area; empty when there are none.
RECT ink(HWND hwnd) {
  RECT client, box{0, 0, 0, 0};
  GetClientRect(hwnd, &client);
  HDC dc = GetDC(hwnd);
  bool any = false;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      if (c == CLR_INVALID || GetRValue(c) > 100 || GetGValue(c) > 100 || GetBValue(c) > 100) continue;
      if (!any) box = {x, y, x + 1, y + 1};
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
             std::max<LONG>(box.bottom, y + 1)};
      any = true;
    }
  ReleaseDC(hwnd, dc);
  return box;
}

int lineHeight(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd, WM_GETFONT, 0, 0)));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, before);
  ReleaseDC(hwnd, dc);
  return tm.tmHeight;
}

TEST_F(LookTest, GroupBoxesThatHoldControlsShowTheWindowBackground) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (const char* box : {"分组框_外", "分组框_内"}) {
    SCOPED_TRACE(box);
    RECT r;
    GetClientRect(h(box), &r);
    EXPECT_EQ(pixel(h(box), r.right - 6, r.bottom - 6), face);  // inside the frame, beside the controls
    EXPECT_EQ(pixel(h(box), r.right - 6, 1), face);             // above the frame line, right of the caption
  }
}

TEST_F(LookTest, ControlsInNestedGroupBoxesStillRaiseTheirEvents) {
  SendMessageA(h("选择框_内"), BM_CLICK, 0, 0);
  EXPECT_EQ(changes, std::vector<std::string>{"选择框_内"});
}

TEST_F(LookTest, OneLineLabelShowsWhatFitsOfItsLineAndATallOneWraps) {
  const RECT shortInk = ink(h("标签_短")), tallInk = ink(h("标签_高"));
  const int line = lineHeight(h("标签_高"));
  EXPECT_GT(shortInk.right, 20) << "only the first character shows";
  EXPECT_GT(tallInk.bottom, line) << "the caption does not go on to a second line";
}

TEST_F(LookTest, NarrowButtonPutsItsCaptionOnSeveralLines) {
  const RECT r = ink(h("按钮_窄"));
  EXPECT_GT(r.bottom - r.top, lineHeight(h("按钮_窄")) * 3 / 2);
}

TEST_F(LookTest, EditsShowTheirTextWholeInTheirHeight) {
  for (const char* edit : {"编辑框_16", "编辑框_20", "编辑框_24"}) {
    SCOPED_TRACE(edit);
    RECT client;
    GetClientRect(h(edit), &client);
    EXPECT_LE(lineHeight(h(edit)), client.bottom);
    const RECT r = ink(h(edit));
    EXPECT_GT(r.bottom, r.top) << "no text shows";
    EXPECT_LT(r.bottom, client.bottom) << "the text is cut at the bottom";
  }
}

}  // namespace
