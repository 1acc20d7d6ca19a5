#include "runtime/data.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "support.h"

namespace {

TEST(Ini, RoundTripWithGbkSectionKeysAndValues) {
  test::ScratchFolder dir;
  const std::string ini = dir.file("Config.ini");
  EXPECT_TRUE(rt::ini_write(ini, "IOS8", "Phone_运营商", "中国联通"));
  EXPECT_TRUE(rt::ini_write(ini, "设置", "键", "值 带空格"));
  EXPECT_EQ(rt::ini_read(ini, "IOS8", "Phone_运营商", "x"), "中国联通");
  EXPECT_EQ(rt::ini_read(ini, "设置", "键", ""), "值 带空格");
  EXPECT_EQ(rt::ini_read(ini, "设置", "没有的键", "默认"), "默认");
  EXPECT_TRUE(rt::ini_write(ini, "IOS8", "Phone_运营商", "中国移动"));
  EXPECT_EQ(rt::ini_read(ini, "IOS8", "Phone_运营商", ""), "中国移动");
}

TEST(Ini, LongValueComesBackWhole) {
  test::ScratchFolder dir;
  const std::string value(3000, 'a');
  ASSERT_TRUE(rt::ini_write(dir.file("a.ini"), "s", "k", value));
  EXPECT_EQ(rt::ini_read(dir.file("a.ini"), "s", "k", ""), value);
}

TEST(Ini, MissingFileGivesTheDefault) {
  test::ScratchFolder dir;
  EXPECT_EQ(rt::ini_read(dir.file("没有.ini"), "IOS8", "Phone_电量", "98"), "98");
  EXPECT_EQ(GetFileAttributesA(dir.file("没有.ini").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Ini, RelativeNameCountsFromTheCurrentFolder) {
  test::ScratchFolder dir;
  char before[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, before);
  SetCurrentDirectoryA(dir.path.c_str());
  const bool written = rt::ini_write("rel.ini", "s", "k", "v");
  SetCurrentDirectoryA(before);
  EXPECT_TRUE(written);
  EXPECT_NE(GetFileAttributesA(dir.file("rel.ini").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Files, WriteThenReadGivesTheSameBytes) {
  test::ScratchFolder dir;
  const std::string path = dir.file("记录.txt");
  const base::Bytes first = base::bytesOf("p1|x|03-07|x|李明-转账|x|200\r\n");
  ASSERT_TRUE(rt::write_file(path, first));
  base::Bytes back;
  ASSERT_TRUE(rt::read_file(path, back));
  EXPECT_EQ(back, first);
  ASSERT_TRUE(rt::write_file(path, {}));  // an empty list writes an empty file
  ASSERT_TRUE(rt::read_file(path, back));
  EXPECT_TRUE(back.empty());
}

TEST(Files, MissingFileReadsAsFalseAndEmpty) {
  test::ScratchFolder dir;
  base::Bytes out = base::bytesOf("old");
  EXPECT_FALSE(rt::read_file(dir.file("没有.txt"), out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(rt::read_file(dir.path, out));  // a folder is no file
}

TEST(Files, FailedWriteKeepsTheOldFile) {
  test::ScratchFolder dir;
  const std::string kept = dir.file("kept.txt");
  const std::string folder = dir.file("folder");
  ASSERT_TRUE(rt::write_file(kept, base::bytesOf("old")));
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_TRUE(rt::write_file(folder + "\\inside.txt", base::bytesOf("x")));
  SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_READONLY);

  EXPECT_FALSE(rt::write_file(kept, base::bytesOf("new")));    // read-only
  EXPECT_FALSE(rt::write_file(folder, base::bytesOf("new")));  // a folder
  EXPECT_FALSE(rt::write_file(dir.file("no\\such\\folder.txt"), base::bytesOf("new")));
  EXPECT_FALSE(rt::write_file("", base::bytesOf("new")));

  base::Bytes back;
  ASSERT_TRUE(rt::read_file(kept, back));
  EXPECT_EQ(base::textOf(back), "old");
  EXPECT_NE(GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  ASSERT_TRUE(rt::read_file(folder + "\\inside.txt", back));
  EXPECT_EQ(base::textOf(back), "x");
  // Nothing is left beside them.
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA(dir.file("*.~tmp").c_str(), &found);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  if (h != INVALID_HANDLE_VALUE) FindClose(h);
}

TEST(Files, ProgramDirHasNoTrailingBackslashAndHoldsTheProgram) {
  const std::string dir = rt::program_dir();
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.back(), '\\');
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  EXPECT_EQ(std::string(self).rfind(dir + "\\", 0), 0u);
  EXPECT_EQ(std::string(self).find('\\', dir.size() + 1), std::string::npos);
}

}  // namespace
