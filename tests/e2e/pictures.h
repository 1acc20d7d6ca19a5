// Pictures the test looks at: PNG files the program wrote, the screen under a window, clipboard bitmaps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> rgb;  // top-down, 0x00RRGGBB
  uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * w + x]; }
};

void start_gdiplus();
// Width and height from the IHDR chunk; false when the bytes do not begin as a PNG file does.
bool png_size(const std::string& bytes, int& w, int& h);
Pixels decode_png(const std::string& bytes);  // empty for bytes that are no picture
// Whether two pictures of one size differ anywhere in the rows [top, bottom).
bool rows_differ(const Pixels& a, const Pixels& b, int top, int bottom);
// What the display shows of a window (or a control) now.
Pixels grab(HWND hwnd);
// The window as the display shows it, as shots\<name>.png in the build folder.
bool save_shot(HWND hwnd, const std::string& name);

}  // namespace e2e
