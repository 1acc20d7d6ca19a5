// Choosing the avatar of the entry being edited: a picture file, the default picture, or a square cut out of
// the current picture in the crop window.
#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace maker {

struct CropState {
  base::Bytes picture;  // what the board shows when the window opens
  int x0 = 0, y0 = 0;   // where the drag began
  int x1 = 0, y1 = 0;   // where it ended
  bool dragging = false;
  bool fixed = false;  // a square has been chosen
};
CropState& crop_state();

// The picture the next crop window cuts from; the result bytes are emptied so that a cancel gives none.
void start_crop(const base::Bytes& picture);
// The side of the square taken from a drag from (x0, y0) to x1: inside the drawn frame, and no more than the
// board of w x h holds from (x0 + 1, y0 + 1). 0 or less: no usable square.
int crop_side(int x0, int y0, int x1, int w, int h);

inline constexpr const char* kAvatarFilter =
    "图片格式(*.gif;*.jpg;*.png;*.bmp;*.jpeg)|*.gif;*.jpg;*.png;*.bmp;*.jpeg";
base::Text default_avatar_path();
// Shows a picture file in 图片框_头像 and names it in the box's tag; a file that cannot be read shows
// nothing.
void show_avatar_file(const base::Text& path);

}  // namespace maker
