#pragma once

#include "drawing/core/brush.h"
#include "drawing/first/family.h"

namespace first {
using GpSolidBrush = drawing::SolidBrush<Family>;
}  // namespace first
