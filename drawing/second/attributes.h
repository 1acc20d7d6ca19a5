#pragma once

#include "drawing/core/attributes.h"
#include "drawing/second/family.h"

namespace second {
using Gp2ImageAttributes = drawing::ImageAttributes<Family>;
}  // namespace second
