// CropWindow: cuts a square out of a picture on its drawing board.
#pragma once

#include "runtime/window.h"

namespace maker {

extern const rt::WindowDef CropWindow;

}  // namespace maker
