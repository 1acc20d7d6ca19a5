// The web-browser control: the system's browser object, in place in the control's window and sized with it.
// Whatever becomes of a page it is told to load is its own business: nothing is shown to the user for it.
#pragma once

#include "runtime/window.h"

struct IWebBrowser2;

namespace rt {

void navigate(const char* window, const char* control, const Text& url);
Text address(const char* window, const char* control);  // "" before the first navigation
// The browser object the control hosts, held by the control; null where the system gave none.
IWebBrowser2* browser_object(const char* window, const char* control);

}  // namespace rt
