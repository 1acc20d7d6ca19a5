// The second family's font families, and the kind the page's program-wide families are.
#pragma once

#include "drawing/core/font_family.h"
#include "drawing/second/family.h"
#include "drawing/second/font_collection.h"

namespace second {
using Gp2FontFamily = drawing::FontFamily<Family>;

// A page family is a font family and nothing more; it takes copies of any family.
class PageFontFamily : public Gp2FontFamily {
 public:
  PageFontFamily() = default;
  PageFontFamily(const Gp2FontFamily& family) : Gp2FontFamily(family) {}
};
}  // namespace second
