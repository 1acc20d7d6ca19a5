#pragma once

#include "drawing/core/attributes.h"
#include "drawing/first/family.h"

namespace first {
using GpImageAttributes = drawing::ImageAttributes<Family>;
}  // namespace first
