// The messages of building the list name what the user did, and leave the focus where the user was.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "maker/program.h"
#include "support.h"
#include "support/input.h"

namespace {

using test::kList;
using test::kMain;

// The list's menu, as a right click on the first row shows it, with `item` chosen.
void listMenu(const char* item) {
  rt::set_selected(kMain, kList, 0);
  test::chooseMenuItem(item);
  test::rightClick(kMain, kList, 0);
  rt::set_menu_answerer(nullptr);
}

// A content the entry file cannot hold, typed into the editor and Enter pressed in the amount.
void insertUnstorable() {
  rt::set_tag(kMain, test::kAvatar, "a.png");
  rt::set_text(kMain, "编辑框_日期", "03-07");
  rt::set_text(kMain, "编辑框_内容", "A|x|B");
  rt::set_text(kMain, "编辑框_金额", "1");
  test::press(kMain, "编辑框_金额", VK_RETURN);
}

class MessageTest : public test::ListBuildTest {
 protected:
  struct Shown {
    std::string text, title;
  };
  // Every box and input box answered in turn; one past the answers is cancelled.
  void answer(std::vector<rt::DialogAnswer> answers) {
    rt::set_dialog_answerer([this, answers, next = size_t{0}](const rt::Text& text, const rt::Text& title,
                                                              const rt::Text&) mutable {
      shown.push_back({text, title});
      test::takeFocusAsABoxDoes();
      return next < answers.size() ? answers[next++] : rt::DialogAnswer{1, false, {}};
    });
  }
  std::vector<Shown> shown;
};

TEST_F(MessageTest, MessagesAreTitledByTheActionAndTheFocusStaysWhereItWas) {
  const struct {
    const char* action;
    const char* focused;  // the control the user was in
    std::vector<rt::DialogAnswer> answers;
    void (*act)();
    const char *text, *title;  // the message box's
  } cases[] = {
      {"全部删除", kList, {{1, false, {}}}, [] { listMenu("全部删除"); }, "确认删除？", "全部删除"},
      {"插入", "编辑框_金额", {{0, true, {}}}, insertUnstorable, "内容不能包含“|x|”或换行。", "插入记录"},
      {"修改",
       kList,
       {{0, true, "x|x|y"}, {0, true, {}}},
       [] { listMenu("修改"); },
       "内容不能包含“|x|”或换行。",
       "修改"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    test::setEntries({test::entry("A")});
    shown.clear();
    answer(c.answers);
    rt::focus(kMain, c.focused);
    c.act();
    const auto box =
        std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.text == c.text; });
    ASSERT_NE(box, shown.end());
    EXPECT_EQ(box->title, c.title);
    EXPECT_EQ(GetFocus(), rt::control_handle(kMain, c.focused));
  }
}

}  // namespace
