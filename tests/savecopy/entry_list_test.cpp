#include "maker/entry_list.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "drawing/first/bitmap.h"
#include "maker/program.h"
#include "runtime/data.h"
#include "runtime/list_control.h"
#include "runtime/window.h"
#include "support.h"
#include "support/drawing_families.h"

namespace {

using test::kWin;
constexpr const char* kList = "超级列表框1";

TEST(ListThumbnail, PictureBecomesA32By32Jpeg) {
  const base::Bytes jpeg = maker::make_list_thumbnail(test::solidPng(90, 60, 0x3366CC), 32, 32);
  ASSERT_GE(jpeg.size(), 2u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  test::Decoded d;
  ASSERT_TRUE(test::decode(jpeg, d));
  EXPECT_EQ(d.w, 32);
  EXPECT_EQ(d.h, 32);
}

// The avatar dialog offers GIF and PNG: an indexed picture, which gets no graphics context, still gives a
// thumbnail.
TEST(ListThumbnail, IndexedPictureGivesAThumbnail) {
  first::GpBitmap indexed;
  ASSERT_TRUE(indexed.Create(40, 30, PixelFormat8bppIndexed));
  const struct {
    const char* what;
    base::Bytes bytes;
  } cases[] = {{"gif", indexed.SaveToBytes("{B96B3CB0-0728-11D3-9D7B-0000F81EF32E}")},
               {"palette png", test::palettePng(40, 30)}};
  test::IndexedGraphicsRefused refused;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.bytes.empty());
    const int before = refused.refusals;
    const base::Bytes jpeg = maker::make_list_thumbnail(c.bytes, 32, 32);
    EXPECT_GT(refused.refusals, before);
    test::Decoded d;
    ASSERT_TRUE(test::decode(jpeg, d));
    EXPECT_EQ(d.w, 32);
    EXPECT_EQ(d.h, 32);
  }
}

TEST(ListThumbnail, NoPictureGivesNothing) {
  for (const base::Bytes& bytes : {base::Bytes{}, base::bytesOf("not a picture at all"),
                                   base::Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}}) {
    EXPECT_TRUE(maker::make_list_thumbnail(bytes, 32, 32).empty()) << bytes.size();
  }
}

TEST(ColourConversion, RedAndBlueSwapAndAlphaIsGivenOrOpaque) {
  const struct {
    uint32_t colour;
    uint8_t alpha;
    bool useAlpha;
    uint32_t argb;
  } cases[] = {
      {0x00332211, 0x80, false, 0xFF112233}, {0x00332211, 0x80, true, 0x80112233},
      {0x000000FF, 0x00, true, 0x00FF0000},  {0xAAFF0000, 0x10, false, 0xFF0000FF},
      {0x0000FF00, 0xFF, true, 0xFF00FF00},
  };
  for (const auto& c : cases)
    EXPECT_EQ(maker::argb_from_colorref(c.colour, c.alpha, c.useAlpha), c.argb) << c.colour;
}

class EntryListTest : public test::MainWindowTest {
 protected:
  // The entry file lies beside the program: it is put back as it was after each test.
  void SetUp() override {
    test::MainWindowTest::SetUp();
    hadFile = rt::read_file(maker::entry_file_path(), previous);
    // Each test starts as a first start does: what an earlier load found in the file is forgotten.
    DeleteFileA(maker::entry_file_path().c_str());
    maker::load_entries(false);
  }
  void TearDown() override {
    const std::string path = maker::entry_file_path();
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (hadFile)
      rt::write_file(path, previous);
    else
      DeleteFileA(path.c_str());
    test::MainWindowTest::TearDown();
  }
  bool hadFile = false;
  base::Bytes previous;
  test::ScratchFolder folder;
};

TEST_F(EntryListTest, RowsFollowTheArrayAndBadAvatarsStillGetTheirRow) {
  const std::string good = folder.file("face.png"), garbage = folder.file("face.jpg");
  ASSERT_TRUE(rt::write_file(good, test::solidPng(64, 64, 0x00AA00)));
  ASSERT_TRUE(rt::write_file(garbage, base::bytesOf("damaged")));
  maker::state().billEntries = {{good, "03-07", "李明-转账", "200", ""},
                                {folder.file("gone.png"), "03-08", "x", "5", ""},
                                {garbage, "03-09", "王芳-红包", "-8.8", ""},
                                {good, "03-10", "再一次", "1", ""}};
  maker::rebuild_entry_list(false);
  ASSERT_EQ(rt::list_row_count(kWin, kList), 4);
  EXPECT_EQ(rt::list_image_count(kWin, kList), 3);  // the rows of one avatar share its picture
  for (int row = 0; row < 4; ++row) {
    const maker::BillEntry& e = maker::state().billEntries[row];
    SCOPED_TRACE(row);
    EXPECT_EQ(rt::list_cell(kWin, kList, row, 0), e.avatar);
    EXPECT_EQ(rt::list_cell(kWin, kList, row, 1), e.date);
    EXPECT_EQ(rt::list_cell(kWin, kList, row, 2), e.content);
    EXPECT_EQ(rt::list_cell(kWin, kList, row, 3), e.amount);
    EXPECT_EQ(rt::list_row_image(kWin, kList, row), row == 3 ? 0 : row);
  }
  // A rebuild starts over: no rows or pictures left from before.
  maker::state().billEntries.resize(1);
  maker::rebuild_entry_list(false);
  EXPECT_EQ(rt::list_row_count(kWin, kList), 1);
  EXPECT_EQ(rt::list_image_count(kWin, kList), 1);
}

TEST_F(EntryListTest, LoadingAppendsTheFileAndLeavesThePreviewAlone) {
  ASSERT_TRUE(rt::write_file(
      maker::entry_file_path(),
      base::bytesOf("p1|x|03-07|x|李明-转账|x|200\r\n\r\n\r\nbroken|x|line\r\np2|x|03-08|x|x|x|5")));
  const base::Bytes head = test::solidPng(8, 8, 0x123456);
  rt::set_picture(kWin, "图片框_头", head);
  maker::load_entries(false);
  ASSERT_EQ(maker::state().billEntries.size(), 2u);
  EXPECT_EQ(maker::state().billEntries[1].amount, "5");
  ASSERT_EQ(rt::list_row_count(kWin, kList), 2);
  EXPECT_EQ(rt::list_cell(kWin, kList, 0, 2), "李明-转账");
  EXPECT_EQ(rt::list_cell(kWin, kList, 1, 0), "p2");
  EXPECT_EQ(rt::picture(kWin, "图片框_头"), head);
  // The line that is no entry is told at once, with the name the file will be copied under.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(maker::entry_file_path() + " 中有 1 行读不成记录"), std::string::npos)
      << messages[0];
  EXPECT_NE(messages[0].find("\\log_bill_android.kept"), std::string::npos) << messages[0];
}

TEST_F(EntryListTest, MissingFileLoadsNothingAndSaysNothing) {
  DeleteFileA(maker::entry_file_path().c_str());
  maker::load_entries(false);
  EXPECT_TRUE(maker::state().billEntries.empty());
  EXPECT_EQ(rt::list_row_count(kWin, kList), 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(EntryListTest, SavingWritesTheExactBytes) {
  maker::state().billEntries = {{"p1", "03-07", "李明-转账", "200", "spare"}, {"p2", "03-08", "x", "5", ""}};
  ASSERT_TRUE(maker::save_entries());
  base::Bytes bytes;
  ASSERT_TRUE(rt::read_file(maker::entry_file_path(), bytes));
  EXPECT_EQ(base::textOf(bytes), "p1|x|03-07|x|李明-转账|x|200\r\np2|x|03-08|x|x|x|5\r\n");
  EXPECT_TRUE(messages.empty());
}

TEST_F(EntryListTest, FailedSaveKeepsThePreviousFileAndTellsTheUser) {
  const std::string path = maker::entry_file_path();
  const base::Bytes before = base::bytesOf("p1|x|03-07|x|李明-转账|x|200\r\n");
  ASSERT_TRUE(rt::write_file(path, before));
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
  maker::state().billEntries = {{"new", "01-01", "y", "1", ""}};
  EXPECT_FALSE(maker::save_entries());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(path), std::string::npos) << messages[0];
  base::Bytes kept;
  ASSERT_TRUE(rt::read_file(path, kept));
  EXPECT_EQ(kept, before);
}

}  // namespace

TEST_F(EntryListTest, WhenEveryKeptNameIsTakenTheMessageNamesThemAndTheListGoesBeside) {
  const std::string path = maker::entry_file_path();
  const base::Bytes before = base::bytesOf("p1|x|03-07|x|a|x|1\r\n坏了的一行\r\n");
  ASSERT_TRUE(rt::write_file(path, before));
  maker::state().billEntries.clear();
  maker::load_entries(false);
  ASSERT_EQ(maker::state().billEntries.size(), 1u);
  std::vector<std::string> taken;
  for (int n = 1; n <= 999; ++n) {
    taken.push_back(base::name_beside(path, "kept", n));
    ASSERT_TRUE(rt::write_file(taken.back(), {}));
  }
  const std::string beside = base::name_beside(path, "new", 1);
  base::Text problem;
  EXPECT_FALSE(maker::save_entries(problem));
  for (const std::string& file : taken) DeleteFileA(file.c_str());
  for (const std::string& said : {taken.front(), taken.back(), std::string("占用"), beside})
    EXPECT_NE(problem.find(said), std::string::npos) << said << " not in: " << problem;
  base::Bytes bytes;
  ASSERT_TRUE(rt::read_file(beside, bytes));
  EXPECT_EQ(base::textOf(bytes), "p1|x|03-07|x|a|x|1\r\n");
  DeleteFileA(beside.c_str());
  ASSERT_TRUE(rt::read_file(path, bytes));
  EXPECT_EQ(bytes, before);
}

TEST_F(EntryListTest, AFileThatCannotBeWrittenIsNamedWithWhy) {
  const std::string path = maker::entry_file_path();
  const std::string beside = base::name_beside(path, "new", 1);
  const struct {
    const char* name;
    bool folder;
    const char* why;
  } cases[] = {{"read-only", false, "只读"}, {"folder", true, "文件夹"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteFileA(path.c_str());
    if (c.folder) {
      ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    } else {
      ASSERT_TRUE(rt::write_file(path, {}));
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    maker::state().billEntries = {{"new", "01-01", "y", "1", ""}};
    base::Text problem;
    EXPECT_FALSE(maker::save_entries(problem));
    for (const std::string& said : {path, std::string(c.why), beside})
      EXPECT_NE(problem.find(said), std::string::npos) << said << " not in: " << problem;
    EXPECT_EQ(problem.find("占用"), std::string::npos) << problem;
    // A second close of the same run writes the same copy again, not a new one.
    maker::state().billEntries.push_back({"more", "01-02", "z", "2", ""});
    EXPECT_FALSE(maker::save_entries(problem));
    base::Bytes bytes;
    ASSERT_TRUE(rt::read_file(beside, bytes));
    EXPECT_EQ(base::textOf(bytes), "new|x|01-01|x|y|x|1\r\nmore|x|01-02|x|z|x|2\r\n");
    EXPECT_EQ(GetFileAttributesA(base::name_beside(path, "new", 2).c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileA(beside.c_str());
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryA(path.c_str());
  }
}
