#include "maker/preview.h"

#include <algorithm>
#include <cmath>

#include "maker/handlers.h"
#include "maker/page/page_layout.h"
#include "maker/page/picture_strip.h"
#include "maker/page/status_fonts.h"
#include "maker/program.h"
#include "maker/random_entries.h"
#include "maker/settings.h"
#include "runtime/window.h"

namespace maker {

namespace {

const char* const W = kMainWindow;
constexpr const char* kHead = "图片框_头";
constexpr const char* kContent = "图片框_内容";
constexpr const char* kScroll = "纵向滚动条1";
constexpr const char* kFrame = "外形框3";

int metric(int index) {
  return page::PageComposer::metric(index);
}
int width_of(const RECT& r) {
  return r.right - r.left;
}
int height_of(const RECT& r) {
  return r.bottom - r.top;
}

}  // namespace

void main_window_startup() {
  const int style = state().pageStyle;
  page::cut_battery_strips();
  page::load_status_fonts();
  layout_preview();
  state().pageComposer.begin_head();
  load_name_list();
  load_settings(style);
  rt::set_visible(W, true);
  refresh_preview();
}

namespace {

// Page pixels the content can scroll: what the rows need below the head, none when they fit.
int32_t scroll_range() {
  const int64_t rows = static_cast<int64_t>(state().billEntries.size()) * page::kRowHeight;
  return static_cast<int32_t>(std::clamp<int64_t>(rows - (metric(1) - metric(21)), 0, INT32_MAX));
}

// The bar counts preview pixels, and its position 1 is its rest, as 0. Limited in page pixels: at the end of
// the bar the last row's bottom is the screen's.
int32_t content_offset() {
  int position = rt::scroll_position(W, kScroll);
  if (position == 1) position = 0;
  const float scale = state().previewScale;
  if (scale <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(std::lround(position / scale), scroll_range()));
}

// The content box shows the rows under the head at the bar's position, at full size: what is saved.
// Then, while the user does nothing, the rows of the screens around it are drawn, ready for a scroll.
void show_content() {
  const int32_t below = metric(1) - metric(21);
  rt::set_picture_pixels(W, kContent,
                         state().pageComposer.content_window(state().billEntries, content_offset(), below));
  rt::run_when_idle(W, [below] {
    return state().pageComposer.draw_next_row(state().billEntries, content_offset(), below);
  });
}

}  // namespace

void refresh_preview() {
  const base::Text font = rt::text(W, "组合框_IOS8_字体");
  state().pageComposer.set_font_family(font == "苹果字体" ? "" : font);
  state().pageComposer.begin_rows();  // the entries, their avatar files and the font are read anew
  layout_preview();
  status_bar_update();
  // Told once each time the preview cannot be shown (no memory left for it), not at every refresh after.
  static bool shown = true;
  const bool showing = rt::shows_picture(W, kContent);
  if (!showing && shown)
    rt::message_box("内存不足，预览画不出来，保存和复制截图也做不成。关闭一些程序后再刷新预览。",
                    MB_OK | MB_ICONWARNING, "刷新预览");
  shown = showing;
}

void layout_preview() {
  rt::set_selected(W, "选择夹2", 1);
  float& scale = state().previewScale;
  const int frameHeight = height_of(rt::geometry(W, kFrame));
  scale = static_cast<float>(frameHeight) / static_cast<float>(metric(1));
  const int bar = width_of(rt::geometry(W, kScroll));
  const int frameWidth = static_cast<int>(metric(0) * scale + bar);
  rt::move(W, kFrame, -1, -1, frameWidth, -1);

  const int headWidth = frameWidth - bar;
  const int headHeight = static_cast<int>(metric(21) * scale);
  rt::move(W, kHead, 0, 0, headWidth, headHeight);
  // The content box is the screen below the head; it shows the rows the bar scrolls to.
  const int below = metric(1) - metric(21);
  rt::move(W, kContent, 0, headHeight, headWidth, frameHeight - headHeight);

  // The scroll area (metric 3) is a pixel taller than the page below the title bar: the bar stops at the
  // frame's edge, or its down arrow would lie outside the frame.
  const int barTop = static_cast<int>(metric(2) * scale);
  const int barHeight = std::min(static_cast<int>(metric(3) * scale), frameHeight - barTop);
  rt::move(W, kScroll, headWidth, barTop, -1, barHeight);
  // Rounded up, so that the end of the bar reaches the end of the range in page pixels.
  const int most = static_cast<int>(std::ceil(scroll_range() * static_cast<double>(scale) - 1e-6));
  rt::set_scroll_max(W, kScroll, most);
  // An arrow moves one row, a click in the track one screen.
  rt::set_scroll_steps(W, kScroll, page::kRowHeight * static_cast<double>(scale),
                       static_cast<int>(below * scale));
  // A shorter list than before: the position comes within the new range.
  rt::set_scroll_position(W, kScroll, std::min(rt::scroll_position(W, kScroll), most));
  show_content();
}

void on_preview_scrolled() {
  show_content();
}

void status_bar_update() {
  if (!rt::visible(W)) return;
  page::StatusSettings s;
  s.signal = base::toInt(rt::text(W, "编辑框_信号个数"));
  s.network = rt::selected(W, "组合框_IOS8_上网类型");
  s.operator_name = base::bytesOf(rt::text(W, "编辑框_IOS8_运营商"));
  s.battery = base::toInt(rt::text(W, "编辑框_电量"));
  s.clock = rt::text(W, "编辑框_手机时间");
  s.percentage = rt::checked(W, "选择框_电量_显示百分比");
  s.charging = rt::checked(W, "选择框_电量_充电中");
  s.icon_360 = rt::checked(W, "选择框_IOS8_360");
  s.lock = rt::checked(W, "选择框_IOS8_锁定");
  s.gps = rt::checked(W, "选择框_IOS8_GPS");
  s.alarm = rt::checked(W, "选择框_IOS8_闹钟");
  rt::set_picture(W, kHead, state().pageComposer.make_head_picture(s));
}

void on_refresh_clicked(rt::Event&) {
  refresh_preview();
}
void on_preview_scroll(rt::Event&) {
  on_preview_scrolled();
}
// A notch of the wheel over the preview moves three rows.
void on_preview_wheel(rt::Event& e) {
  rt::scroll_lines(W, kScroll, -3 * e.delta);
}

// A failed save lets the user stay, with everything as edited, to free the file and close again.
void on_main_window_closing(rt::Event& e) {
  const base::Text problem = save_settings(state().pageStyle);
  if (!problem.empty() &&
      rt::message_box(problem +
                          "\n\n留在程序中吗？\n“是”：窗口不关，列表和设置都留着，文件可以写入后再关闭。\n"
                          "“否”：不保存，退出。",
                      MB_YESNO | MB_ICONWARNING, "关闭") == IDYES - 1) {
    e.cancel = true;
    return;
  }
  state().scratchGraphics.DeleteCanvas();
}

}  // namespace maker
