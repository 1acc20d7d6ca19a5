#include "base/files.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(Files, ReadRefusesAFileLargerThanAsked) {
  const base::Text path = "base_files_test.bin";
  ASSERT_TRUE(base::write_file(path, base::Bytes(100, 7)));
  base::Bytes out{1};
  EXPECT_FALSE(base::read_file(path, out, 99));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(base::read_file(path, out, 100));
  EXPECT_EQ(out, base::Bytes(100, 7));
  DeleteFileA(path.c_str());
}

namespace {
// A folder of the test's own under the system's temporary folder, removed with what it holds.
struct Folder {
  base::Text path;
  Folder() {
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    path = base::Text(temp) + "ostrel_files_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(path.c_str(), nullptr);
  }
  ~Folder() {
    WIN32_FIND_DATAA found;
    const HANDLE find = FindFirstFileA((path + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        const base::Text name = path + "\\" + found.cFileName;
        SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveDirectoryA(name.c_str());
        else
          DeleteFileA(name.c_str());
      } while (FindNextFileA(find, &found));
      FindClose(find);
    }
    RemoveDirectoryA(path.c_str());
  }
  base::Text file(const char* name) const { return path + "\\" + name; }
};
}  // namespace

TEST(Files, ProblemsSayWhatThePathIsAndWhatTheSystemSaid) {
  Folder folder;
  const base::Text plain = folder.file("plain.txt"), locked = folder.file("locked.txt"),
                   readOnly = folder.file("read-only.txt"), dir = folder.file("dir.txt");
  ASSERT_TRUE(base::write_file(plain, base::bytesOf("a")));
  ASSERT_TRUE(base::write_file(locked, base::bytesOf("b")));
  ASSERT_TRUE(base::write_file(readOnly, base::bytesOf("c")));
  SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
  const HANDLE held = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const struct {
    base::Text path;
    unsigned long error;
    const char* said;
  } cases[] = {
      {dir, 0, "文件夹"},
      {dir, ERROR_ACCESS_DENIED, "文件夹"},  // what the path is comes before what the call said
      {readOnly, 0, "只读"},
      {locked, 0, "正被其他程序占用"},
      {plain, ERROR_DISK_FULL, "磁盘已满"},
      {plain, ERROR_SHARING_VIOLATION, "正被其他程序占用"},
      {folder.file("none\\x.txt"), 0, "文件夹不存在"},
      {plain + "\\x.txt", ERROR_PATH_NOT_FOUND, "plain.txt 是一个文件，不是文件夹"},
      {plain, ERROR_INVALID_FUNCTION, "系统错误 1"},
  };
  for (const auto& c : cases)
    EXPECT_NE(base::file_problem(c.path, c.error).find(c.said), base::Text::npos)
        << c.path << " " << c.error << ": " << base::file_problem(c.path, c.error);
  // The refused writes leave the system's reason behind.
  EXPECT_FALSE(base::write_file(dir, base::bytesOf("x")));
  EXPECT_NE(base::file_problem(dir, GetLastError()).find("文件夹"), base::Text::npos);
  EXPECT_FALSE(base::write_file(folder.file("none\\x.txt"), base::bytesOf("x")));
  EXPECT_NE(base::file_problem(folder.file("none\\x.txt"), GetLastError()).find("文件夹不存在"),
            base::Text::npos);
  CloseHandle(held);
}

TEST(Files, NewFilesNeverGoOverAnother) {
  Folder folder;
  const base::Text there = folder.file("there.txt"), fresh = folder.file("fresh.txt");
  ASSERT_TRUE(base::write_file(there, base::bytesOf("old")));
  EXPECT_FALSE(base::write_new_file(there, base::bytesOf("new")));
  base::Bytes kept;
  ASSERT_TRUE(base::read_file(there, kept));
  EXPECT_EQ(base::textOf(kept), "old");
  EXPECT_TRUE(base::write_new_file(fresh, base::bytesOf("new")));
  ASSERT_TRUE(base::read_file(fresh, kept));
  EXPECT_EQ(base::textOf(kept), "new");
  EXPECT_EQ(GetFileAttributesA((fresh + ".~tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Files, NamesBesideAFileSkipThoseTaken) {
  Folder folder;
  const base::Text list = folder.file("log.txt");
  EXPECT_EQ(base::name_beside(list, "kept", 1), folder.file("log.kept.txt"));
  EXPECT_EQ(base::name_beside(list, "kept", 12), folder.file("log.kept12.txt"));
  EXPECT_EQ(base::name_beside(folder.file("Config.ini"), "new", 2), folder.file("Config.new2.ini"));
  EXPECT_EQ(base::name_beside("C:\\a.b\\name", "new", 1), "C:\\a.b\\name.new");  // a dot of the folder only
  EXPECT_EQ(base::free_name_beside(list, "kept", 3), folder.file("log.kept.txt"));
  ASSERT_TRUE(base::write_file(folder.file("log.kept.txt"), {}));
  ASSERT_TRUE(CreateDirectoryA(folder.file("log.kept2.txt").c_str(), nullptr));  // a folder takes a name too
  EXPECT_EQ(base::free_name_beside(list, "kept", 3), folder.file("log.kept3.txt"));
  ASSERT_TRUE(base::write_file(folder.file("log.kept3.txt"), {}));
  EXPECT_EQ(base::free_name_beside(list, "kept", 3), "");
}
