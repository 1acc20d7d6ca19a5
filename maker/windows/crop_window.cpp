#include "maker/windows/crop_window.h"

#include "maker/handlers.h"
#include "maker/windows/window_pictures.h"

namespace maker {

namespace {
using K = rt::Kind;
}  // namespace

// The shape box carries the confirm and cancel buttons to where the square was chosen.
// clang-format off
const rt::WindowDef CropWindow{
    "CropWindow",
    "截取头像",
    406,
    382,
    {
        {"画板1", K::DrawingBoard, 0, 0, 120, 100, nullptr, "", {}, {},
         {.mouseDown = on_board_mouse_down, .mouseMove = on_board_mouse_move, .mouseUp = on_board_mouse_up}},
        {"外形框1", K::ShapeBox, 160, 136, 69, 21},
        {"按钮1", K::Button, 1, 1, 20, 19, "外形框1", "", {}, {}, {.click = on_crop_cancel}, nullptr, 9, -1,
         &kCropCancelPicture},
        {"按钮2", K::Button, 20, 1, 48, 19, "外形框1", "", {}, {}, {.click = on_crop_confirm}, nullptr, 9, -1,
         &kCropConfirmPicture},
    },
    {},
    on_crop_window_created,
};
// clang-format on

}  // namespace maker
