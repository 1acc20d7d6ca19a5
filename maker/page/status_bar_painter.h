// The phone's status bar on the head picture: clock, signal, operator, network, icons, battery.
#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/second/graphics.h"

namespace page {

using base::Bytes;
using base::Text;
using second::Gp2Graphics;

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

// The eleven status-bar settings, in the order the main window passes them.
struct StatusSettings {
  Text clock = "15:10";
  int32_t signal = 4;   // bars, 1 to 5
  int32_t network = 0;  // 0 3G, 1 4G, 2 Wifi
  // The 32-bit number 0, 1 or 2 for a preset operator, otherwise the operator's own text.
  Bytes operator_name = base::bytesOf("中国联通");
  int32_t battery = 98;  // clamped to 1..100
  int32_t percentage = 1;
  int32_t charging = 1;
  int32_t icon_360 = 1;  // flag 8
  int32_t lock = 1;      // flag 9
  int32_t gps = 1;       // flag 10
  int32_t alarm = 1;     // flag 11
};

// One picture of the bar. x is the item's offset in its run, y its offset from the origin's y. Kind "network"
// is the operator (drawn as text when its bytes are no picture), "power_nu" the battery number.
struct StatusItem {
  Bytes picture;
  int32_t x = 0;
  int32_t y = 0;
  Text kind;
};

class StatusBarPainter {
 public:
  // The painter draws on a copy of the given graphics (the composer's head canvas): the same GDI+ graphics
  // and canvas, which the copy keeps alive.
  void attach(const Gp2Graphics& graphics) { canvas_ = graphics; }
  Gp2Graphics& canvas() { return canvas_; }

  // Empty name: the page's four default families. Otherwise the installed font of that name for the three
  // row families and the regular digits face for the battery number; a name no installed font has keeps
  // the defaults, so the page never loses its text.
  void set_font_family(const Text& name);

  // The clock centred on the canvas, the left run from 20 pixels, the right run from 20 pixels before the
  // canvas's right edge leftwards.
  void draw_items(Point origin, const std::vector<StatusItem>& left, const std::vector<StatusItem>& right,
                  const Text& clock, const Text& battery);
  void draw_status_bar(Point origin, const StatusSettings& settings);

  // The two lists draw_status_bar hands to draw_items.
  static std::vector<StatusItem> left_items(const StatusSettings& settings);
  static std::vector<StatusItem> right_items(const StatusSettings& settings);

 private:
  Gp2Graphics canvas_;
};

// Battery level as the painter takes it: a number clamped to 1..100.
inline int32_t clamp_battery(int32_t level) {
  return level < 1 ? 1 : (level > 100 ? 100 : level);
}

}  // namespace page
