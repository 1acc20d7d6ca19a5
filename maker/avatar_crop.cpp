#include "maker/avatar_crop.h"

#include <windows.h>

#include <algorithm>

#include "drawing/first/file_dialog.h"
#include "maker/handlers.h"
#include "maker/program.h"
#include "runtime/data.h"
#include "runtime/drawing_board.h"
#include "runtime/picture.h"
#include "runtime/window.h"

namespace maker {

namespace {

constexpr const char* kMain = "MainWindow";
constexpr const char* kAvatar = "图片框_头像";
constexpr const char* kCrop = "CropWindow";
constexpr const char* kBoard = "画板1";
constexpr const char* kButtons = "外形框1";

// The board as the picture shows it, without any frame.
void repaint_board() {
  const CropState& s = crop_state();
  if (!rt::board_draw_picture(kCrop, kBoard, s.picture, 0, 0)) rt::board_clear(kCrop, kBoard);
}

SIZE control_size(const char* control) {
  const RECT r = rt::geometry(kCrop, control);
  return {r.right - r.left, r.bottom - r.top};
}

// The window holds the board and, wherever the drag ends on it, the buttons beside it; never more than the
// screen's working area.
void fit_window_to_board() {
  HWND window = rt::window_handle(kCrop);
  if (!window) return;
  const SIZE board = rt::board_size(kCrop, kBoard), buttons = control_size(kButtons);
  RECT frame{0, 0, board.cx + buttons.cx, board.cy + buttons.cy};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  const int w = std::min<int>(frame.right - frame.left, area.right - area.left);
  const int h = std::min<int>(frame.bottom - frame.top, area.bottom - area.top);
  SetWindowPos(window, nullptr, area.left + (area.right - area.left - w) / 2,
               area.top + (area.bottom - area.top - h) / 2, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

CropState& crop_state() {
  static CropState s;
  return s;
}

void start_crop(const base::Bytes& picture) {
  crop_state().picture = picture;
  state().cropResult.clear();
}

int crop_side(int x0, int y0, int x1, int w, int h) {
  return std::min({x1 - x0 - 2, w - (x0 + 1), h - (y0 + 1)});
}

base::Text default_avatar_path() {
  return rt::program_dir() + "\\src\\faceimg\\default.png";
}

void show_avatar_file(const base::Text& path) {
  base::Bytes picture;
  rt::read_file(path, picture);
  rt::set_tag(kMain, kAvatar, path);
  rt::set_picture(kMain, kAvatar, picture);
}

void on_change_avatar_clicked(rt::Event&) {
  rt::popup_menu(kMain, "头像更换");
}

void on_load_avatar_picture(rt::Event&) {
  first::FileOptions options;
  options.title = "选择对方头像";
  options.filter = kAvatarFilter;
  options.defaultExtension = ".jpg";
  options.directory = rt::desktop_folder();
  options.createPrompt = options.fileMustExist = options.pathMustExist = options.noChangeDir = true;
  const base::Text chosen = first::FileDialog().OpenFile(options);
  if (!chosen.empty()) show_avatar_file(chosen);
}

void on_default_avatar(rt::Event&) {
  show_avatar_file(default_avatar_path());
}

void on_crop_window_created(rt::Event&) {
  CropState& s = crop_state();
  s.dragging = s.fixed = false;
  const rt::Picture picture(s.picture);
  if (picture.Width() > 0 && picture.Height() > 0)
    rt::board_resize(kCrop, kBoard, picture.Width(), picture.Height());
  repaint_board();
  rt::set_control_visible(kCrop, kButtons, false);
  fit_window_to_board();
}

void on_board_mouse_down(rt::Event& e) {
  CropState& s = crop_state();
  if (s.fixed) return;
  s.dragging = true;
  s.x0 = e.x;
  s.y0 = e.y;
}

void on_board_mouse_move(rt::Event& e) {
  const CropState& s = crop_state();
  if (!s.dragging) return;
  repaint_board();
  rt::board_draw_rect(kCrop, kBoard, s.x0, s.y0, e.x, e.y);
}

void on_board_mouse_up(rt::Event& e) {
  CropState& s = crop_state();
  if (s.fixed || !s.dragging) return;
  s.dragging = false;
  s.x1 = e.x;
  s.y1 = e.y;
  s.fixed = true;
  repaint_board();
  rt::board_draw_rect(kCrop, kBoard, s.x0, s.y0, s.x1, s.y1);
  // The buttons go where the drag ended, kept inside the window.
  RECT client{};
  GetClientRect(rt::window_handle(kCrop), &client);
  const SIZE buttons = control_size(kButtons);
  const int x = std::clamp<int>(s.x1, 0, std::max<int>(0, client.right - buttons.cx));
  const int y = std::clamp<int>(s.y1, 0, std::max<int>(0, client.bottom - buttons.cy));
  rt::move(kCrop, kButtons, x, y, -1, -1);
  rt::set_control_visible(kCrop, kButtons, true);
}

void on_crop_confirm(rt::Event&) {
  CropState& s = crop_state();
  const SIZE board = rt::board_size(kCrop, kBoard);
  const int side = crop_side(s.x0, s.y0, s.x1, board.cx, board.cy);
  if (side < 1) {  // a drag to the left or upwards holds no square: choose again
    s.fixed = false;
    repaint_board();
    rt::set_control_visible(kCrop, kButtons, false);
    return;
  }
  repaint_board();  // the frame is not part of the square
  rt::board_copy(kCrop, kBoard, s.x0 + 1, s.y0 + 1, side, side, 0, 0);
  rt::board_resize(kCrop, kBoard, side, side);
  state().cropResult = rt::board_picture(kCrop, kBoard);
  rt::close_window(kCrop);
}

void on_crop_cancel(rt::Event&) {
  rt::close_window(kCrop);
}

}  // namespace maker
