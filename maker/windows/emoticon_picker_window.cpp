#include "maker/windows/emoticon_picker_window.h"

#include <commctrl.h>

#include <string>

#include "base/text.h"
#include "maker/emoji_picker.h"
#include "runtime/data.h"
#include "runtime/list_control.h"

namespace maker {

namespace {

using K = rt::Kind;
constexpr const char* kName = "EmoticonPickerWindow";
constexpr int kPictureSize = 32;
constexpr int kSpacing = 40;
SIZE g_size{};  // the client size the lists were last fitted to

// Fills a list with n pictures from the files prefix + i + suffix, row i showing picture i - 1.
void fill(const char* list, int n, const char* prefix, const char* suffix) {
  rt::list_new_images(kName, list, kPictureSize, kPictureSize);
  rt::list_set_view(kName, list, rt::ListView::Icons);
  SendMessageA(rt::control_handle(kName, list), LVM_SETICONSPACING, 0, MAKELPARAM(kSpacing, kSpacing));
  const Text folder = rt::program_dir() + "\\Src\\表情\\";
  for (int i = 1; i <= n; ++i) {
    base::Bytes picture;
    rt::read_file(folder + prefix + std::to_string(i) + suffix, picture);  // a missing one shows blank
    rt::list_add_row(kName, list, "", rt::list_add_image(kName, list, picture));
  }
}

void insert_code(const char* list, char set) {
  const int row = rt::selected(kName, list);
  if (row >= 0) {
    const Text& window = emoticon_target_window();
    const Text& control = emoticon_target_control();
    if (rt::find_control(window.c_str(), control.c_str()))
      rt::set_text(window.c_str(), control.c_str(),
                   rt::text(window.c_str(), control.c_str()) + emoticon_code(set, row + 1));
  }
  rt::set_visible(kName, false);
}

}  // namespace

// clang-format off
const rt::WindowDef EmoticonPickerWindow{
    .name = kName,
    .caption = "表情",
    .w = 293,
    .h = 188,
    .controls = {
        {"选择夹1", K::TabControl, 0, 0, 296, 176, nullptr, "", {"emoji", "QQ表情"}},
        {"超级列表框1", K::ListControl, 0, 20, 248, 160, "选择夹1", "", {}, {}, {.doubleClick = on_emoji_double_click},
         nullptr, 9, 0},
        {"超级列表框2", K::ListControl, 0, 20, 248, 160, "选择夹1", "", {}, {}, {.doubleClick = on_face_double_click},
         nullptr, 9, 1},
        {"按钮1", K::Button, 269, 0, 24, 22, nullptr, "×", {}, {}, {.click = on_picker_close_clicked}},
    },
    .created = on_picker_created,
    .resized = on_picker_resized,
    .sizable = true,
};
// clang-format on

void on_picker_created(rt::Event&) {
  rt::set_visible(kName, false);
  g_size = {EmoticonPickerWindow.w, EmoticonPickerWindow.h};
  fill("超级列表框1", kEmojiCount, "emoji\\emoji_", ".png");
  fill("超级列表框2", kFaceCount, "qq\\Expression_", "@2x.png");
}

void on_emoji_double_click(rt::Event&) {
  insert_code("超级列表框1", 'e');
}
void on_face_double_click(rt::Event&) {
  insert_code("超级列表框2", 'q');
}
void on_picker_close_clicked(rt::Event&) {
  rt::set_visible(kName, false);
}

// Showing the window reports its size too; the lists keep their own size until the size really changes.
// The tab control that holds them grows with the window, or it would cut off their scroll bars.
void on_picker_resized(rt::Event&) {
  HWND picker = rt::window_handle(kName);
  RECT client;
  if (IsIconic(picker) || !GetClientRect(picker, &client)) return;
  if (client.right == g_size.cx && client.bottom == g_size.cy) return;
  g_size = {client.right, client.bottom};
  rt::move(kName, "选择夹1", 0, 0, client.right, client.bottom);
  for (const char* list : {"超级列表框1", "超级列表框2"})
    rt::move(kName, list, -1, -1, client.right - 20, client.bottom - 20);
}

}  // namespace maker
