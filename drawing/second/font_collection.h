// The second family's font collection base: a fresh one stands for the installed fonts.
#pragma once

#include "drawing/core/font_collection.h"
#include "drawing/second/family.h"

namespace second {
using Gp2FontCollection = drawing::FontCollection<Family>;
}  // namespace second
