#pragma once

#include "drawing/core/stream.h"
#include "drawing/first/family.h"

namespace first {
using GpMemoryStream = drawing::MemoryStream<Family>;
}  // namespace first
