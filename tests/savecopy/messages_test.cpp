// The messages of saving and copying name what the user did, and leave the focus on the button pressed.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "drawing/first/file_dialog.h"
#include "runtime/window.h"
#include "support.h"
#include "support/input.h"

namespace {

using test::kWin;

std::string savePath;
BOOL WINAPI saveWhereTheUserSays(LPOPENFILENAMEA o) {
  test::takeFocusAsABoxDoes();
  lstrcpynA(o->lpstrFile, savePath.c_str(), static_cast<int>(o->nMaxFile));
  return TRUE;
}

class MessageTest : public test::MainWindowTest {
 protected:
  struct Shown {
    std::string text, title;
  };
  void SetUp() override {
    test::MainWindowTest::SetUp();
    saved = first::dialogCalls();
    first::dialogCalls().save = saveWhereTheUserSays;
    savePath = folder.file("截图.png");
    rt::set_dialog_answerer([this](const rt::Text& text, const rt::Text& title, const rt::Text&) {
      shown.push_back({text, title});
      test::takeFocusAsABoxDoes();
      return rt::DialogAnswer{};
    });
  }
  void TearDown() override {
    first::dialogCalls() = saved;
    test::MainWindowTest::TearDown();
  }
  first::DialogCalls saved;
  test::ScratchFolder folder;
  std::vector<Shown> shown;
};

TEST_F(MessageTest, SuccessIsToldUnderTheActionsNameAndTheButtonKeepsTheFocus) {
  const struct {
    const char *button, *text, *title;
  } cases[] = {{"按钮_生成2", "保存成功！", "保存超高清截图"},
               {"按钮_生成1", "复制成功！直接在QQ聊天窗口里粘贴就可以了。", "复制截图"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    shown.clear();
    test::click(kWin, c.button);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_EQ(shown[0].title, c.title);
    EXPECT_EQ(GetFocus(), rt::control_handle(kWin, c.button));
  }
}

}  // namespace
