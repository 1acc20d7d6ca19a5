#pragma once

#include "drawing/core/bitmap.h"
#include "drawing/second/family.h"

namespace second {
using Gp2Bitmap = drawing::Bitmap<Family>;
}  // namespace second
