// The drawing board: an off-screen 32-bit bitmap shown in the control, as large as the control. Mouse
// presses, moves and releases reach its mouseDown, mouseMove and mouseUp handlers (the mouse is held by
// the board between press and release).
#pragma once

#include "runtime/window.h"

namespace rt {

// Changes the control's size; the drawing keeps its top-left part, new room is white.
void board_resize(const char* window, const char* control, int w, int h);
void board_clear(const char* window, const char* control, COLORREF colour = RGB(255, 255, 255));
// Draws picture bytes at (x, y); w or h of 0 or less: the picture's own size. False for no picture.
bool board_draw_picture(const char* window, const char* control, const Bytes& picture, int x, int y,
                        int w = 0, int h = 0);
// Draws picture bytes stretched over the whole board.
bool board_draw_picture_stretched(const char* window, const char* control, const Bytes& picture);
// The outline of the rectangle whose opposite corners (x0, y0) and (x1, y1) both lie on the line.
void board_draw_rect(const char* window, const char* control, int x0, int y0, int x1, int y1,
                     COLORREF colour = RGB(255, 0, 0), int width = 1);
// Copies the part at (x, y) of w x h to (toX, toY) on the board itself.
void board_copy(const char* window, const char* control, int x, int y, int w, int h, int toX, int toY);
// A part of the board as PNG bytes, cut to the board; empty when nothing of it is on the board.
Bytes board_part(const char* window, const char* control, int x, int y, int w, int h);
Bytes board_picture(const char* window, const char* control);                 // the whole board as PNG bytes
COLORREF board_pixel(const char* window, const char* control, int x, int y);  // 0 outside
SIZE board_size(const char* window, const char* control);

}  // namespace rt
