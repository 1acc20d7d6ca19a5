#pragma once

#include "drawing/core/stream.h"
#include "drawing/second/family.h"

namespace second {
using Gp2MemoryStream = drawing::MemoryStream<Family>;
}  // namespace second
