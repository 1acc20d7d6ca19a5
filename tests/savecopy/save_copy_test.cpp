#include "maker/save_copy.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#include "base/text.h"
#include "drawing/first/file_dialog.h"
#include "maker/program.h"
#include "runtime/data.h"
#include "runtime/window.h"
#include "support.h"
#include "support/input.h"

namespace {

using test::kWin;

constexpr uint32_t kHeadColour = 0xFF0000, kUpperColour = 0x0000FF, kLowerColour = 0x00FF00;
constexpr int kBand = 1000;  // content rows above this are kUpperColour

uint32_t contentColour(int y) {
  return y < kBand ? kUpperColour : kLowerColour;
}

// The two preview pictures at full size: the head, and the rows under it at the bar's position.
void showPage(int position) {
  rt::set_picture(kWin, "图片框_头", test::solidPng(1242, 384, kHeadColour));
  rt::set_picture(kWin, "图片框_内容", test::bandedPng(1242, 1824, contentColour));
  maker::state().previewScale = 0.25f;
  rt::set_scroll_max(kWin, "纵向滚动条1", 1000);
  rt::set_scroll_position(kWin, "纵向滚动条1", position);
}

using ComposeTest = test::MainWindowTest;

TEST_F(ComposeTest, OneScreenAtFullSizeWithTheContentBoxUnderTheHead) {
  // The content box already holds what the bar shows: the screen is the same wherever the bar is.
  for (int position : {0, 1, 25, 150}) {
    SCOPED_TRACE(position);
    showPage(position);
    test::Decoded screen;
    ASSERT_TRUE(test::decode(maker::compose_screen(), screen));
    EXPECT_EQ(screen.w, 1242);
    EXPECT_EQ(screen.h, 2208);
    EXPECT_EQ(screen.at(10, 0), kHeadColour);
    EXPECT_EQ(screen.at(1241, 383), kHeadColour);
    EXPECT_EQ(screen.at(10, 384), kUpperColour);
    EXPECT_EQ(screen.at(600, 384 + kBand - 1), kUpperColour);
    EXPECT_EQ(screen.at(600, 384 + kBand), kLowerColour);
    EXPECT_EQ(screen.at(1241, 2207), kLowerColour);
  }
}

TEST_F(ComposeTest, MissingPictureGivesNoScreen) {
  // A screen with a black body or no head would not be the page.
  const base::Bytes head = test::solidPng(1242, 384, kHeadColour),
                    content = test::solidPng(1242, 2016, 0xFFFFFF);
  const struct {
    base::Bytes head, content;
  } cases[] = {{head, {}}, {head, base::bytesOf("no picture")}, {{}, content}, {{}, {}}};
  maker::state().previewScale = 0;  // before any layout
  for (const auto& c : cases) {
    rt::set_picture(kWin, "图片框_头", c.head);
    rt::set_picture(kWin, "图片框_内容", c.content);
    EXPECT_TRUE(maker::compose_screen().empty()) << c.head.size() << " " << c.content.size();
  }
  rt::set_picture(kWin, "图片框_头", head);
  rt::set_picture(kWin, "图片框_内容", content);
  EXPECT_FALSE(maker::compose_screen().empty());
}

// The save dialog as the user answers it: what it was given, and the path typed (empty: cancel).
struct SaveDialog {
  std::string title, filter, file, directory, extension;
  std::string answer;
  int calls = 0;
} dialog;

std::string filterOf(const char* f) {
  std::string out;
  for (; *f; f += std::strlen(f) + 1) out += std::string(f) + "|";
  return out;
}

BOOL WINAPI answerSave(LPOPENFILENAMEA o) {
  ++dialog.calls;
  dialog.title = o->lpstrTitle ? o->lpstrTitle : "";
  dialog.filter = o->lpstrFilter ? filterOf(o->lpstrFilter) : "";
  dialog.file = o->lpstrFile;
  dialog.directory = o->lpstrInitialDir ? o->lpstrInitialDir : "";
  dialog.extension = o->lpstrDefExt ? o->lpstrDefExt : "";
  if (dialog.answer.empty()) return FALSE;
  lstrcpynA(o->lpstrFile, dialog.answer.c_str(), static_cast<int>(o->nMaxFile));
  return TRUE;
}

class SaveTest : public test::MainWindowTest {
 protected:
  void SetUp() override {
    test::MainWindowTest::SetUp();
    saved = first::dialogCalls();
    first::dialogCalls().save = first::dialogCalls().savePreview = answerSave;
    dialog = {};
  }
  void TearDown() override {
    first::dialogCalls() = saved;
    test::MainWindowTest::TearDown();
  }
  void save() { test::click(kWin, "按钮_生成2"); }
  first::DialogCalls saved;
  test::ScratchFolder folder;
};

TEST_F(SaveTest, WritesTheScreenAsPngWhereTheUserSaysAndSaysSo) {
  dialog.answer = folder.file("截图.png");
  save();
  ASSERT_EQ(dialog.calls, 1);
  EXPECT_EQ(dialog.title, "保存超高清截图");
  EXPECT_EQ(dialog.filter, "图片格式(*.png)|*.png|");
  EXPECT_EQ(dialog.extension, ".png");
  EXPECT_FALSE(dialog.file.empty());
  EXPECT_TRUE(std::all_of(dialog.file.begin(), dialog.file.end(), [](char c) {
    return c >= '0' && c <= '9';
  })) << dialog.file;
  EXPECT_NE(GetFileAttributesA(dialog.directory.c_str()), INVALID_FILE_ATTRIBUTES) << dialog.directory;

  base::Bytes bytes;
  ASSERT_TRUE(rt::read_file(dialog.answer, bytes));
  test::Decoded screen;
  ASSERT_TRUE(test::decode(bytes, screen));
  EXPECT_EQ(screen.w, 1242);
  EXPECT_EQ(screen.h, 2208);
  EXPECT_EQ(messages, std::vector<std::string>{"保存成功！"});
}

TEST_F(SaveTest, CancelledDialogWritesAndSaysNothing) {
  save();
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_TRUE(messages.empty());
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder.path + "\\*.png").c_str(), &found);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  if (h != INVALID_HANDLE_VALUE) FindClose(h);
}

TEST_F(SaveTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  // A folder that is not there, and a file the user may not replace.
  const std::string locked = folder.file("locked.png");
  ASSERT_TRUE(rt::write_file(locked, base::bytesOf("old picture")));
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
  const struct {
    std::string path, why;
  } cases[] = {{folder.file("missing\\shot.png"), "文件夹不存在"}, {locked, "只读"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    messages.clear();
    dialog.answer = c.path;
    save();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0], "保存成功！");
    EXPECT_NE(messages[0].find(c.path), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(c.why), std::string::npos) << messages[0];
  }
  base::Bytes kept;
  ASSERT_TRUE(rt::read_file(locked, kept));
  EXPECT_EQ(base::textOf(kept), "old picture");
  EXPECT_EQ(GetFileAttributesA(folder.file("missing").c_str()), INVALID_FILE_ATTRIBUTES);
}

using CopyTest = test::MainWindowTest;

TEST_F(CopyTest, PutsTheScreenOnTheClipboardAsABitmap) {
  test::click(kWin, "按钮_生成1");
  EXPECT_EQ(messages, std::vector<std::string>{"复制成功！直接在QQ聊天窗口里粘贴就可以了。"});
  ASSERT_TRUE(OpenClipboard(rt::window_handle(kWin)));
  const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP info{};
  const bool read = bitmap && GetObjectA(bitmap, sizeof(info), &info) == sizeof(info);
  CloseClipboard();
  ASSERT_TRUE(read);
  EXPECT_EQ(info.bmWidth, 1242);
  EXPECT_EQ(std::abs(info.bmHeight), 2208);
}

TEST_F(CopyTest, BusyClipboardIsReportedNotCalledASuccess) {
  // Another program's thread holds the clipboard open while the user copies.
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr),
         done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread other([&] {
    const bool held = OpenClipboard(nullptr);
    SetEvent(opened);
    WaitForSingleObject(done, 10000);
    if (held) CloseClipboard();
  });
  WaitForSingleObject(opened, 10000);
  test::click(kWin, "按钮_生成1");
  SetEvent(done);
  other.join();
  CloseHandle(opened);
  CloseHandle(done);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0], "复制成功！直接在QQ聊天窗口里粘贴就可以了。");
}

}  // namespace
