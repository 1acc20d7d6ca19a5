// The second family's string formats.
#pragma once

#include "drawing/core/string_format.h"
#include "drawing/second/family.h"

namespace second {
using Gp2StringFormat = drawing::StringFormat<Family>;
}  // namespace second
