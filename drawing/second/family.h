// The second drawing family: the page itself (composer, status bar, text drawer, picture strips).
#pragma once

#include "drawing/core/object.h"

namespace second {
using Family = drawing::Family<2>;
using Gp2Object = drawing::Object<Family>;
inline ULONG_PTR& gdiplusToken2 = Family::token;
inline bool Startup() { return drawing::StartFamily<Family>(); }
}  // namespace second
