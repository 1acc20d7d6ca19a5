#pragma once

#include "drawing/core/pen.h"
#include "drawing/first/brush.h"
#include "drawing/first/family.h"

namespace first {
using GpPen = drawing::Pen<Family>;
}  // namespace first
