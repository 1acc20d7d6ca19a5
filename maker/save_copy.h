// Saving and copying the picture: the preview's head and content joined into one full-size phone screen.
#pragma once

#include "base/bytes.h"

namespace maker {

// One screen of the page as PNG: the head picture on top, under it the content box's picture, which holds the
// rows the preview's scroll bar shows. Empty when the screen could not be made, or either picture is missing.
base::Bytes compose_screen();

}  // namespace maker
