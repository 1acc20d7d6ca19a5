#pragma once

#include "drawing/core/image.h"
#include "drawing/first/family.h"

namespace first {
using GpImage = drawing::Image<Family>;
}  // namespace first
