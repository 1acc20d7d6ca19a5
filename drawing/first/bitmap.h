#pragma once

#include "drawing/core/bitmap.h"
#include "drawing/first/family.h"

namespace first {
using GpBitmap = drawing::Bitmap<Family>;
}  // namespace first
