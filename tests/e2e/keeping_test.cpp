// What the user had is kept: files the program could not read whole are never written over, a save that
// failed is never called a success, and a close whose save failed lets the user stay.
#include "base/files.h"
#include "end_to_end.h"

namespace e2e {
namespace {

constexpr const char* kEntryFile = "log_bill_android.txt";
constexpr size_t kLongestSetting = 64;  // characters a text setting may hold

class Keeping : public EndToEnd {
 protected:
  std::string Path(const char* name) const { return session_.path(name); }

  void Put(const char* name, const std::string& bytes) {
    ASSERT_TRUE(base::write_file(Path(name), base::bytesOf(bytes))) << Path(name);
  }
  std::string Get(const char* name) {
    std::string bytes;
    EXPECT_TRUE(read_whole(Path(name), bytes)) << "no file " << Path(name);
    return bytes;
  }

  // The list of the three entries a user typed, as the file holds them.
  static std::string Lines(const char* end) {
    std::string text;
    for (const char* amount : {"1", "22", "333"})
      text += std::string("p|x|03-07|x|李明-转账|x|") + amount + end;
    return text;
  }

  // Posts the close and waits for the question a failed save asks.
  std::string CloseAndAnswer(const std::string& text, int button) {
    PostMessageA(main_, WM_CLOSE, 0, 0);
    return Answer(text, button);
  }

  // Inserts one random entry as a user does; gives its line as the entry file holds it.
  std::string InsertOne() {
    const size_t before = ListRows().size();
    click(Control("按钮1"));  // 随机产生一个
    EXPECT_TRUE(wait_for([&] { return !text_of(Control("编辑框_内容")).empty(); }));
    Type("编辑框_金额", "5");
    press_key(Control("编辑框_金额"), VK_RETURN);
    EXPECT_TRUE(wait_for([&] { return ListRows().size() == before + 1; })) << "no row was inserted";
    const Table rows = ListRows();
    if (rows.empty()) return {};
    const auto& row = rows.back();
    return row[0] + "|x|" + row[1] + "|x|" + row[2] + "|x|" + row[3] + "\r\n";
  }

  bool Checked(const char* box) { return ask(Control(box), BM_GETCHECK) == BST_CHECKED; }

  void Remove(const char* name) {
    SetFileAttributesA(Path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(Path(name).c_str())) RemoveDirectoryA(Path(name).c_str());
  }
};

constexpr const char* kChecks[] = {"选择框_电量_充电中", "选择框_电量_显示百分比", "选择框_IOS8_锁定",
                                   "选择框_IOS8_360",    "选择框_IOS8_GPS",        "选择框_IOS8_闹钟"};

TEST_F(Keeping, EntryFileHeldOpenAtStartIsLeftByteForByte) {
  const std::string entries = Lines("\r\n");
  ASSERT_NO_FATAL_FAILURE(Put(kEntryFile, entries));
  // Another program holds the file with no sharing while the list loads.
  const HANDLE held =
      CreateFileA(Path(kEntryFile).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ASSERT_NO_FATAL_FAILURE(PressStart());
  const std::string said = Answer("交易记录文件无法读取", IDOK);
  CloseHandle(held);
  EXPECT_NE(said.find(Path(kEntryFile)), std::string::npos) << said;
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  EXPECT_TRUE(ListRows().empty());
  ASSERT_NO_FATAL_FAILURE(Type("编辑框_手机时间", "12:34"));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_EQ(ini_value(Path("Config.ini"), "Phone_Time"), "12:34") << "the settings were not saved";
  EXPECT_EQ(Get(kEntryFile), entries);
}

TEST_F(Keeping, ConfigHeldOpenAtStartIsLeftByteForByte) {
  const std::string config = "[IOS8]\r\nPhone_Time=9:41\r\n[other]\r\nkept=1\r\n";
  ASSERT_NO_FATAL_FAILURE(Put("Config.ini", config));
  const HANDLE held =
      CreateFileA(Path("Config.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ASSERT_NO_FATAL_FAILURE(PressStart());
  const std::string said = Answer("设置文件无法读取", IDOK);
  CloseHandle(held);
  EXPECT_NE(said.find(Path("Config.ini")), std::string::npos) << said;
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  // The settings of a first start.
  EXPECT_EQ(text_of(Control("编辑框_手机时间")), "15:10");
  for (const char* box : kChecks) EXPECT_TRUE(Checked(box)) << box;
  EXPECT_EQ(text_of(Control("组合框_IOS8_上网类型")), "3G");
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_EQ(Get("Config.ini"), config);
}

TEST_F(Keeping, ConfigNotReadAtStartTakesTheSettingsChangedOnceItCanBeRead) {
  const std::string config = "[IOS8]\r\nPhone_Time=9:41\r\nPhone_GPS=0\r\n[other]\r\nkept=1\r\n";
  for (bool freed : {true, false}) {
    SCOPED_TRACE(freed ? "freed after the start" : "held until the close");
    Remove("Config.new.ini");
    ASSERT_NO_FATAL_FAILURE(Put("Config.ini", config));
    HANDLE held =
        CreateFileA(Path("Config.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_NO_FATAL_FAILURE(PressStart());
    Answer("设置文件无法读取", IDOK);
    if (freed) CloseHandle(held);
    ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
    ASSERT_NO_FATAL_FAILURE(Type("编辑框_电量", "55"));
    if (freed) {
      ASSERT_NO_FATAL_FAILURE(Close());
      // The other settings and sections stay as they were.
      EXPECT_EQ(ini_value(Path("Config.ini"), "Phone_Power"), "55");
      EXPECT_EQ(ini_value(Path("Config.ini"), "Phone_Time"), "9:41");
      EXPECT_EQ(ini_value(Path("Config.ini"), "Phone_GPS"), "0");
      EXPECT_EQ(ini_value(Path("Config.ini"), "Phone_Lock"), "(missing)");
      char other[16] = {};
      GetPrivateProfileStringA("other", "kept", "", other, sizeof(other), Path("Config.ini").c_str());
      EXPECT_STREQ(other, "1");
    } else {
      const std::string said = CloseAndAnswer("留在程序中", IDNO);
      ASSERT_TRUE(session_.wait_for_exit(kWaitMs)) << "still running after 否; shown:" << shown(pid());
      CloseHandle(held);
      EXPECT_NE(said.find("正被其他程序占用"), std::string::npos) << said;
      EXPECT_NE(said.find(Path("Config.new.ini")), std::string::npos) << said;
      EXPECT_EQ(Get("Config.ini"), config);
      EXPECT_EQ(ini_value(Path("Config.new.ini"), "Phone_Power"), "55");
    }
  }
}

TEST_F(Keeping, ConfigThatCannotBeWrittenAndAnUnchangedSessionCloseAsksNothing) {
  const std::string config = "[IOS8]\r\nPhone_Time=9:41\r\n";
  const struct {
    const char* name;
    bool folder;  // a folder in place of the file, else a read-only file
  } cases[] = {{"read-only", false}, {"folder", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Remove("Config.ini");
    if (c.folder) {
      ASSERT_TRUE(CreateDirectoryA(Path("Config.ini").c_str(), nullptr));
      ASSERT_NO_FATAL_FAILURE(PressStart());
      const std::string said = Answer("设置文件无法读取", IDOK);
      EXPECT_NE(said.find("文件夹"), std::string::npos) << said;
      EXPECT_EQ(said.find("占用"), std::string::npos) << said;
      ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
    } else {
      ASSERT_NO_FATAL_FAILURE(Put("Config.ini", config));
      SetFileAttributesA(Path("Config.ini").c_str(), FILE_ATTRIBUTE_READONLY);
      ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
    }
    ASSERT_NO_FATAL_FAILURE(Close());
    if (!c.folder) {
      EXPECT_EQ(Get("Config.ini"), config);
    }
    EXPECT_EQ(GetFileAttributesA(Path("Config.new.ini").c_str()), INVALID_FILE_ATTRIBUTES);
  }
  Remove("Config.ini");
}

TEST_F(Keeping, ReadOnlyConfigIsLeftAsItWasAndTheUserIsTold) {
  const std::string config = "[IOS8]\r\nPhone_Time=9:41\r\n";
  ASSERT_NO_FATAL_FAILURE(Put("Config.ini", config));
  SetFileAttributesA(Path("Config.ini").c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  EXPECT_EQ(text_of(Control("编辑框_手机时间")), "9:41");
  ASSERT_NO_FATAL_FAILURE(Type("编辑框_手机时间", "12:34"));
  const std::string said = CloseAndAnswer("只读", IDNO);  // quit without saving
  EXPECT_NE(said.find(Path("Config.ini")), std::string::npos) << said;
  // The settings of the session are in a file of their own, which the message names.
  EXPECT_NE(said.find(Path("Config.new.ini")), std::string::npos) << said;
  ASSERT_TRUE(session_.wait_for_exit(kWaitMs)) << "still running after 否; shown:" << shown(pid());
  EXPECT_EQ(Get("Config.ini"), config);
  EXPECT_EQ(ini_value(Path("Config.new.ini"), "Phone_Time"), "12:34");
  EXPECT_EQ(ini_value(Path("Config.new.ini"), "Phone_GPS"), "1");
}

TEST_F(Keeping, ListOfARunThatCouldNotReadTheFileSurvivesTheClose) {
  const std::string entries = Lines("\r\n");
  constexpr const char* kBeside = "log_bill_android.new.txt";
  const struct {
    const char* name;
    bool folder;  // a folder in place of the entry file, else a file another program holds at start
    const char* why;
    bool stay;  // 是, then the file is moved away and the window closed again; else 否
  } cases[] = {
      {"held, then moved away", false, "正被其他程序占用", true},
      {"held, then 否", false, "正被其他程序占用", false},
      {"folder, then 否", true, "文件夹", false},
      {"folder, then moved away", true, "文件夹", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Remove(kEntryFile);
    Remove(kBeside);
    Remove("moved");
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.folder) {
      ASSERT_TRUE(CreateDirectoryA(Path(kEntryFile).c_str(), nullptr));
    } else {
      ASSERT_NO_FATAL_FAILURE(Put(kEntryFile, entries));
      held = CreateFileA(Path(kEntryFile).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    ASSERT_NO_FATAL_FAILURE(PressStart());
    std::string said = Answer("交易记录文件无法读取", IDOK);
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);  // freed, yet holding what the run did not read
    ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
    const std::string line = InsertOne();
    ASSERT_FALSE(line.empty());

    said = CloseAndAnswer("留在程序中", c.stay ? IDYES : IDNO);
    EXPECT_NE(said.find(Path(kEntryFile)), std::string::npos) << said;
    EXPECT_NE(said.find(Path(kBeside)), std::string::npos) << said;
    if (c.folder) {
      EXPECT_NE(said.find("文件夹"), std::string::npos) << said;
    }
    EXPECT_EQ(Get(kBeside), line);
    if (c.stay) {
      Sleep(300);
      ASSERT_TRUE(session_.running()) << "the program ended though the user chose to stay";
      ASSERT_TRUE(MoveFileA(Path(kEntryFile).c_str(), Path("moved").c_str()));
      ASSERT_NO_FATAL_FAILURE(Close());
      EXPECT_EQ(Get(kEntryFile), line);
      if (!c.folder) {
        EXPECT_EQ(Get("moved"), entries);
      }
    } else {
      ASSERT_TRUE(session_.wait_for_exit(kWaitMs)) << "still running after 否; shown:" << shown(pid());
      if (!c.folder) {
        EXPECT_EQ(Get(kEntryFile), entries);
      }
    }
  }
  Remove("moved");
}

TEST_F(Keeping, LinesEndedAsOtherEditorsEndThemAllLoadAndAreSaved) {
  for (const char* end : {"\n", "\r"}) {
    SCOPED_TRACE(end[0] == '\n' ? "LF" : "CR");
    ASSERT_NO_FATAL_FAILURE(Put(kEntryFile, Lines(end)));
    ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
    const Table rows = ListRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][3], "333");
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(Get(kEntryFile), Lines("\r\n"));
  }
}

// The user is told at start, while the list shows fewer rows than the file has lines, and the copy is made
// under the name told then.
TEST_F(Keeping, LinesThatAreNoEntriesAreToldAtStartAndKeptInACopyBeforeTheFileIsReplaced) {
  std::string utf16 = "\xFF\xFE";  // the same three entries as another editor may save them
  for (char c : std::string("p|x|03-07|x|a|x|1\r\np|x|03-08|x|b|x|2\r\n")) utf16 += std::string{c, '\0'};
  const struct {
    const char* name;
    std::string file;
    size_t rows;
    const char* lines;  // how many the start tells
    std::string saved;
  } cases[] = {
      {"damaged line", "p|x|03-07|x|a|x|1\r\n坏了的一行|x|03-08\r\np|x|03-09|x|c|x|3\r\n", 2, " 1 行",
       "p|x|03-07|x|a|x|1\r\np|x|03-09|x|c|x|3\r\n"},
      // A field that held the separator: its four first fields would be wrong, the rest lost.
      {"more than four fields", "p|x|03-07|x|a|x|b|x|1\r\np|x|03-09|x|c|x|3\r\np|x|03-10|x|d|x|4|x|\r\n", 1,
       " 2 行", "p|x|03-09|x|c|x|3\r\n"},
      {"UTF-16", utf16, 0, " 5 行", ""},
  };
  const std::string copy = Path("log_bill_android.kept.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteFileA(copy.c_str());
    ASSERT_NO_FATAL_FAILURE(Put(kEntryFile, c.file));
    ASSERT_NO_FATAL_FAILURE(PressStart());
    std::string said = Answer("读不成记录", IDOK);
    EXPECT_NE(said.find(Path(kEntryFile) + " 中有" + c.lines), std::string::npos) << said;
    EXPECT_NE(said.find(copy), std::string::npos) << said;
    ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
    EXPECT_EQ(ListRows().size(), c.rows);
    EXPECT_EQ(GetFileAttributesA(copy.c_str()), INVALID_FILE_ATTRIBUTES)
        << "copied before anything was written";
    said = CloseAndAnswer("已另存为", IDOK);
    EXPECT_NE(said.find(copy), std::string::npos) << said;
    ASSERT_TRUE(session_.wait_for_exit(kWaitMs)) << "shown:" << shown(pid());
    EXPECT_EQ(Get("log_bill_android.kept.txt"), c.file);
    EXPECT_EQ(Get(kEntryFile), c.saved);
  }
}

// The copy takes a name no earlier copy has, and the start names that one.
TEST_F(Keeping, AnEarlierCopyIsLeftAndTheStartNamesTheNextFreeName) {
  ASSERT_NO_FATAL_FAILURE(Put("log_bill_android.kept.txt", "earlier"));
  const std::string file = "damaged\r\np|x|03-09|x|c|x|3\r\n";
  ASSERT_NO_FATAL_FAILURE(Put(kEntryFile, file));
  ASSERT_NO_FATAL_FAILURE(PressStart());
  const std::string said = Answer("读不成记录", IDOK);
  EXPECT_NE(said.find(Path("log_bill_android.kept2.txt")), std::string::npos) << said;
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  CloseAndAnswer("已另存为", IDOK);
  ASSERT_TRUE(session_.wait_for_exit(kWaitMs)) << "shown:" << shown(pid());
  EXPECT_EQ(Get("log_bill_android.kept.txt"), "earlier");
  EXPECT_EQ(Get("log_bill_android.kept2.txt"), file);
}

TEST_F(Keeping, EntryFileTooLargeToHoldIsRefusedAndLeftAsItWas) {
  std::string huge(16u << 20, 'a');
  huge += "|x|03-07|x|x|x|1\r\n";
  ASSERT_NO_FATAL_FAILURE(Put(kEntryFile, huge));
  ASSERT_NO_FATAL_FAILURE(PressStart());
  Answer("太大", IDOK);
  ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  EXPECT_TRUE(ListRows().empty());
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_TRUE(Get(kEntryFile) == huge) << "the entry file changed";
}

TEST_F(Keeping, VeryLongListIsShownSavedAndCopiedToItsLastRow) {
  std::string entries;
  for (int i = 0; i < 2500; ++i) entries += "p|x|03-07|x|李明-转账|x|" + std::to_string(i) + "\r\n";
  ASSERT_NO_FATAL_FAILURE(Put(kEntryFile, entries));
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  press_key(Control("纵向滚动条1"), VK_END);
  ASSERT_NO_FATAL_FAILURE(Save(Path("long.png")));
  const Pixels screen = SavedPicture("long.png");
  // The last row's separator lies four pixels above the screen's bottom, which is painted white.
  EXPECT_EQ(screen.at(600, kPageHeight - 4), 0xCCCCCCu);
  for (int y : {kPageHeight - 3, kPageHeight - 1}) EXPECT_EQ(screen.at(600, y), 0xFFFFFFu) << y;
  click(Control("按钮_生成1"));
  ASSERT_NO_FATAL_FAILURE(Dismiss("复制成功"));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_EQ(Get(kEntryFile), entries);
}

TEST_F(Keeping, LongSettingsAreHeldToALengthThatReadsBackTheSame) {
  for (size_t length : {size_t{40000}, size_t{3} << 20}) {
    SCOPED_TRACE(length);
    std::string clock;
    for (size_t i = 0; i < length; ++i) clock += static_cast<char>('0' + i % 10);
    ASSERT_NO_FATAL_FAILURE(Put("Config.ini", "[IOS8]\r\nPhone_Time=" + clock + "\r\n"));
    ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
    const std::string bounded = clock.substr(0, kLongestSetting);
    EXPECT_EQ(text_of(Control("编辑框_手机时间")), bounded);
    // Typing stops at the same length.
    type(Control("编辑框_电量"), std::string(100, '7'));
    EXPECT_TRUE(wait_for([&] {
      return text_of(Control("编辑框_电量")) == std::string(kLongestSetting, '7');
    })) << "编辑框_电量 holds "
        << text_of(Control("编辑框_电量")).size() << " characters";
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(ini_value(Path("Config.ini"), "Phone_Time"), bounded);
    EXPECT_EQ(ini_value(Path("Config.ini"), "Phone_Power"), std::string(kLongestSetting, '7'));
  }
}

TEST_F(Keeping, BlanksAndQuotesAroundASettingComeBackAsTyped) {
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  ASSERT_NO_FATAL_FAILURE(Type("编辑框_手机时间", " 12:34 "));
  ASSERT_NO_FATAL_FAILURE(Type("编辑框_电量", "\"98\""));
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_EQ(ini_value(Path("Config.ini"), "Phone_Time"), " 12:34 ");
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  EXPECT_EQ(text_of(Control("编辑框_手机时间")), " 12:34 ");
  EXPECT_EQ(text_of(Control("编辑框_电量")), "\"98\"");
}

TEST_F(Keeping, CloseWhoseSaveFailedLetsTheUserStayWithTheListAsEdited) {
  ASSERT_NO_FATAL_FAILURE(Put(kEntryFile, ""));
  SetFileAttributesA(Path(kEntryFile).c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
  click(Control("按钮1"));  // 随机产生一个
  ASSERT_TRUE(wait_for([&] { return !text_of(Control("编辑框_内容")).empty(); }));
  ASSERT_NO_FATAL_FAILURE(Type("编辑框_金额", "5"));
  press_key(Control("编辑框_金额"), VK_RETURN);
  ASSERT_TRUE(wait_for([&] { return row_count(Control("超级列表框1")) == 1; }));
  const Table edited = ListRows();

  const std::string said = CloseAndAnswer("留在程序中", IDYES);
  EXPECT_NE(said.find(Path(kEntryFile)), std::string::npos) << said;
  Sleep(500);
  ASSERT_TRUE(session_.running()) << "the program ended though the user chose to stay";
  ASSERT_EQ(top_window(pid(), "MainWindow"), main_);
  EXPECT_EQ(ListRows(), edited);

  // The file freed, the next close saves the list as edited.
  SetFileAttributesA(Path(kEntryFile).c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_NO_FATAL_FAILURE(Close());
  const auto& row = edited[0];
  EXPECT_EQ(Get(kEntryFile), row[0] + "|x|" + row[1] + "|x|" + row[2] + "|x|" + row[3] + "\r\n");
}

}  // namespace
}  // namespace e2e
