// The fonts the program brings with it.
#pragma once

#include "drawing/core/font_collection.h"
#include "drawing/second/family.h"
#include "drawing/second/font_family.h"

namespace second {
using Gp2PrivateFontCollection = drawing::PrivateFontCollection<Family>;
}  // namespace second
