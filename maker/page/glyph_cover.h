// Which characters a face has glyphs for. GDI+ draws a box for a missing glyph and never falls back to
// another face, so the page asks before it draws a character in a face that may lack it.
#pragma once

#include "base/text.h"
#include "drawing/second/font.h"

namespace page {

// Whether the font's face has a glyph for the character (one GBK character). A face the system cannot
// tell about (one only the page's own collection holds) counts as having the one-byte characters only.
bool font_has_glyph(const second::Gp2Font& font, const base::Text& character);

}  // namespace page
