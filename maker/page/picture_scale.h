// Shrinking a picture by averaging the pixels each target pixel covers. Wine's GDI+ takes about 10 ms to draw
// one 240 x 240 avatar bilinearly scaled to 119 x 119 (a tenth of a whole row's time budget); averaging takes
// well under one, and looks at least as good as bilinear sampling at that ratio.
#pragma once

#include <cstdint>

#include "drawing/second/bitmap.h"
#include "drawing/second/image.h"

namespace page {

// The source shrunk to width x height as a 32-bit ARGB bitmap. False, and nothing made, when
// the source is smaller than the target in either direction or its pixels cannot be read.
bool shrink_picture(drawing::ImageBase<second::Family>& source, int32_t width, int32_t height,
                    second::Gp2Bitmap& target);

}  // namespace page
