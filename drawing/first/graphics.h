#pragma once

#include "drawing/core/graphics.h"
#include "drawing/first/family.h"

namespace first {
using GpGraphics = drawing::Graphics<Family>;
}  // namespace first
