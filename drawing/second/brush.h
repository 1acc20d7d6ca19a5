#pragma once

#include "drawing/core/brush.h"
#include "drawing/second/family.h"

namespace second {
using Gp2SolidBrush = drawing::SolidBrush<Family>;
}  // namespace second
