#pragma once

#include "drawing/core/region.h"
#include "drawing/second/family.h"

namespace second {
using Gp2Region = drawing::Region<Family>;
}  // namespace second
