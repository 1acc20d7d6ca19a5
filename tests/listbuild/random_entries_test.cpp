#include "maker/random_entries.h"

#include <map>
#include <string>

#include "base/clock.h"
#include "maker/entry_editing.h"
#include "maker/handlers.h"
#include "maker/program.h"
#include "runtime/data.h"
#include "support.h"
#include "support/input.h"

namespace {

using test::kAvatar;
using test::kMain;

class RandomEntryTest : public test::ListBuildTest {};

TEST(RowDate, TwoDigitMonthAndDay) {
  const struct {
    int month, day;
    const char* shown;
  } cases[] = {{1, 5, "01-05"}, {12, 25, "12-25"}, {10, 3, "10-03"}, {3, 17, "03-17"}};
  for (const auto& c : cases) {
    base::DateTime when{2024, c.month, c.day, 23, 59, 59, 1};
    EXPECT_EQ(maker::row_date(when), c.shown);
  }
}

// Counts of the characters drawn from a list.
std::map<std::string, int> draws(const char* list, int count) {
  std::map<std::string, int> seen;
  for (int i = 0; i < count; ++i) ++seen[maker::draw_character(list)];
  return seen;
}

TEST(DrawCharacter, LastNeverSecondLastHalfAsOften) {
  base::seedRandom(12345);
  const auto seen = draws("甲乙丙丁戊", 70000);  // r in 0..6: 甲 乙 丙 two values each, 丁 one, 戊 none
  EXPECT_EQ(seen.count("戊"), 0u);
  EXPECT_EQ(seen.size(), 4u);
  for (const char* c : {"甲", "乙", "丙"}) {
    EXPECT_NEAR(seen.at(c), 20000, 800) << c;
    EXPECT_NEAR(static_cast<double>(seen.at("丁")) / seen.at(c), 0.5, 0.04) << c;
  }
}

TEST(DrawCharacter, BuiltInLists) {
  base::seedRandom(777);
  const auto surnames = draws(maker::kSurnames, 177000);
  EXPECT_EQ(surnames.count("黄"), 0u);
  EXPECT_EQ(surnames.size(), 89u);                     // every other surname comes up
  EXPECT_NEAR(surnames.at("平") / 1000.0, 1.0, 0.15);  // the second-last: half of the 2000 of the others
  EXPECT_NEAR(surnames.at("赵") / 2000.0, 1.0, 0.15);

  // The given names' last character also stands earlier in the list, so it is still drawn.
  const auto given = draws(maker::kGivenNames, 20000);
  EXPECT_GT(given.count("易"), 0u);
}

TEST(DrawCharacter, ListsAsGiven) {
  EXPECT_EQ(std::string(maker::kSurnames).size(), 180u);
  EXPECT_EQ(std::string(maker::kGivenNames).size(), 620u);
  EXPECT_EQ(std::string(maker::kSurnames).substr(0, 4), "赵钱");
  EXPECT_EQ(std::string(maker::kGivenNames).substr(616), "宏易");
}

TEST_F(RandomEntryTest, NamesEndWithTransferAndNeverStartWithTheLastSurname) {
  base::seedRandom(4242);
  const std::string surnames(maker::kSurnames);
  std::map<size_t, int> lengths;
  for (int i = 0; i < 2000; ++i) {
    maker::random_name();
    const std::string name = rt::text(kMain, "编辑框_内容");
    ASSERT_GE(name.size(), 9u) << name;
    EXPECT_EQ(name.substr(name.size() - 5), "-转账") << name;
    const size_t at = surnames.find(name.substr(0, 2));
    EXPECT_TRUE(at != std::string::npos && at % 2 == 0 && at < 178) << name;
    ++lengths[name.size()];
  }
  // One or two given-name characters, about as often each.
  ASSERT_EQ(lengths.size(), 2u);
  EXPECT_NEAR(lengths[9], 1000, 150);
  EXPECT_NEAR(lengths[11], 1000, 150);
}

// One seed gives one name: the count of given names is drawn first, then the surname, then the given names.
TEST_F(RandomEntryTest, DrawsInTheOrderCountSurnameGivenNames) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    base::seedRandom(seed);
    const int given = base::randomInt(1, 2);
    std::string expected = maker::draw_character(maker::kSurnames);
    for (int i = 0; i < given; ++i) expected += maker::draw_character(maker::kGivenNames);
    base::seedRandom(seed);
    maker::random_name();
    EXPECT_EQ(rt::text(kMain, "编辑框_内容"), expected + "-转账") << seed;
  }
}

TEST_F(RandomEntryTest, ButtonFillsTheEditorAndMovesToTheAmount) {
  const std::string before = maker::row_date(base::now());
  test::click(kMain, "按钮1");
  const std::string date = rt::text(kMain, "编辑框_日期");
  EXPECT_TRUE(date == before || date == maker::row_date(base::now())) << date;
  const std::string name = rt::text(kMain, "编辑框_内容");
  EXPECT_EQ(name.substr(name.size() - 5), "-转账");
  EXPECT_EQ(rt::text(kMain, "编辑框_金额"), "");

  const std::string face = rt::program_dir() + "/src/FaceImg/face (";
  const std::string tag = rt::tag(kMain, kAvatar);
  EXPECT_EQ(tag.substr(0, face.size()), face);
  EXPECT_EQ(tag.substr(tag.size() - 5), ").jpg");
  const int n = std::stoi(tag.substr(face.size()));
  EXPECT_TRUE(n >= 1 && n <= 100) << tag;
  base::Bytes file;
  ASSERT_TRUE(rt::read_file(tag, file));
  EXPECT_EQ(rt::picture(kMain, kAvatar), file);
  EXPECT_EQ(GetFocus(), rt::control_handle(kMain, "编辑框_金额"));
}

TEST_F(RandomEntryTest, EveryFacePictureComesUp) {
  base::seedRandom(99);
  std::map<std::string, int> seen;
  for (int i = 0; i < 1000; ++i) {
    maker::random_avatar();
    ++seen[rt::tag(kMain, kAvatar)];
  }
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(seen.count(maker::face_picture_path(1)), 1u);
  EXPECT_EQ(seen.count(maker::face_picture_path(100)), 1u);
}

TEST_F(RandomEntryTest, MissingFacePictureStillNamesTheFile) {
  const std::string missing = maker::face_picture_path(7);
  test::HiddenFile hidden(missing);
  base::seedRandom(1);
  for (int i = 0; i < 5000 && rt::tag(kMain, kAvatar) != missing; ++i) maker::random_avatar();
  ASSERT_EQ(rt::tag(kMain, kAvatar), missing);
  EXPECT_TRUE(rt::picture(kMain, kAvatar).empty());

  // The entry stores that path all the same.
  rt::set_text(kMain, "编辑框_日期", "01-05");
  rt::set_text(kMain, "编辑框_内容", "李明-转账");
  rt::set_text(kMain, "编辑框_金额", "200");
  ASSERT_TRUE(maker::insert_entry());
  EXPECT_EQ(maker::state().billEntries.at(0).avatar, missing);
}

TEST_F(RandomEntryTest, AvatarMenuDrawsOne) {
  rt::set_tag(kMain, kAvatar, "");
  test::chooseMenuItem("随机");
  test::click(kMain, "按钮9");
  EXPECT_EQ(rt::tag(kMain, kAvatar).find(rt::program_dir() + "/src/FaceImg/face ("), 0u);
}

TEST(NameList, LinesOfTheFile) {
  base::Bytes file;
  ASSERT_TRUE(rt::read_file(rt::program_dir() + "\\Src\\NameList.txt", file));
  const std::string text = base::textOf(file);
  maker::load_name_list();
  const auto& lines = maker::state().nameList;
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(lines.front(), text.substr(0, text.find("\r\n")));
  for (const auto& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
}

TEST(NameList, MissingFileGivesOneEmptyLine) {
  test::HiddenFile hidden(rt::program_dir() + "\\Src\\NameList.txt");
  maker::state().nameList = {"old"};
  maker::load_name_list();
  EXPECT_EQ(maker::state().nameList, std::vector<base::Text>{""});
}

}  // namespace
