// The web-browser control. No browser engine is at hand, so the control keeps the address it was told to
// open and draws nothing.
#pragma once

#include "runtime/window.h"

namespace rt {

void navigate(const char* window, const char* control, const Text& url);
Text address(const char* window, const char* control);  // "" before the first navigation

}  // namespace rt
