#include "maker/preview.h"

#include <algorithm>
#include <cmath>

#include "maker/handlers.h"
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

int metric(int index) { return page::PageComposer::metric(index); }
int width_of(const RECT& r) { return r.right - r.left; }
int height_of(const RECT& r) { return r.bottom - r.top; }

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

void refresh_preview() {
  const base::Text font = rt::text(W, "组合框_IOS8_字体");
  state().pageComposer.set_font_family(font == "苹果字体" ? "" : font);
  int32_t height = 0;
  base::Bytes content = state().pageComposer.make_content_picture(state().billEntries, height);
  // The picture lives on in its bytes; a long list's canvas would keep memory that showing and saving need.
  state().pageComposer.content().DeleteCanvas();
  rt::set_tag(W, kContent, base::toText(static_cast<double>(height * state().previewScale)));
  rt::set_picture(W, kContent, content);
  layout_preview();
  status_bar_update();
  // Told once each time the list grows past what can be drawn or shown, not at every refresh after.
  static bool shown = true;
  const bool showing = rt::shows_picture(W, kContent);
  if (!showing && shown)
    rt::message_box("交易记录太多（" + base::toText(static_cast<int64_t>(state().billEntries.size())) +
                        " 条），预览画不出来，保存和复制截图也做不成。删去一些记录后再刷新预览。",
                    MB_OK | MB_ICONWARNING, "刷新预览");
  shown = showing;
}

void layout_preview() {
  rt::set_selected(W, "选择夹2", 1);
  float& scale = state().previewScale;
  scale = static_cast<float>(height_of(rt::geometry(W, kFrame))) / static_cast<float>(metric(1));
  const int bar = width_of(rt::geometry(W, kScroll));
  const int frameWidth = static_cast<int>(metric(0) * scale + bar);
  rt::move(W, kFrame, -1, -1, frameWidth, -1);

  const int headWidth = frameWidth - bar;
  const int headHeight = static_cast<int>(metric(21) * scale);
  rt::move(W, kHead, 0, 0, headWidth, headHeight);

  const base::Text tag = rt::tag(W, kContent);
  const double shown = !tag.empty() ? base::toNumber(tag) : metric(1) - metric(21) * scale;
  const int contentHeight = static_cast<int>(shown);

  // The scroll area (metric 3) is a pixel taller than the page below the title bar: the bar stops at the
  // frame's edge, or its down arrow would lie outside the frame.
  const int barTop = static_cast<int>(metric(2) * scale);
  const int frameHeight = height_of(rt::geometry(W, kFrame));
  const int barHeight = std::min(static_cast<int>(metric(3) * scale), frameHeight - barTop);
  rt::move(W, kScroll, headWidth, barTop, -1, barHeight);
  // The content's bottom can reach the frame's: the last row is seen and saved whole (rounded up, so that
  // the saved picture, in page pixels, holds it too).
  const double belowHead = (metric(1) - metric(21)) * scale;
  const int most = std::max(0, static_cast<int>(std::ceil(shown - belowHead - 1e-3)));
  rt::set_scroll_max(W, kScroll, most);
  // A shorter list than before: the position comes within the new range before the content is placed.
  const int position = std::min(rt::scroll_position(W, kScroll), most);
  rt::set_scroll_position(W, kScroll, position);
  rt::move(W, kContent, 0, headHeight - position, headWidth, contentHeight);
}

void on_preview_scrolled() {
  const int position = rt::scroll_position(W, kScroll);
  const int offset = position == 1 ? 0 : position;
  const RECT content = rt::geometry(W, kContent);
  rt::move(W, kContent, content.left, height_of(rt::geometry(W, kHead)) - offset, -1, -1);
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

void on_refresh_clicked(rt::Event&) { refresh_preview(); }
void on_preview_scroll(rt::Event&) { on_preview_scrolled(); }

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
