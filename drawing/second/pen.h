#pragma once

#include "drawing/core/pen.h"
#include "drawing/second/brush.h"
#include "drawing/second/family.h"

namespace second {
using Gp2Pen = drawing::Pen<Family>;
}  // namespace second
