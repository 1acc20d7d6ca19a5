#pragma once

#include "drawing/core/graphics.h"
#include "drawing/second/family.h"

namespace second {
using Gp2Graphics = drawing::Graphics<Family>;
}  // namespace second
