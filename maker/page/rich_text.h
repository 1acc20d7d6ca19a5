// The parts of text drawing that need no drawing surface: characters, half-width forms, emoji codes, colours.
#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"
#include "drawing/core/gdip.h"

namespace page {

using base::Text;

// The eight marks that keep their full width while a text is split: "，" "。" "；" "：" "？" "！" "（" "）".
bool is_kept_full_width(const Text& character);

// Full-width letters, digits, marks and the ideographic space become their ASCII forms; other characters
// stay.
Text to_half_width(const Text& text);

// One text per character, as base::characterSize steps (a lead byte at the very end stands alone). Full-width
// forms become half-width except the eight kept marks.
std::vector<Text> split_characters(const Text& text);

// The last n characters of the text (split as split_characters does, without converting them); a text that
// long is walked once and not copied whole. base::leftCharacters gives the first n.
Text trailing_characters(const Text& text, size_t n);

// A piece of laid-out text: one character to draw, or the name of an emoji code ("e012", "q005").
struct RichPiece {
  Text text;
  bool picture = false;
};
// "/" followed by "e" or "q" and three ASCII digits is a picture; everything else is drawn as characters.
std::vector<RichPiece> parse_rich_text(const Text& text);

// The text of the pieces again, codes as they were typed ("/e012"); parse_rich_text gives the same pieces.
Text join_rich_text(const std::vector<RichPiece>& pieces);

// File of a code name under the program folder ("Src\表情\emoji\emoji_12.png"); empty for another kind.
Text emoji_file_name(const Text& name);

// 0x00BBGGRR (red in the low byte) to GDI+ ARGB.
inline int32_t to_argb(uint32_t colour, uint32_t alpha = 255) {
  return static_cast<int32_t>(((alpha & 0xFF) << 24) | ((colour & 0xFF) << 16) | (colour & 0xFF00) |
                              ((colour >> 16) & 0xFF));
}

// A GDI+ layout rectangle.
inline gp::RectF make_rect(float x, float y, float width, float height) {
  return gp::RectF(x, y, width, height);
}

}  // namespace page
