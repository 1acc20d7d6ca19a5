// The main window's start-up and the preview of the page in its two picture boxes.
#pragma once

#include "base/bytes.h"

namespace maker {

void refresh_preview();
void layout_preview();
void on_preview_scrolled();
// Redraws the head from the status-bar settings; nothing while the main window is hidden.
void status_bar_update();

}  // namespace maker
