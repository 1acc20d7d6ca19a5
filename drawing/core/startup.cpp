#include <objbase.h>

#include "drawing/core/object.h"

namespace drawing {

bool StartFamily(ULONG_PTR& token, StartupFunction startup) {
  if (token != 0) return true;
  gp::GdiplusStartupInput input;  // version 1, no debug callback, own background thread, external codecs
  startup(&token, &input, nullptr);
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  return token != 0;
}

}  // namespace drawing
