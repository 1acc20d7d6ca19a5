#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/window.h"
#include "support.h"
#include "support/unexpected_dialogs.h"

namespace {

TEST(Dialogs, AnswererGivesTheMessageBoxResult) {
  rt::Text shownText, shownTitle;
  rt::set_dialog_answerer([&](const rt::Text& text, const rt::Text& title, const rt::Text&) {
    shownText = text;
    shownTitle = title;
    return rt::DialogAnswer{1, true, ""};
  });
  EXPECT_EQ(rt::message_box("确认删除？", MB_OKCANCEL), 1);
  rt::set_dialog_answerer({});
  EXPECT_EQ(shownText, "确认删除？");
  EXPECT_EQ(shownTitle, "");
}

TEST(Dialogs, AnswererGivesTheInputBoxResult) {
  struct Case {
    bool ok;
    const char* typed;
    bool expected;
    const char* result;
  };
  for (const Case& c : {Case{true, "李明-转账", true, "李明-转账"}, Case{true, "", true, ""},
                        Case{false, "不要", false, "原来"}}) {
    rt::Text seenInitial;
    rt::set_dialog_answerer([&](const rt::Text& prompt, const rt::Text& title, const rt::Text& initial) {
      EXPECT_EQ(prompt, "请输入修改后的内容：");
      EXPECT_EQ(title, "修改");
      seenInitial = initial;
      return rt::DialogAnswer{0, c.ok, c.typed};
    });
    rt::Text result = "原来";
    EXPECT_EQ(rt::input_box("请输入修改后的内容：", "修改", "旧内容", result), c.expected);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(seenInitial, "旧内容");
  }
  rt::set_dialog_answerer({});
}

// The real dialogs, answered from their own message loops as a user would.
UINT pressed = IDOK;
HWND dialogTitled(const char* title) {
  return FindWindowA(nullptr, title);
}

TEST(Dialogs, RealMessageBoxGivesTheButtonLessOne) {
  test::RealDialogs answeredHere;
  for (UINT button : {IDOK, IDCANCEL}) {
    pressed = button;
    test::whenIdle([] {
      HWND box = dialogTitled("运行库测试");
      if (box) PostMessageA(box, WM_COMMAND, pressed, 0);
      return box != nullptr;
    });
    EXPECT_EQ(rt::message_box("内容", MB_OKCANCEL, "运行库测试"), static_cast<int>(button) - 1);
  }
}

std::string initialShown;
TEST(Dialogs, RealInputBoxTakesTheTypedTextOnEnterAndNothingOnEscape) {
  test::RealDialogs answeredHere;
  for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
    pressed = static_cast<UINT>(key);
    initialShown.clear();
    test::whenIdle([] {
      HWND box = dialogTitled("输入测试");
      HWND edit = box ? FindWindowExA(box, nullptr, "Edit", nullptr) : nullptr;
      if (!edit) return false;
      char text[64] = {};
      GetWindowTextA(edit, text, sizeof(text));
      initialShown = text;
      SetWindowTextA(edit, "新的内容");
      PostMessageA(edit, WM_KEYDOWN, pressed, 0);
      return true;
    });
    rt::Text result = "不变";
    const bool ok = rt::input_box("请输入：", "输入测试", "初始文字", result);
    EXPECT_EQ(initialShown, "初始文字");
    EXPECT_EQ(ok, key == VK_RETURN);
    EXPECT_EQ(result, key == VK_RETURN ? "新的内容" : "不变");
    EXPECT_EQ(dialogTitled("输入测试"), nullptr);
  }
}

// The box the run time has up in this thread: a message box or an input box.
BOOL CALLBACK findBox(HWND hwnd, LPARAM lp) {
  char cls[32] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (!IsWindowVisible(hwnd) || (lstrcmpA(cls, "#32770") && lstrcmpA(cls, "OstrelInputBox"))) return TRUE;
  *reinterpret_cast<HWND*>(lp) = hwnd;
  return FALSE;
}
HWND boxUp() {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(&box));
  return box;
}

// The title the last box showed, and OK pressed on it.
std::string boxTitle;
bool pressOkOnTheBox() {
  HWND box = boxUp();
  if (!box) return false;
  char title[128] = "";
  GetWindowTextA(box, title, sizeof title);
  boxTitle = title;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  return true;
}

TEST(Dialogs, BoxesGivenNoTitleShowTheDefaultTitle) {
  rt::set_default_title("账单程序");
  std::vector<std::string> titles;
  rt::set_dialog_answerer([&](const rt::Text&, const rt::Text& title, const rt::Text&) {
    titles.push_back(title);
    return rt::DialogAnswer{};
  });
  rt::Text typed;
  rt::message_box("内容");
  rt::message_box("内容", MB_OK, "保存超高清截图");
  rt::input_box("请输入：", "", "", typed);
  rt::input_box("请输入：", "修改", "", typed);
  rt::set_dialog_answerer({});
  EXPECT_EQ(titles, (std::vector<std::string>{"账单程序", "保存超高清截图", "账单程序", "修改"}));

  // The real box shows it in its title bar.
  test::RealDialogs answeredHere;
  for (const char* given : {"", "复制截图"}) {
    boxTitle.clear();
    test::whenIdle(pressOkOnTheBox);
    rt::message_box("内容", MB_OK, given);
    EXPECT_EQ(boxTitle, *given ? given : "账单程序");
  }
  rt::set_default_title("");
}

// A closing box gives the focus to its owner window; the user types on in the control that had it.
TEST(Dialogs, RealBoxesGiveTheFocusBackToTheControlThatHadIt) {
  constexpr const char* kFocusWindow = "焦点窗口";
  const rt::WindowDef def{kFocusWindow,
                          "焦点",
                          300,
                          120,
                          {{"编辑框1", rt::Kind::Edit, 10, 10, 200, 22},
                           {"按钮1", rt::Kind::Button, 10, 40, 80, 24, nullptr, "保存"}}};
  ASSERT_NE(rt::load_window(def), nullptr);
  test::pump();
  test::RealDialogs answeredHere;
  const struct {
    const char* control;
    bool inputBox;
  } cases[] = {{"编辑框1", false}, {"按钮1", false}, {"编辑框1", true}, {"按钮1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + (c.inputBox ? " input box" : " message box"));
    rt::focus(kFocusWindow, c.control);
    const HWND had = rt::control_handle(kFocusWindow, c.control);
    ASSERT_EQ(GetFocus(), had);
    test::whenIdle(pressOkOnTheBox);
    rt::Text typed;
    if (c.inputBox)
      rt::input_box("请输入：", "输入", "", typed);
    else
      rt::message_box("保存成功！", MB_OK, "保存");
    test::pump();
    EXPECT_EQ(GetFocus(), had);
  }
  rt::close_window(kFocusWindow);
  test::pump();
}

// A dialog that no test answers fails the test at once, with its text, and gets the answer that does least,
// so that the test goes on instead of waiting for a user.
std::string utf8Of(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

TEST(UnexpectedDialogs, MessageBoxFailsTheTestAtOnceWithItsText) {
  struct Case {
    UINT buttons;
    int answer;
  };
  for (const Case& c : {Case{MB_OK, IDOK - 1}, Case{MB_OKCANCEL, IDCANCEL - 1}, Case{MB_YESNO, IDNO - 1},
                        Case{MB_YESNOCANCEL | MB_ICONWARNING, IDNO - 1}}) {
    SCOPED_TRACE(c.buttons);
    int got = -1;
    const DWORD start = GetTickCount();
    EXPECT_NONFATAL_FAILURE(got = rt::message_box("文件无法写入，是否留在窗口？", c.buttons, "关闭"),
                            utf8Of(u8"\"文件无法写入，是否留在窗口？\" (title \"关闭\")"));
    EXPECT_EQ(got, c.answer);
    EXPECT_LT(GetTickCount() - start, 5000u);
  }
}

TEST(UnexpectedDialogs, InputBoxFailsTheTestAndIsCancelled) {
  rt::Text result = "原来";
  bool ok = true;
  EXPECT_NONFATAL_FAILURE(ok = rt::input_box("请输入修改后的内容：", "修改", "旧内容", result),
                          utf8Of(u8"请输入修改后的内容："));
  EXPECT_FALSE(ok);
  EXPECT_EQ(result, "原来");
}

// As a fixture's close meets a box its closing handler asks: 否 lets the window go.
bool stayWhenAsked = false;
void askBeforeClosing(rt::Event& e) {
  e.cancel = rt::message_box("保存失败。是否留在窗口？", MB_YESNO) == IDYES - 1;
  stayWhenAsked = e.cancel;
}

TEST(UnexpectedDialogs, BoxAtCloseFailsTheTestAndTheWindowGoes) {
  const rt::WindowDef def{"关闭窗口", "关闭", 100, 80, {}, {}, nullptr, askBeforeClosing};
  ASSERT_NE(rt::load_window(def), nullptr);
  EXPECT_NONFATAL_FAILURE(rt::close_window("关闭窗口"), utf8Of(u8"保存失败。是否留在窗口？"));
  EXPECT_FALSE(stayWhenAsked);
  EXPECT_FALSE(rt::is_loaded("关闭窗口"));
}

}  // namespace
