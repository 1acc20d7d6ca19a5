// The GDI+ flat interface as the mingw-w64 headers give it.
#pragma once

#include <windows.h>

#include <algorithm>

// The headers' C++ helpers use unqualified min and max, which NOMINMAX removes.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus

#include <gdiplus.h>

namespace gp = Gdiplus;
namespace gpf = Gdiplus::DllExports;
