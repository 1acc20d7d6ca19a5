// The first drawing family: what the windows show and hand out (thumbnails, the saved and copied picture,
// the common dialogs).
#pragma once

#include "drawing/core/object.h"

namespace first {
using Family = drawing::Family<1>;
using GpObject = drawing::Object<Family>;
inline ULONG_PTR& gdiplusToken1 = Family::token;
inline bool Startup() { return drawing::StartFamily<Family>(); }
}  // namespace first
