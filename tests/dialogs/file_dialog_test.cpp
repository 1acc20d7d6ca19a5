#include "drawing/first/file_dialog.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// What the dialog was given, and what the "user" answers.
struct Seen {
  DWORD size = 0, flags = 0, maxFile = 0;
  std::string title, filter, file, ext;
  bool viaPreview = false;
} seen;
const char* answer = nullptr;  // null: the user cancels

std::string Filter(const char* f) {
  std::string out;
  while (*f) {
    out += f;
    out += '|';
    f += strlen(f) + 1;
  }
  return out;
}

BOOL Answer(LPOPENFILENAMEA o) {
  seen.size = o->lStructSize;
  seen.flags = o->Flags;
  seen.maxFile = o->nMaxFile;
  seen.title = o->lpstrTitle;
  seen.filter = Filter(o->lpstrFilter);
  seen.file = o->lpstrFile;
  seen.ext = o->lpstrDefExt ? o->lpstrDefExt : "";
  if (!answer) return FALSE;
  memcpy(o->lpstrFile, answer, o->nMaxFile);  // answers hold their own zero bytes
  return TRUE;
}
BOOL WINAPI Plain(LPOPENFILENAMEA o) {
  seen.viaPreview = false;
  return Answer(o);
}
BOOL WINAPI Preview(LPOPENFILENAMEA o) {
  BOOL r = Answer(o);
  seen.viaPreview = true;
  return r;
}

struct DialogTest : testing::Test {
  first::DialogCalls saved = first::dialogCalls();
  void SetUp() override {
    auto& c = first::dialogCalls();
    c.open = c.save = Plain;
    c.openPreview = c.savePreview = Preview;
    seen = {};
    answer = nullptr;
  }
  void TearDown() override { first::dialogCalls() = saved; }
};

}  // namespace

TEST_F(DialogTest, AvatarOpenDialogGetsItsStructureAndFlags) {
  first::FileDialog d;
  static const char picked[256] = "C:\\pics\\me.png";
  answer = picked;
  first::FileOptions o;
  o.title = "选择对方头像";
  o.filter = "图片格式(*.gif;*.jpg;*.png;*.bmp;*.jpeg)|*.gif;*.jpg;*.png;*.bmp;*.jpeg";
  o.defaultExtension = ".jpg";
  o.createPrompt = o.fileMustExist = o.pathMustExist = o.noChangeDir = true;
  auto path = d.OpenFile(o);
  EXPECT_EQ(path, "C:\\pics\\me.png");
  EXPECT_EQ(seen.size, 76u);
  EXPECT_EQ(seen.maxFile, 255u);
  EXPECT_EQ(seen.flags, 0x2000u | 0x1000u | 0x800u | 8u);
  EXPECT_EQ(seen.title, "选择对方头像");
  EXPECT_EQ(seen.filter, "图片格式(*.gif;*.jpg;*.png;*.bmp;*.jpeg)|*.gif;*.jpg;*.png;*.bmp;*.jpeg|");
  EXPECT_EQ(seen.ext, ".jpg");
}

TEST_F(DialogTest, EmptyTitlesTakeTheDefaults) {
  first::FileDialog d;
  d.OpenFile();
  EXPECT_EQ(seen.title, "Open a file");
  first::FileOptions o;
  o.fileName = "1234";
  d.SaveFile(o);
  EXPECT_EQ(seen.title, "Save a file");
  EXPECT_EQ(seen.file, "1234");
  EXPECT_EQ(seen.flags, 0u);
}

TEST_F(DialogTest, FilterWithoutBarIsOneText) {
  EXPECT_EQ(first::FileDialog::DialogFilter("png"), std::string("png\0\0", 5));
  EXPECT_EQ(first::FileDialog::DialogFilter("a|b"), std::string("a\0b\0\0", 5));
}

// 亅, 億 and 瑋 end in the byte 0x7C; only real bars separate.
TEST_F(DialogTest, FilterKeepsCharactersWhoseTrailByteIsABar) {
  const struct {
    const char* filter;
    std::string want;
  } cases[] = {
      {"亅|*.png", std::string("亅\0*.png\0\0", 10)},
      {"億瑋(*.gif)|*.gif", std::string("億瑋(*.gif)\0*.gif\0\0", 19)},
      {"a|瑋|b", std::string("a\0瑋\0b\0\0", 8)},
      {"\x80|*.png", std::string("\x80\0*.png\0\0", 9)},  // the euro sign stands alone
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first::FileDialog::DialogFilter(c.filter), c.want) << c.filter;
  }
  EXPECT_EQ(std::string("亅").back(), '|');  // the source is compiled to GBK
}

TEST_F(DialogTest, CancelGivesEmptyText) {
  first::FileDialog d;
  first::FileOptions o;
  o.title = "保存超高清截图";
  o.filter = "图片格式(*.png)|*.png";
  EXPECT_EQ(d.SaveFile(o), "");
  EXPECT_EQ(d.OpenFiles(), "");
}

TEST_F(DialogTest, PreviewSwitchRunsThePreviewDialog) {
  first::FileDialog d;
  first::FileOptions o;
  o.preview = true;
  d.OpenFile(o);
  EXPECT_TRUE(seen.viaPreview);
  d.SaveFile();
  EXPECT_FALSE(seen.viaPreview);
}

TEST_F(DialogTest, SeveralFilesBecomeFullPathsJoinedByBars) {
  first::FileDialog d;
  static const char many[] = "C:\\dir\0a.png\0b.jpg\0";
  static char buffer[32768];
  memcpy(buffer, many, sizeof many);
  answer = buffer;
  EXPECT_EQ(d.OpenFiles(), "C:\\dir\\a.png|C:\\dir\\b.jpg");
  memset(buffer, 0, sizeof buffer);
  strcpy(buffer, "C:\\one.png");
  EXPECT_EQ(d.OpenFiles(), "C:\\one.png");
}

std::string startFace;
DWORD fontFlags;
BOOL WINAPI PickVerticalFont(LPCHOOSEFONTA cf) {
  startFace = cf->lpLogFont->lfFaceName;
  fontFlags = cf->Flags;
  strcpy(cf->lpLogFont->lfFaceName, "@黑体");
  cf->iPointSize = 120;
  return TRUE;
}
BOOL WINAPI CancelFont(LPCHOOSEFONTA) { return FALSE; }

TEST_F(DialogTest, FontDialogStartsFromTheFaceAndHandsBackTheChoice) {
  first::dialogCalls().font = PickVerticalFont;
  first::FileDialog d;
  first::ChosenFont font;
  ASSERT_TRUE(d.ChooseFont(font));
  EXPECT_EQ(startFace, "宋体");
  EXPECT_EQ(fontFlags, 3u | 0x100u | 0x10000u | 0x40u | 0x2000u);
  EXPECT_EQ(font.face, "@黑体");
  EXPECT_EQ(font.points, 12);

  first::dialogCalls().font = CancelFont;
  first::ChosenFont untouched;
  EXPECT_FALSE(d.ChooseFont(untouched, "Arial"));
  EXPECT_EQ(untouched.face, "");
}
