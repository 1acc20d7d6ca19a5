#pragma once

#include "drawing/core/region.h"
#include "drawing/first/family.h"

namespace first {
using GpRegion = drawing::Region<Family>;
}  // namespace first
