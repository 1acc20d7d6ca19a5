#include "runtime/window.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/browser.h"
#include "support.h"
#include "support/input.h"

namespace {

constexpr const char* kWin = "测试窗口";

// What the handlers saw.
struct Seen {
  std::vector<std::string> events;  // "handler:control"
  int key = 0;
  int item = -1;
  std::string comboText;
  bool cancelClose = false;
  int destroyed = 0;
  int delta = 0;
  bool visibleWhenCreated = true;
  std::string textWhenCreated;
};
Seen seen;

void note(const char* what, rt::Event& e) {
  seen.events.push_back(std::string(what) + ":" + rt::control_name(rt::raising_control()));
  EXPECT_EQ(e.control, rt::raising_control());
  seen.item = e.item;
}
void onClick(rt::Event& e) {
  note("click", e);
}
void onChange(rt::Event& e) {
  note("change", e);
}
void onMouseDown(rt::Event& e) {
  note("down", e);
}
void onKey(rt::Event& e) {
  note("key", e);
  seen.key = e.key;
  if (e.key == VK_RETURN) rt::focus(kWin, "编辑框_金额");
}
void onComboChange(rt::Event& e) {
  note("change", e);
  seen.comboText = rt::text(kWin, "组合框_类型");
}
void onWheel(rt::Event& e) {
  note("wheel", e);
  seen.delta = e.delta;
}
void onRightClick(rt::Event& e) {
  note("right", e);
}
void onCreated(rt::Event& e) {
  seen.visibleWhenCreated = rt::visible(rt::window_name(e.window));
  seen.textWhenCreated = rt::text(kWin, "编辑框_内容");
}
void onClosing(rt::Event& e) {
  e.cancel = seen.cancelClose;
}
void onDestroyed(rt::Event&) {
  ++seen.destroyed;
}

const rt::WindowDef& testWindow() {
  static const rt::WindowDef def{
      kWin,
      "测试标题",
      420,
      320,
      {
          {"按钮_确定",
           rt::Kind::Button,
           10,
           10,
           80,
           24,
           nullptr,
           "确定",
           {},
           {},
           {.click = onClick, .mouseDown = onMouseDown, .rightClick = onRightClick}},
          {"编辑框_内容",
           rt::Kind::Edit,
           10,
           40,
           120,
           20,
           nullptr,
           "初始",
           {},
           {},
           {.change = onChange, .key = onKey, .rightClick = onRightClick, .wheel = onWheel}},
          {"编辑框_金额", rt::Kind::Edit, 10, 64, 120, 20},
          {"选择框_显示", rt::Kind::CheckBox, 10, 88, 80, 16, nullptr, "显示", {}, {}, {.change = onChange}},
          {"组合框_类型",
           rt::Kind::ComboBox,
           10,
           110,
           90,
           20,
           nullptr,
           "3G",
           {"3G", "4G", "Wifi"},
           {},
           {.change = onComboChange, .key = onKey}},
          // Listed before its group box: parents are made first whatever the order.
          {"按钮_内", rt::Kind::Button, 10, 20, 60, 24, "分组框_外", "内", {}, {}, {.click = onClick}},
          {"分组框_外", rt::Kind::GroupBox, 200, 10, 180, 100, nullptr, "分组"},
          {"选择夹_页",
           rt::Kind::TabControl,
           200,
           120,
           200,
           100,
           nullptr,
           "",
           {"一", "二"},
           {},
           {.change = onChange}},
          {"标签_页一", rt::Kind::Label, 10, 30, 80, 16, "选择夹_页", "第一页", {}, {}, {}, nullptr, 9, 0},
          {"标签_页二", rt::Kind::Label, 10, 30, 80, 16, "选择夹_页", "第二页", {}, {}, {}, "黑体", 12, 1},
          {"纵向滚动条", rt::Kind::VScrollBar, 140, 10, 18, 144, nullptr, "", {}, {}, {.change = onChange}},
          {"图片框_头", rt::Kind::PictureBox, 10, 150, 60, 40},
          {"外形框", rt::Kind::ShapeBox, 80, 150, 60, 40},
          {"Notice", rt::Kind::Browser, 10, 200, 0, 0},
      },
      {{"菜单", {{"修改", onClick}, {"-"}, {"删除", onClick}}}},
      onCreated,
      onClosing,
      nullptr,
      onDestroyed,
  };
  return def;
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    seen = Seen{};
    ASSERT_NE(rt::load_window(testWindow()), nullptr);
  }
  void TearDown() override {
    seen.cancelClose = false;
    rt::close_window(kWin);
  }
  static HWND h(const char* control) { return rt::control_handle(kWin, control); }
  static std::string className(const char* control) {
    char name[64] = {};
    GetClassNameA(h(control), name, sizeof(name));
    return name;
  }
};

TEST_F(WindowTest, ControlsHaveTheirKindGeometryAndCaption) {
  struct Case {
    const char* control;
    const char* cls;
    RECT at;
    const char* text;
  };
  const Case cases[] = {
      {"按钮_确定", "Button", {10, 10, 90, 34}, "确定"},
      {"编辑框_内容", "Edit", {10, 40, 130, 60}, "初始"},
      {"选择框_显示", "Button", {10, 88, 90, 104}, "显示"},
      {"组合框_类型", "ComboBox", {10, 110, 100, -1}, "3G"},
      {"按钮_内", "Button", {10, 20, 70, 44}, "内"},
      {"分组框_外", "Button", {200, 10, 380, 110}, "分组"},
      {"标签_页一", "Static", {10, 30, 90, 46}, "第一页"},
      {"选择夹_页", "SysTabControl32", {200, 120, 400, 220}, ""},
      {"纵向滚动条", "ScrollBar", {140, 10, 158, 154}, ""},
      {"图片框_头", "OstrelPictureBox", {10, 150, 70, 190}, ""},
      {"外形框", "OstrelShapeBox", {80, 150, 140, 190}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ASSERT_NE(h(c.control), nullptr);
    EXPECT_STRCASEEQ(className(c.control).c_str(), c.cls);
    const RECT r = rt::geometry(kWin, c.control);
    EXPECT_EQ(r.left, c.at.left);
    EXPECT_EQ(r.top, c.at.top);
    EXPECT_EQ(r.right, c.at.right);
    if (c.at.bottom >= 0) {
      EXPECT_EQ(r.bottom, c.at.bottom);
    }
    EXPECT_EQ(rt::text(kWin, c.control), c.text);
  }
  EXPECT_EQ(GetParent(h("按钮_内")), h("分组框_外"));
  EXPECT_EQ(GetParent(h("标签_页二")), h("选择夹_页"));
  EXPECT_EQ(rt::caption(kWin), "测试标题");
  RECT client;
  GetClientRect(rt::window_handle(kWin), &client);
  EXPECT_EQ(client.right, 420);
  EXPECT_EQ(client.bottom, 320);
  EXPECT_EQ(rt::find_control(kWin, "没有"), nullptr);
  EXPECT_EQ(rt::text(kWin, "没有"), "");
  EXPECT_EQ(rt::text("没有窗口", "按钮_确定"), "");
}

TEST_F(WindowTest, CreatedHandlerRunsWithEveryControlBeforeTheWindowShows) {
  EXPECT_FALSE(seen.visibleWhenCreated);
  EXPECT_EQ(seen.textWhenCreated, "初始");
  EXPECT_TRUE(rt::visible(kWin));
}

TEST_F(WindowTest, FontsComeFromTheTable) {
  struct Case {
    const char* control;
    const char* face;
    int height;  // at 96 dots per inch
  };
  const int dpi = [] {
    HDC screen = GetDC(nullptr);
    const int d = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return d;
  }();
  for (const Case& c :
       {Case{"标签_页一", "宋体", 9}, Case{"标签_页二", "黑体", 12}, Case{"按钮_确定", "宋体", 9}}) {
    SCOPED_TRACE(c.control);
    LOGFONTA font{};
    ASSERT_TRUE(GetObjectA(reinterpret_cast<HFONT>(SendMessageA(h(c.control), WM_GETFONT, 0, 0)),
                           sizeof(font), &font));
    EXPECT_STREQ(font.lfFaceName, c.face);
    EXPECT_EQ(font.lfHeight, -MulDiv(c.height, dpi, 72));
    EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
  }
}

TEST_F(WindowTest, ComboItemsByIndex) {
  EXPECT_EQ(rt::combo_item(kWin, "组合框_类型", 0), "3G");
  EXPECT_EQ(rt::combo_item(kWin, "组合框_类型", 2), "Wifi");
  EXPECT_EQ(rt::combo_item(kWin, "组合框_类型", 3), "");
  EXPECT_EQ(rt::combo_item(kWin, "组合框_类型", -1), "");
  EXPECT_EQ(rt::selected(kWin, "组合框_类型"), -1);
  rt::set_selected(kWin, "组合框_类型", 1);
  EXPECT_EQ(rt::selected(kWin, "组合框_类型"), 1);
  EXPECT_EQ(rt::text(kWin, "组合框_类型"), "4G");
}

TEST_F(WindowTest, ComboChoiceShowsTheNewItemToTheHandler) {
  SendMessageA(h("组合框_类型"), CB_SETCURSEL, 2, 0);
  SendMessageA(rt::window_handle(kWin), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h("组合框_类型")), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(h("组合框_类型")));
  EXPECT_EQ(seen.events, std::vector<std::string>{"change:组合框_类型"});
  EXPECT_EQ(seen.comboText, "Wifi");
  EXPECT_EQ(seen.item, 2);
}

// Typing in a combo's edit is a change of the combo as choosing an item is; a typed text that is an item
// chooses it. What the program writes into the combo is no typing.
TEST_F(WindowTest, TypingInAComboRaisesItsChangeAndChoosesTheItemItNames) {
  struct Case {
    int key;
    const char* text;
    int chosen;
  };
  // The first key replaces the whole text, which the focus selects.
  const Case cases[] = {{'4', "4", -1}, {'G', "4g", 1}, {VK_BACK, "4", -1}, {'X', "4x", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    seen.events.clear();
    seen.item = 99;
    test::press(kWin, "组合框_类型", c.key);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"key:组合框_类型", "change:组合框_类型"}));
    EXPECT_EQ(seen.item, -1);  // typed, not chosen from the list
    EXPECT_EQ(seen.comboText, c.text);
    EXPECT_EQ(rt::selected(kWin, "组合框_类型"), c.chosen);
  }
  seen.events.clear();
  rt::set_text(kWin, "组合框_类型", "Wifi");
  rt::set_selected(kWin, "组合框_类型", 0);
  rt::set_text(kWin, "组合框_类型", "3G");
  test::pump();
  EXPECT_TRUE(seen.events.empty()) << seen.events.front();
  EXPECT_EQ(rt::selected(kWin, "组合框_类型"), 0) << "writing the item's own text kept it chosen";
}

// A label the table gives no size is as large as its text, where the table puts it, from its first text on.
TEST(Labels, LabelOfNoSizeTakesTheSizeOfItsText) {
  const rt::WindowDef def{
      "标签窗口",
      "标签",
      300,
      100,
      {{"标签_网址", rt::Kind::Label, 3, 10, 0, 0, nullptr, "www.example.invalid"},
       {"标签_空", rt::Kind::Label, 3, 40, 0, 0},
       {"标签_定", rt::Kind::Label, 3, 60, 50, 16, nullptr, "很长很长很长很长很长的文字"}}};
  ASSERT_NE(rt::load_window(def), nullptr);
  const auto textSize = [](const char* label) {
    HWND h = rt::control_handle("标签窗口", label);
    HDC dc = GetDC(h);
    HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)));
    const std::string t = rt::text("标签窗口", label);
    SIZE size{};
    GetTextExtentPoint32A(dc, t.c_str(), static_cast<int>(t.size()), &size);
    SelectObject(dc, before);
    ReleaseDC(h, dc);
    return size;
  };
  struct Case {
    const char* label;
    const char* text;  // null: as the table has it
    int x, y;
  };
  for (const Case& c :
       {Case{"标签_网址", nullptr, 3, 10}, Case{"标签_网址", "中文的地址 www.example.invalid", 3, 10},
        Case{"标签_空", nullptr, 3, 40}, Case{"标签_空", "后来写的", 3, 40}}) {
    SCOPED_TRACE(std::string(c.label) + " " + (c.text ? c.text : ""));
    if (c.text) rt::set_text("标签窗口", c.label, c.text);
    const RECT r = rt::geometry("标签窗口", c.label);
    const SIZE want = textSize(c.label);
    EXPECT_EQ(r.left, c.x);
    EXPECT_EQ(r.top, c.y);
    EXPECT_EQ(r.right - r.left, want.cx);
    EXPECT_EQ(r.bottom - r.top, rt::text("标签窗口", c.label).empty() ? 0 : want.cy);
  }
  const RECT fixed = rt::geometry("标签窗口", "标签_定");  // a size of its own stays
  EXPECT_EQ(fixed.right - fixed.left, 50);
  EXPECT_EQ(fixed.bottom - fixed.top, 16);
  rt::close_window("标签窗口");
}

TEST_F(WindowTest, PropertiesReadBackWhatWasWritten) {
  rt::set_text(kWin, "编辑框_金额", "中文12");
  EXPECT_EQ(rt::text(kWin, "编辑框_金额"), "中文12");
  EXPECT_FALSE(rt::checked(kWin, "选择框_显示"));
  rt::set_checked(kWin, "选择框_显示", true);
  EXPECT_TRUE(rt::checked(kWin, "选择框_显示"));
  EXPECT_EQ(rt::tag(kWin, "图片框_头"), "");
  rt::set_tag(kWin, "图片框_头", "C:\\头像.png");
  EXPECT_EQ(rt::tag(kWin, "图片框_头"), "C:\\头像.png");
  rt::move(kWin, "图片框_头", 5, -1, 100, -1);
  const RECT r = rt::geometry(kWin, "图片框_头");
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, 150);
  EXPECT_EQ(r.right, 105);
  EXPECT_EQ(r.bottom, 190);
  rt::set_caption(kWin, "新标题");
  EXPECT_EQ(rt::caption(kWin), "新标题");
  rt::set_enabled(kWin, "按钮_确定", false);
  EXPECT_FALSE(rt::enabled(kWin, "按钮_确定"));
  rt::set_control_visible(kWin, "外形框", false);
  EXPECT_FALSE(rt::control_visible(kWin, "外形框"));
  EXPECT_FALSE(IsWindowVisible(h("外形框")));
  rt::navigate(kWin, "Notice", "http://host.example.invalid/notice?ver=30");
  EXPECT_EQ(rt::address(kWin, "Notice"), "http://host.example.invalid/notice?ver=30");
  const base::Bytes png = test::solidPng(3, 2, RGB(0, 128, 255));
  rt::set_picture(kWin, "图片框_头", png);
  EXPECT_EQ(rt::picture(kWin, "图片框_头"), png);
  rt::set_picture(kWin, "图片框_头", {});
  EXPECT_TRUE(rt::picture(kWin, "图片框_头").empty());
}

TEST_F(WindowTest, ClickReachesTheHandlerWithTheRaisingControl) {
  EXPECT_EQ(rt::raising_control(), nullptr);
  SendMessageA(h("按钮_确定"), BM_CLICK, 0, 0);
  SendMessageA(h("按钮_内"), BM_CLICK, 0, 0);  // inside the group box
  EXPECT_EQ(seen.events, (std::vector<std::string>{"down:按钮_确定", "click:按钮_确定", "click:按钮_内"}));
  EXPECT_EQ(rt::raising_control(), nullptr);
}

// A handler may chain to another control's handler; what no handler takes does nothing.
TEST_F(WindowTest, RaiseRunsTheNamedHandlerOfTheControl) {
  rt::raise(kWin, "选择框_显示", &rt::Handlers::change);
  rt::raise(kWin, "编辑框_金额", &rt::Handlers::click);
  EXPECT_EQ(seen.events, std::vector<std::string>{"change:选择框_显示"});
}

TEST_F(WindowTest, CheckToggleAndEditTypingRaiseChange) {
  SendMessageA(h("选择框_显示"), BM_CLICK, 0, 0);
  EXPECT_TRUE(rt::checked(kWin, "选择框_显示"));
  rt::set_text(kWin, "编辑框_内容", "新");
  EXPECT_EQ(seen.events, (std::vector<std::string>{"change:选择框_显示", "change:编辑框_内容"}));
}

TEST_F(WindowTest, EnterInAnEditReachesTheKeyHandler) {
  rt::focus(kWin, "编辑框_内容");
  SendMessageA(h("编辑框_内容"), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(seen.key, VK_RETURN);
  EXPECT_EQ(seen.events, std::vector<std::string>{"key:编辑框_内容"});
  EXPECT_EQ(GetFocus(), h("编辑框_金额"));
}

TEST_F(WindowTest, KeyWheelAndRightButtonReachTheHandlers) {
  struct Case {
    void (*act)();
    std::string event;
    int key, delta;
  };
  const Case cases[] = {
      {[] { test::press(kWin, "编辑框_内容", VK_F2); }, "key:编辑框_内容", VK_F2, 0},
      // The edit inside the combo box takes its focus and keys.
      {[] { test::press(kWin, "组合框_类型", VK_F2); }, "key:组合框_类型", VK_F2, 0},
      {[] { test::wheel(kWin, "编辑框_内容", 1); }, "wheel:编辑框_内容", 0, 1},
      {[] { test::wheel(kWin, "编辑框_内容", -1); }, "wheel:编辑框_内容", 0, -1},
      {[] { test::rightClick(kWin, "按钮_确定"); }, "right:按钮_确定", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    seen.events.clear();
    seen.key = seen.delta = 0;
    c.act();
    EXPECT_EQ(seen.events, std::vector<std::string>{c.event});
    EXPECT_EQ(seen.key, c.key);
    EXPECT_EQ(seen.delta, c.delta);
  }
}

namespace {
bool systemMenuShown = false;
void CALLBACK closeAnyMenu(HWND, UINT, UINT_PTR, DWORD) {
  if (FindWindowA("#32768", nullptr)) {
    systemMenuShown = true;
    EndMenu();
  }
}
}  // namespace

TEST_F(WindowTest, ControlWithItsOwnRightClickShowsNoSystemMenuAfterIt) {
  systemMenuShown = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, closeAnyMenu);
  HWND edit = h("编辑框_内容");
  SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(20, 20));
  KillTimer(nullptr, timer);
  EXPECT_FALSE(systemMenuShown);
}

TEST_F(WindowTest, PictureBoxShowsItsPictureStretched) {
  rt::set_picture(kWin, "图片框_头", test::solidPng(2, 2, RGB(255, 0, 0)));
  HWND box = h("图片框_头");
  UpdateWindow(box);
  HDC dc = GetDC(box);
  const COLORREF middle = GetPixel(dc, 30, 20), corner = GetPixel(dc, 59, 39);
  ReleaseDC(box, dc);
  EXPECT_EQ(middle, RGB(255, 0, 0));
  EXPECT_EQ(corner, RGB(255, 0, 0));
}

TEST_F(WindowTest, TabPagesShowTheirOwnControls) {
  EXPECT_TRUE(IsWindowVisible(h("标签_页一")));
  EXPECT_FALSE(IsWindowVisible(h("标签_页二")));
  // The user clicks the second tab.
  RECT tab;
  TabCtrl_GetItemRect(h("选择夹_页"), 1, &tab);
  const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  SendMessageA(h("选择夹_页"), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(h("选择夹_页"), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(rt::selected(kWin, "选择夹_页"), 1);
  EXPECT_EQ(seen.events, std::vector<std::string>{"change:选择夹_页"});
  EXPECT_EQ(seen.item, 1);
  EXPECT_FALSE(IsWindowVisible(h("标签_页一")));
  EXPECT_TRUE(IsWindowVisible(h("标签_页二")));
  rt::set_selected(kWin, "选择夹_页", 0);
  EXPECT_TRUE(IsWindowVisible(h("标签_页一")));
  EXPECT_FALSE(IsWindowVisible(h("标签_页二")));
  // A control hidden by its own property stays hidden when its page comes back.
  rt::set_control_visible(kWin, "标签_页一", false);
  rt::set_selected(kWin, "选择夹_页", 1);
  rt::set_selected(kWin, "选择夹_页", 0);
  EXPECT_FALSE(IsWindowVisible(h("标签_页一")));
}

namespace {
// Tab (with Shift held for back) pressed on the control that has the focus.
void pressTab(bool back = false) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = back ? 0x80 : 0;
  SetKeyboardState(keys);
  SendMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
  SendMessageA(GetFocus(), WM_CHAR, '\t', 1);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
}
// The control of the table that has the focus (a combo box's edit counts as the combo box).
std::string focused() {
  for (HWND at = GetFocus(); at; at = GetParent(at))
    for (const char* name : {"按钮_确定", "编辑框_内容", "编辑框_金额", "选择框_显示", "组合框_类型",
                             "按钮_内", "选择夹_页", "纵向滚动条"})
      if (at == rt::control_handle(kWin, name)) return name;
  return "";
}
}  // namespace

TEST_F(WindowTest, TabGoesRoundTheControlsThatTakeInputInTheOrderOfTheTable) {
  rt::set_enabled(kWin, "选择框_显示", false);          // skipped while disabled
  rt::set_control_visible(kWin, "编辑框_金额", false);  // and while hidden
  rt::focus(kWin, "按钮_确定");
  for (const char* next : {"编辑框_内容", "组合框_类型", "按钮_内", "选择夹_页", "按钮_确定"}) {
    pressTab();
    EXPECT_EQ(focused(), next);
  }
  for (const char* back : {"选择夹_页", "按钮_内", "组合框_类型", "编辑框_内容"}) {
    pressTab(true);
    EXPECT_EQ(focused(), back);
  }
  EXPECT_EQ(seen.key, 0) << "the key handler saw the Tab";
  EXPECT_EQ(rt::text(kWin, "编辑框_内容"), "初始") << "the Tab went into the edit's text";
  // An edit reached with Tab has its text selected, as in a dialog.
  DWORD from = 0, to = 0;
  SendMessageA(h("编辑框_内容"), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 0u);
  EXPECT_EQ(to, 2u);  // both characters of "初始"
}

TEST_F(WindowTest, ScrollBarMovesAndRaisesChange) {
  rt::set_scroll_max(kWin, "纵向滚动条", 500);
  EXPECT_EQ(rt::scroll_max(kWin, "纵向滚动条"), 500);
  rt::set_scroll_position(kWin, "纵向滚动条", 40);
  EXPECT_EQ(rt::scroll_position(kWin, "纵向滚动条"), 40);
  SendMessageA(rt::window_handle(kWin), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(h("纵向滚动条")));
  EXPECT_GT(rt::scroll_position(kWin, "纵向滚动条"), 40);
  SendMessageA(rt::window_handle(kWin), WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(h("纵向滚动条")));
  EXPECT_EQ(rt::scroll_position(kWin, "纵向滚动条"), 500);
  EXPECT_EQ(seen.events, (std::vector<std::string>{"change:纵向滚动条", "change:纵向滚动条"}));
  rt::set_scroll_max(kWin, "纵向滚动条", -20);  // a negative maximum counts as the minimum
  EXPECT_EQ(rt::scroll_max(kWin, "纵向滚动条"), 0);
}

TEST_F(WindowTest, ClosingHandlerCanKeepTheWindow) {
  seen.cancelClose = true;
  rt::close_window(kWin);
  EXPECT_TRUE(rt::is_loaded(kWin));
  EXPECT_EQ(seen.destroyed, 0);
  SendMessageA(rt::window_handle(kWin), WM_CLOSE, 0, 0);  // the title bar's close button
  EXPECT_TRUE(rt::is_loaded(kWin));
  seen.cancelClose = false;
  rt::close_window(kWin);
  EXPECT_FALSE(rt::is_loaded(kWin));
  EXPECT_EQ(rt::find_window(kWin), nullptr);
  EXPECT_EQ(seen.destroyed, 1);
}

TEST_F(WindowTest, LoadingAgainShowsTheSameWindow) {
  rt::Window* first = rt::find_window(kWin);
  rt::set_visible(kWin, false);
  EXPECT_FALSE(rt::visible(kWin));
  EXPECT_EQ(rt::load_window(testWindow()), first);
  EXPECT_TRUE(rt::visible(kWin));
  EXPECT_STREQ(rt::window_name(first), kWin);
}

TEST_F(WindowTest, PopupMenuRunsTheChosenItem) {
  rt::set_menu_answerer([](const rt::MenuDef& menu) {
    EXPECT_STREQ(menu.name, "菜单");
    return 2;
  });
  rt::popup_menu(kWin, "菜单");
  rt::set_menu_answerer({});
  EXPECT_EQ(seen.events, std::vector<std::string>{"click:"});  // no control raises a menu item
  EXPECT_EQ(seen.item, 2);
}

bool realMenuShown = false;
TEST_F(WindowTest, RealPopupMenuRunsTheItemTheUserPicks) {
  realMenuShown = false;
  test::whenIdle([] {
    // Down twice passes the separator: the third entry, "删除".
    HWND menu = FindWindowA("#32768", nullptr);
    if (!menu || !IsWindowVisible(menu)) return false;
    realMenuShown = true;
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageA(menu, WM_KEYDOWN, key, 0);
    return true;
  });
  rt::popup_menu(kWin, "菜单");
  EXPECT_TRUE(realMenuShown);
  EXPECT_EQ(seen.item, 2);
}

void closeOwnWindow(rt::Event& e) {
  rt::close_window(rt::window_name(e.window));
  seen.events.push_back(std::string("after:") + rt::window_name(e.window) + ":" +
                        rt::control_name(rt::raising_control()));
}

TEST(Handlers, MayCloseTheirOwnWindow) {
  const rt::WindowDef def{
      "自关窗口",
      "自关",
      200,
      100,
      {{"按钮1", rt::Kind::Button, 1, 1, 60, 24, nullptr, "关", {}, {}, {.click = closeOwnWindow}}}};
  seen = Seen{};
  ASSERT_NE(rt::load_window(def), nullptr);
  SendMessageA(rt::control_handle("自关窗口", "按钮1"), BM_CLICK, 0, 0);
  EXPECT_FALSE(rt::is_loaded("自关窗口"));
  EXPECT_EQ(seen.events, std::vector<std::string>{"after:自关窗口:按钮1"});
}

int resizes = 0;
void onResized(rt::Event&) {
  ++resizes;
}

TEST(Handlers, ResizedRunsWhenTheSizeChanges) {
  rt::WindowDef def{"缩放窗口", "缩放", 200, 100, {}};
  def.resized = onResized;
  def.sizable = true;
  ASSERT_NE(rt::load_window(def), nullptr);
  resizes = 0;
  SetWindowPos(rt::window_handle("缩放窗口"), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_GT(resizes, 0);
  EXPECT_NE(GetWindowLongA(rt::window_handle("缩放窗口"), GWL_STYLE) & WS_THICKFRAME, 0);
  rt::close_window("缩放窗口");
}

// --- modal and owned windows ---

bool ownerWasDisabled = false;
void closeSoon(rt::Event& e) {
  PostMessageA(rt::window_handle(rt::window_name(e.window)), WM_CLOSE, 0, 0);
}
void noteOwner(rt::Event&) {
  ownerWasDisabled = !IsWindowEnabled(rt::window_handle(kWin));
}

TEST_F(WindowTest, ModalWindowDisablesItsOwnerAndReturnsWhenClosed) {
  const rt::WindowDef modal{"模态窗口", "模态",    200,      100, {{"按钮1", rt::Kind::Button, 1, 1, 20, 19}},
                            {},         closeSoon, noteOwner};
  ownerWasDisabled = false;
  EXPECT_EQ(rt::load_window(modal, rt::find_window(kWin), true), nullptr);
  EXPECT_TRUE(ownerWasDisabled);
  EXPECT_FALSE(rt::is_loaded("模态窗口"));
  EXPECT_TRUE(IsWindowEnabled(rt::window_handle(kWin)));
}

TEST_F(WindowTest, OwnedWindowGoesWithItsOwner) {
  const rt::WindowDef owned{"从属窗口", "从属", 100, 80, {}};
  rt::Window* w = rt::load_window(owned, rt::find_window(kWin));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(GetWindow(rt::window_handle("从属窗口"), GW_OWNER), rt::window_handle(kWin));
  rt::close_window(kWin);
  EXPECT_FALSE(rt::is_loaded("从属窗口"));
}

TEST(MessageLoop, EndsWhenTheLastWindowIsGone) {
  const rt::WindowDef def{"循环窗口", "循环", 100, 80, {}, {}, closeSoon};
  ASSERT_NE(rt::load_window(def), nullptr);
  EXPECT_EQ(rt::run_message_loop(), 0);
  EXPECT_FALSE(rt::is_loaded("循环窗口"));
  // Nothing is left in the queue to end a later loop or dialog at once.
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
