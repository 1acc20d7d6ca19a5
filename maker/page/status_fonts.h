// The page's fonts: the private collection of the faces the program carries, its families by position, and
// the four families the page draws with.
#pragma once

#include <vector>

#include "drawing/second/font.h"
#include "drawing/second/font_family.h"
#include "drawing/second/private_font_collection.h"

namespace page {

// Families of the collection in the order added: 1 XiDigit (dates), 2 XiDigit Bold (amounts and the clock),
// 3 XiDigit Thin, 4 XiHei (Chinese texts). A face that could not be added is missing from the list.
extern second::Gp2PrivateFontCollection privateFonts;
extern std::vector<second::Gp2FontFamily> default_font_families;

// The families the page draws with; set_font_family of the painter switches them.
extern second::PageFontFamily row_font_small;     // lower line of a row (the date)
extern second::PageFontFamily row_font_title;     // upper line, status label, operator text
extern second::PageFontFamily row_font_amount;    // amounts and the clock
extern second::PageFontFamily status_font_extra;  // a digits face whatever the page font is

// Creates the collection, adds the three digits faces from the program's resources and the page font file
// <program folder>\src\fonts\XiHei.ttf, and takes the first four families. A missing face is left out.
void load_status_fonts();

// Default family n (1 to 4); an empty family when the collection has no such place.
second::Gp2FontFamily default_family(size_t n);

// A font of the family, and, unless the family is the page's Chinese face, that face at the same size and
// style for the characters the family has no glyph for (the digits faces have no Chinese ones; a face the
// user chose may have none either).
struct PageFont {
  second::Gp2Font font;
  second::Gp2Font wide;
  const second::Gp2Font* wide_or_null() const { return wide.IsValid() ? &wide : nullptr; }
};
PageFont page_font(const second::Gp2FontFamily& family, float size, int32_t style = 0);

}  // namespace page
