// Texts drawn one character at a time, with the page's own letter spacing and emoji pictures inside them.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "base/bytes.h"
#include "base/text.h"
#include "drawing/second/brush.h"
#include "drawing/second/font.h"
#include "drawing/second/graphics.h"
#include "maker/page/rich_text.h"

namespace page {

using second::Gp2Font;
using second::Gp2Graphics;
using second::Gp2SolidBrush;

// Widths of single characters already measured, for many texts drawn in the same few fonts (the bill rows).
// Keyed by the fonts' addresses: the fonts must outlive it and stay unchanged.
class CharacterWidths {
 public:
  // Measured like text_width of the one character; nullptr for `cache` measures every time.
  static int32_t of(CharacterWidths* cache, const Text& character, const Gp2Font& font, int32_t spacing,
                    const Gp2Font* wide_font);

 private:
  std::map<std::tuple<const Gp2Font*, const Gp2Font*, int32_t, Text>, int32_t> widths_;
};

// Draws the text with its top-left at (x, y); spacing is added to each character's measured width. An emoji
// code's picture is as high as "高" in the font, 10 pixels after the text before it; a code whose picture is
// missing takes no room. Returns the advance from x.
// A font without Chinese glyphs (the digits faces) draws a box for each: given wide_font, two-byte characters
// are measured and drawn with it instead.
int32_t draw_rich_text(Gp2Graphics& graphics, const Gp2Font& font, const Gp2SolidBrush& brush, int32_t x,
                       int32_t y, int32_t spacing, const Text& text, const Gp2Font* wide_font = nullptr,
                       CharacterWidths* widths = nullptr);

// A line of the page shows at most this many characters, however narrow they are: a longer text is cut there
// before it is measured.
inline constexpr size_t kMostLineCharacters = 1242;
// What a line cut short ends in.
inline constexpr const char* kEllipsis = "…";

// What can be seen of a text drawn from x when only room pixels from x are on the page: the pieces that begin
// inside the room. The text itself when all of it does.
Text text_within(const Text& text, const Gp2Font& font, int32_t spacing, int32_t room,
                 const Gp2Font* wide_font = nullptr, CharacterWidths* widths = nullptr);
// The text when all it draws (emoji pictures to their right edge) ends within room pixels; otherwise as much
// of it as leaves room for "…" after it, and "…". Empty when not even "…" fits.
Text text_cut_to_fit(const Text& text, const Gp2Font& font, int32_t spacing, int32_t room,
                     const Gp2Font* wide_font = nullptr, CharacterWidths* widths = nullptr);
// What can be seen of a text drawn so that it ends room pixels right of the page's left edge: its last
// characters, those that end right of that edge. The text itself when all of them do.
Text text_tail_within(const Text& text, const Gp2Font& font, int32_t spacing, int32_t room,
                      const Gp2Font* wide_font = nullptr, CharacterWidths* widths = nullptr);

// Width of the text drawn with that spacing; a lone space keeps its whole width.
int32_t text_width(const Text& text, const Gp2Font& font, int32_t spacing, const Gp2Font* wide_font = nullptr,
                   CharacterWidths* widths = nullptr);
// Measured line height times scale (a scale of about 0 counts as 1).
int32_t text_height(const Text& text, const Gp2Font& font, float scale);

// The picture file of a code name ("e012", "q005") under the program folder; empty for another kind or when
// the file cannot be read.
base::Bytes emoji_picture_bytes(const Text& name);

// Width and height from the picture's BMP header (other formats are turned into BMP first); 0 when the bytes
// are no picture.
int32_t picture_width(const base::Bytes& bytes);
int32_t picture_height(const base::Bytes& bytes);

// The picture in another format: 0 BMP, 1 JPEG, 2 GIF, 3 TIFF, 4 PNG. Empty when it cannot be read or the
// format is none of these.
base::Bytes convert_picture(const base::Bytes& bytes, int32_t format);

}  // namespace page
