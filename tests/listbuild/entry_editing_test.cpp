#include "maker/entry_editing.h"

#include <string>
#include <vector>

#include "maker/program.h"
#include "runtime/list_control.h"
#include "support.h"
#include "support/input.h"

namespace {

using test::entry;
using test::kAvatar;
using test::kList;
using test::kMain;
using Rows = std::vector<std::string>;

class EntryEditingTest : public test::ListBuildTest {
 protected:
  void fillEditor(const char* avatar, const char* date, const char* content, const char* amount) {
    rt::set_tag(kMain, kAvatar, avatar);
    rt::set_text(kMain, "编辑框_日期", date);
    rt::set_text(kMain, "编辑框_内容", content);
    rt::set_text(kMain, "编辑框_金额", amount);
  }
  std::string editor() {
    return rt::text(kMain, "编辑框_日期") + "|" + rt::text(kMain, "编辑框_内容") + "|" +
           rt::text(kMain, "编辑框_金额");
  }
  // The menu of the list, as a right click on `row` shows it, with `item` chosen.
  void listMenu(int row, const char* item) {
    rt::set_selected(kMain, kList, row);
    test::chooseMenuItem(item);
    test::rightClick(kMain, kList, row);
    rt::set_menu_answerer(nullptr);
  }
  // Messages and input boxes answered in place of a user; what they showed is kept.
  struct Shown {
    std::string text, title, initial;
  };
  std::vector<Shown> shown;
  void answer(std::vector<rt::DialogAnswer> answers) {
    rt::set_dialog_answerer([this, answers, next = size_t{0}](const base::Text& text, const base::Text& title,
                                                              const base::Text& initial) mutable {
      shown.push_back({text, title, initial});
      return next < answers.size() ? answers[next++] : rt::DialogAnswer{1, false, {}};
    });
  }
};

TEST_F(EntryEditingTest, InsertPutsTheNewestFirstAndClearsTheEditor) {
  fillEditor("a.png", "03-07", "A-转账", "200");
  ASSERT_TRUE(maker::insert_entry());
  fillEditor("b.png", "03-08", "B-转账", "5");
  ASSERT_TRUE(maker::insert_entry());
  EXPECT_EQ(test::entryRows(), (Rows{"b.png|03-08|B-转账|5", "a.png|03-07|A-转账|200"}));
  EXPECT_EQ(test::listRows(), test::entryRows());
  EXPECT_EQ(maker::state().billEntries[0].spare, "");
  EXPECT_EQ(editor(), "||");
  EXPECT_EQ(rt::tag(kMain, kAvatar), "b.png");  // the avatar stays for the next entry
}

TEST_F(EntryEditingTest, AnEmptyFieldInsertsNothingAndStillClears) {
  const struct {
    const char *avatar, *date, *content, *amount;
  } cases[] = {{"a.png", "03-07", "A", ""},
               {"", "03-07", "A", "1"},
               {"a.png", "", "A", "1"},
               {"a.png", "03-07", "", "1"}};
  for (const auto& c : cases) {
    fillEditor(c.avatar, c.date, c.content, c.amount);
    EXPECT_FALSE(maker::insert_entry());
    EXPECT_TRUE(maker::state().billEntries.empty());
    EXPECT_EQ(editor(), "||");
    EXPECT_EQ(rt::tag(kMain, kAvatar), c.avatar);
  }
  EXPECT_EQ(rt::list_row_count(kMain, kList), 0);
}

TEST_F(EntryEditingTest, FieldsTheFileCannotHoldAreRefusedAndKept) {
  const struct {
    const char *date, *content, *amount, *named;
  } cases[] = {{"03-07", "A|x|B", "1", "内容"},
               {"03|x|07", "A", "1", "日期"},
               {"03-07", "A", "1|x|", "金额"},
               // Before the separator these would read back as "a" and "x|100".
               {"03-07", "a|x", "100", "内容"},
               {"03-07|x", "a", "100", "日期"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.content + " " + c.amount);
    shown.clear();
    answer({{0, true, {}}});
    fillEditor("a.png", c.date, c.content, c.amount);
    test::click(kMain, "按钮6");
    EXPECT_TRUE(maker::state().billEntries.empty());
    EXPECT_EQ(editor(), std::string(c.date) + "|" + c.content + "|" + c.amount);  // left for the user to fix
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, std::string(c.named) + "不能包含“|x|”或换行。");
  }
  // A line break in a field would split the line in the file as well.
  maker::BillEntry broken{"a.png", "03-07", "A\r\nB", "1", {}};
  EXPECT_EQ(maker::unstorable_field_message(broken), "内容不能包含“|x|”或换行。");
  broken.content = "A";
  EXPECT_EQ(maker::unstorable_field_message(broken), "");
}

TEST_F(EntryEditingTest, EnterMovesOnThenInserts) {
  test::press(kMain, "编辑框_日期", VK_RETURN);
  EXPECT_EQ(GetFocus(), rt::control_handle(kMain, "编辑框_内容"));
  test::press(kMain, "编辑框_内容", VK_RETURN);
  EXPECT_EQ(GetFocus(), rt::control_handle(kMain, "编辑框_金额"));

  fillEditor("a.png", "03-07", "A", "1");
  // Other keys (ones that type nothing, so that the fields stay as filled) neither insert nor move on.
  test::press(kMain, "编辑框_金额", VK_END);
  test::press(kMain, "编辑框_内容", VK_END);
  EXPECT_TRUE(maker::state().billEntries.empty());
  EXPECT_EQ(GetFocus(), rt::control_handle(kMain, "编辑框_内容"));

  test::press(kMain, "编辑框_金额", VK_RETURN);
  EXPECT_EQ(test::entryRows(), Rows{"a.png|03-07|A|1"});
  fillEditor("b.png", "03-08", "B", "2");
  test::click(kMain, "按钮6");
  EXPECT_EQ(test::entryRows(), (Rows{"b.png|03-08|B|2", "a.png|03-07|A|1"}));
}

TEST_F(EntryEditingTest, MoveStaysInsideTheList) {
  const maker::BillEntries abc{entry("A"), entry("B"), entry("C")};
  const struct {
    int row;
    const char* item;
    const char* order;
  } cases[] = {{0, "上移", "ABC"}, {2, "下移", "ABC"}, {-1, "上移", "ABC"}, {-1, "下移", "ABC"},
               {1, "上移", "BAC"}, {1, "下移", "ACB"}, {0, "下移", "BAC"},  {2, "上移", "ACB"}};
  for (const auto& c : cases) {
    test::setEntries(abc);
    listMenu(c.row, c.item);
    std::string order;
    for (const auto& e : maker::state().billEntries) order += e.content;
    EXPECT_EQ(order, c.order) << c.row << " " << c.item;
    EXPECT_EQ(test::listRows(), test::entryRows());
  }
}

TEST_F(EntryEditingTest, DeleteTheSelectedRow) {
  test::setEntries({entry("A"), entry("B"), entry("C")});
  listMenu(-1, "删除");
  EXPECT_EQ(test::entryRows().size(), 3u);
  listMenu(1, "删除");
  EXPECT_EQ(test::entryRows(), (Rows{"p_A|03-07|A|5", "p_C|03-07|C|5"}));
  EXPECT_EQ(test::listRows(), test::entryRows());
  maker::delete_entry(5);  // past the end
  EXPECT_EQ(test::entryRows().size(), 2u);
}

TEST_F(EntryEditingTest, DeleteAllAsksFirst) {
  test::setEntries({entry("A"), entry("B")});
  answer({{1, false, {}}});  // Cancel
  listMenu(0, "全部删除");
  EXPECT_EQ(test::entryRows().size(), 2u);
  EXPECT_EQ(rt::list_row_count(kMain, kList), 2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "确认删除？");

  answer({{0, true, {}}});  // OK
  listMenu(-1, "全部删除");
  EXPECT_TRUE(maker::state().billEntries.empty());
  EXPECT_EQ(rt::list_row_count(kMain, kList), 0);
}

TEST_F(EntryEditingTest, ModifyShowsTheContentAndChangesOnlyIt) {
  test::setEntries({entry("A", "1"), entry("B", "2")});
  answer({{0, true, "新内容"}});
  listMenu(1, "修改");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "请输入修改后的内容：");
  EXPECT_EQ(shown[0].title, "修改");
  EXPECT_EQ(shown[0].initial, "B");
  EXPECT_EQ(test::entryRows(), (Rows{"p_A|03-07|A|1", "p_B|03-07|新内容|2"}));
  EXPECT_EQ(test::listRows(), test::entryRows());

  shown.clear();
  answer({{1, false, "不要"}});  // Cancel
  listMenu(0, "修改");
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(test::entryRows()[0], "p_A|03-07|A|1");

  shown.clear();
  listMenu(-1, "修改");  // nothing selected: nothing to ask
  EXPECT_TRUE(shown.empty());

  answer({{0, true, ""}});  // the content may become empty
  listMenu(0, "修改");
  EXPECT_EQ(test::entryRows()[0], "p_A|03-07||1");
}

TEST_F(EntryEditingTest, ModifyAsksAgainForContentTheFileCannotHold) {
  test::setEntries({entry("A")});
  answer({{0, true, "x|x|y"}, {0, true, {}}, {0, true, "a|x"}, {0, true, {}}, {0, true, "xy"}});
  listMenu(0, "修改");
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[1].text, "内容不能包含“|x|”或换行。");
  EXPECT_EQ(shown[2].initial, "x|x|y");                   // what was typed, to be fixed
  EXPECT_EQ(shown[3].text, "内容不能包含“|x|”或换行。");  // "a|x" would read back as "a"
  EXPECT_EQ(shown[4].initial, "a|x");
  EXPECT_EQ(test::entryRows(), Rows{"p_A|03-07|xy|5"});
}

}  // namespace
