#pragma once

#include "drawing/core/image.h"
#include "drawing/second/family.h"

namespace second {
using Gp2Image = drawing::Image<Family>;
}  // namespace second
