// The second family's fonts.
#pragma once

#include "drawing/core/font.h"
#include "drawing/second/family.h"
#include "drawing/second/font_family.h"

namespace second {
using Gp2Font = drawing::Font<Family>;
}  // namespace second
