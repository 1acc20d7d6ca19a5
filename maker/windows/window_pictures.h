// Pictures the windows carry inside the program (PNG bytes).
#pragma once

#include "base/bytes.h"

namespace maker {

using base::Bytes;

extern const Bytes kDefaultAvatarPicture;  // 图片框_头像, 80 x 80
extern const Bytes kCropConfirmPicture;    // CropWindow 按钮2, 48 x 19
extern const Bytes kCropCancelPicture;     // CropWindow 按钮1, 20 x 19

}  // namespace maker
