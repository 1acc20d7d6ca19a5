/*
 * Tests the avatar crop from the arithmetic of the square up to the file that the main window
 * shows. The generated picture has RGB(x, y, 77) at the points checked, so a pixel of the result
 * tells where it was cut from. Most tests load the crop window directly; those that go through
 * crop_avatar act from a timer, because that call blocks while the window is open. For the open
 * dialog, answerOpen stands in, recording into openSeen and answering from openAnswer.
 */
#include "maker/avatar_crop.h"

#include <cstring>
#include <string>

#include "drawing/first/file_dialog.h"
#include "maker/entry_editing.h"
#include "maker/program.h"
#include "maker/windows/crop_window.h"
#include "maker/windows/main_window.h"
#include "runtime/data.h"
#include "runtime/drawing_board.h"
#include "support.h"
#include "support/input.h"

namespace {

using test::kAvatar;
using test::kMain;

constexpr const char* kCrop = "CropWindow";
constexpr const char* kBoard = "画板1";

class AvatarCropTest : public test::ListBuildTest {
 protected:
  // Copied when the fixture is built, before a test body can replace the dialog functions;
  // TearDown puts them back so that the replacement does not reach later tests.
  first::DialogCalls savedCalls = first::dialogCalls();
  void TearDown() override {
    first::dialogCalls() = savedCalls;
    test::ListBuildTest::TearDown();
  }
  // Loads the window without crop_avatar's modal loop, so that the test body itself can drag,
  // press and check in between.
  void openOn(const base::Bytes& picture) {
    maker::start_crop(picture);
    rt::load_window(maker::CropWindow, rt::find_window(kMain));
    test::pump();
  }
};

void drag(int x0, int y0, int x1, int y1) {
  test::drag(kCrop, kBoard, {x0, y0}, {x1, y1});
}
void press(const char* button) {
  test::click(kCrop, button);
}

TEST(CropSide, InsideTheFrameAndTheBoard) {
  // The expected sides match the smallest of x1 - x0 - 2, w - x0 - 1 and h - y0 - 1. In the third
  // case these are 48, 89 and 19, so the lower edge of the board decides. The height at which the
  // drag ends is no input.
  const struct {
    int x0, y0, x1, w, h, side;
  } cases[] = {
      {10, 20, 40, 100, 80, 28},   // x1 - x0 - 2
      {0, 0, 100, 100, 100, 98},   //
      {10, 60, 60, 100, 80, 19},   // no further down than the board
      {90, 0, 200, 100, 100, 9},   // nor further right
      {50, 20, 30, 100, 80, -22},  // a drag to the left holds no square
      {10, 10, 12, 100, 80, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(maker::crop_side(c.x0, c.y0, c.x1, c.w, c.h), c.side) << c.x0 << "," << c.x1;
}

TEST_F(AvatarCropTest, WindowFitsThePictureAndHidesTheButtons) {
  openOn(test::patternPng(100, 80));
  const SIZE board = rt::board_size(kCrop, kBoard);
  EXPECT_EQ(board.cx, 100);
  EXPECT_EQ(board.cy, 80);
  EXPECT_EQ(rt::board_pixel(kCrop, kBoard, 30, 40), RGB(30, 40, 77));
  EXPECT_FALSE(rt::control_visible(kCrop, "外形框1"));
  RECT client;
  GetClientRect(rt::window_handle(kCrop), &client);
  EXPECT_GE(client.right, 100);
  EXPECT_GE(client.bottom, 80);
}

TEST_F(AvatarCropTest, DragChoosesTheSquareAndConfirmTakesIt) {
  openOn(test::patternPng(100, 80));
  drag(10, 20, 40, 60);
  EXPECT_EQ(rt::board_pixel(kCrop, kBoard, 10, 20), RGB(255, 0, 0));  // the frame
  EXPECT_EQ(rt::board_pixel(kCrop, kBoard, 40, 60), RGB(255, 0, 0));
  EXPECT_TRUE(rt::control_visible(kCrop, "外形框1"));
  const RECT box = rt::geometry(kCrop, "外形框1");
  EXPECT_EQ(box.left, 40);
  EXPECT_EQ(box.top, 60);
  // A second drag does not move a chosen square.
  drag(0, 0, 90, 70);
  EXPECT_EQ(maker::crop_state().x0, 10);

  press("按钮2");
  EXPECT_FALSE(rt::is_loaded(kCrop));
  // The result lives in the program's state and so outlasts the window. Its side is 40 - 10 - 2 =
  // 28, because the frame's own lines are left out, and it starts at (11, 21).
  const base::Bytes& square = maker::state().cropResult;
  int w = 0, h = 0;
  ASSERT_TRUE(test::pictureSize(square, w, h));
  EXPECT_EQ(w, 28);
  EXPECT_EQ(h, 28);
  EXPECT_EQ(test::pixelAt(square, 0, 0), RGB(11, 21, 77));  // from inside the frame
  EXPECT_EQ(test::pixelAt(square, 27, 27), RGB(38, 48, 77));
}

TEST_F(AvatarCropTest, SquareNearTheBottomHoldsOnlyThePicture) {
  openOn(test::patternPng(100, 80));
  drag(10, 60, 60, 70);
  press("按钮2");
  const base::Bytes& square = maker::state().cropResult;
  int w = 0, h = 0;
  ASSERT_TRUE(test::pictureSize(square, w, h));
  // The drag's width would allow 60 - 10 - 2 = 48, but below the frame's upper line at y = 60 only
  // rows 61 to 79 remain, which makes 19.
  EXPECT_EQ(w, 19);
  EXPECT_EQ(h, 19);
  EXPECT_EQ(test::pixelAt(square, 0, 0), RGB(11, 61, 77));
  EXPECT_EQ(test::pixelAt(square, 18, 9), RGB(29, 70, 77));  // where the frame's lower line was drawn
  EXPECT_EQ(test::pixelAt(square, 18, 18), RGB(29, 79, 77));
}

TEST_F(AvatarCropTest, DragToTheLeftLetsTheUserChooseAgain) {
  openOn(test::patternPng(100, 80));
  drag(50, 20, 30, 40);
  // The side would be 30 - 50 - 2 = -22, so confirming stores nothing, leaves the window open and
  // takes the frame off the board.
  press("按钮2");
  ASSERT_TRUE(rt::is_loaded(kCrop));
  EXPECT_TRUE(maker::state().cropResult.empty());
  EXPECT_FALSE(rt::control_visible(kCrop, "外形框1"));
  EXPECT_EQ(rt::board_pixel(kCrop, kBoard, 50, 20), RGB(50, 20, 77));  // the frame is gone
  drag(5, 5, 25, 30);
  press("按钮2");
  int w = 0, h = 0;
  ASSERT_TRUE(test::pictureSize(maker::state().cropResult, w, h));
  EXPECT_EQ(w, 18);
}

TEST_F(AvatarCropTest, CancelKeepsThePreviousResult) {
  const base::Bytes before = test::patternPng(3, 3);
  // The picture is set by hand and the 3x3 result is in place before the window loads, so a change
  // made on loading would be noticed as well as one made by the cancel button.
  maker::crop_state().picture = test::patternPng(100, 80);
  maker::state().cropResult = before;
  rt::load_window(maker::CropWindow, rt::find_window(kMain));
  drag(10, 20, 40, 60);
  press("按钮1");
  EXPECT_FALSE(rt::is_loaded(kCrop));
  EXPECT_EQ(maker::state().cropResult, before);
}

// The crop window runs modally: a timer acts for the user inside its loop.
bool confirmCrop = true;
void CALLBACK actInCropWindow(HWND, UINT, UINT_PTR id, DWORD) {
  // Until the window is up the timer stays alive and tries again every 20 ms.
  if (!rt::is_loaded(kCrop)) return;
  // Stopped before acting, so that messages handled during the drag cannot start this function a
  // second time.
  KillTimer(nullptr, id);
  drag(10, 20, 40, 60);
  press(confirmCrop ? "按钮2" : "按钮1");
  if (rt::is_loaded(kCrop)) {  // the click went nowhere: the test fails instead of waiting for ever
    ADD_FAILURE() << "the crop window stayed open";
    rt::close_window(kCrop);
  }
}
void cropModally(bool confirm) {
  // A timer callback gets no argument from its caller, hence the global. The timer must be set
  // before crop_avatar blocks; its id need not be kept, since the callback receives it.
  confirmCrop = confirm;
  SetTimer(nullptr, 0, 20, actInCropWindow);
  maker::crop_avatar();
}

TEST_F(AvatarCropTest, CroppedAvatarBecomesAFileBesideTheProgram) {
  rt::set_picture(kMain, kAvatar, test::patternPng(100, 80));
  rt::set_tag(kMain, kAvatar, "old.png");
  maker::state().cropResult = test::patternPng(3, 3);  // a result of an earlier crop
  // With the 3x3 result still in place, a cancel mistaken for a success would change the tag.
  cropModally(false);
  EXPECT_EQ(rt::tag(kMain, kAvatar), "old.png");  // cancelled: nothing changes

  cropModally(true);
  const std::string tag = rt::tag(kMain, kAvatar);
  const std::string folder = rt::program_dir() + "\\Src\\FaceImg\\";
  // An ASSERT, since the cuts below rely on the tag starting with the folder. What lies between
  // the folder and the four characters of ".png" must be digits only.
  ASSERT_EQ(tag.substr(0, folder.size()), folder);
  const std::string number = tag.substr(folder.size(), tag.size() - folder.size() - 4);
  EXPECT_EQ(tag.substr(tag.size() - 4), ".png");
  EXPECT_FALSE(number.empty());
  EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << tag;
  base::Bytes file;
  ASSERT_TRUE(rt::read_file(tag, file));
  EXPECT_EQ(file, maker::state().croppedAvatar);
  EXPECT_EQ(rt::picture(kMain, kAvatar), file);
  int w = 0, h = 0;
  ASSERT_TRUE(test::pictureSize(file, w, h));
  EXPECT_EQ(w, 28);
  DeleteFileA(tag.c_str());
}

TEST_F(AvatarCropTest, AvatarThatCannotBeSavedIsNamedWithWhy) {
  const std::string folder = rt::program_dir() + "\\Src\\FaceImg";
  test::HiddenFile aside(folder);
  // With a plain file under the folder's name, no avatar can be created below that path.
  ASSERT_TRUE(rt::write_file(folder, base::bytesOf("a file where the folder belongs")));
  std::string told;
  rt::set_dialog_answerer([&](const base::Text& text, const base::Text&, const base::Text&) {
    told = text;
    return rt::DialogAnswer{};
  });
  rt::set_picture(kMain, kAvatar, test::patternPng(100, 80));
  rt::set_tag(kMain, kAvatar, "old.png");
  cropModally(true);
  // Deleted before the checks, so that the name is free again when `aside` is destroyed at the end
  // of the test.
  DeleteFileA(folder.c_str());
  EXPECT_EQ(rt::tag(kMain, kAvatar), "old.png");
  EXPECT_NE(told.find(folder + "\\"), std::string::npos) << told;
  EXPECT_NE(told.find("不是文件夹"), std::string::npos) << told;
}

// What the open dialog was given, and what the stand-in user answers.
struct OpenSeen {
  std::string title, filter, ext, dir, file;
  DWORD flags = 0;
} openSeen;
std::string openAnswer;  // empty: cancel
BOOL WINAPI answerOpen(LPOPENFILENAMEA o) {
  openSeen.title = o->lpstrTitle ? o->lpstrTitle : "";
  openSeen.filter.clear();
  // The filter is a run of null-terminated strings closed by an empty one. Parts "a" and "b"
  // become "a|b|", hence the extra bar in the value the test expects.
  for (const char* f = o->lpstrFilter; f && *f; f += std::strlen(f) + 1)
    openSeen.filter += std::string(f) + "|";
  openSeen.ext = o->lpstrDefExt ? o->lpstrDefExt : "";
  openSeen.dir = o->lpstrInitialDir ? o->lpstrInitialDir : "";
  // lpstrFile is both input and output: the proposed name has to be recorded before the answer
  // overwrites it.
  openSeen.file = o->lpstrFile;
  openSeen.flags = o->Flags;
  if (openAnswer.empty()) return FALSE;
  std::strncpy(o->lpstrFile, openAnswer.c_str(), o->nMaxFile - 1);
  return TRUE;
}

TEST_F(AvatarCropTest, LoadPictureFromTheOpenDialog) {
  // Both entries are replaced, so whichever of them the program calls ends up in answerOpen.
  first::dialogCalls().open = first::dialogCalls().openPreview = answerOpen;
  rt::set_tag(kMain, kAvatar, "old.png");
  openAnswer.clear();
  test::chooseMenuItem("载入图片");
  test::click(kMain, "按钮9");
  EXPECT_EQ(openSeen.title, "选择对方头像");
  EXPECT_EQ(openSeen.filter, std::string(maker::kAvatarFilter) + "|");
  EXPECT_EQ(openSeen.ext, ".jpg");
  EXPECT_EQ(openSeen.dir, rt::desktop_folder());
  EXPECT_EQ(openSeen.file, "");
  EXPECT_EQ(openSeen.flags,
            static_cast<DWORD>(OFN_CREATEPROMPT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR));
  EXPECT_EQ(rt::tag(kMain, kAvatar), "old.png");  // cancelled

  openAnswer = rt::program_dir() + "\\Src\\FaceImg\\face (3).jpg";
  test::click(kMain, "按钮9");
  EXPECT_EQ(rt::tag(kMain, kAvatar), openAnswer);
  base::Bytes file;
  ASSERT_TRUE(rt::read_file(openAnswer, file));
  EXPECT_EQ(rt::picture(kMain, kAvatar), file);
}

TEST_F(AvatarCropTest, DefaultAvatar) {
  test::chooseMenuItem("默认头像");
  test::click(kMain, "按钮9");
  // The tag is compared letter by letter, so the lower case matters here, while Windows finds the
  // file under Src\FaceImg regardless of case.
  const std::string path = rt::program_dir() + "\\src\\faceimg\\default.png";
  EXPECT_EQ(rt::tag(kMain, kAvatar), path);
  base::Bytes file;
  ASSERT_TRUE(rt::read_file(path, file));
  EXPECT_EQ(rt::picture(kMain, kAvatar), file);
}

}  // namespace
