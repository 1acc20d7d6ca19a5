#include <gtest/gtest.h>

#include "runtime/window.h"
#include "support.h"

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

}  // namespace
