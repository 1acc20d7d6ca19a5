#include "maker/page/text_drawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/second/bitmap.h"
#include "drawing/second/image.h"
#include "maker/page/glyph_cover.h"
#include "maker/page/page_files.h"

namespace page {

namespace {

// Measuring depends on the font and the graphics' settings, not on the canvas, so one untouched scratch
// canvas serves every measurement. It lives as long as the program (no release racing GDI+ at exit).
Gp2Graphics& scratch() {
  static Gp2Graphics* graphics = [] {
    auto* g = new Gp2Graphics();
    g->CreateCanvas(100, 10);
    return g;
  }();
  return *graphics;
}

gp::RectF measure(const Text& text, const Gp2Font& font) {
  gp::RectF bounds;
  scratch().MeasureString(text, &font, make_rect(0, 0, 0, 0), nullptr, bounds);
  return bounds;
}

int32_t truncate(double value) {
  return static_cast<int32_t>(std::trunc(value));
}

// Character by character: the font where it has the glyph, the page's Chinese face where not.
const Gp2Font& font_for(const Text& character, const Gp2Font& font, const Gp2Font* wide_font) {
  return wide_font && !font_has_glyph(font, character) ? *wide_font : font;
}

// BMP header field: width at 18, height at 22.
int32_t bmp_field(const base::Bytes& bytes, size_t offset) {
  const bool bmp = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
  return base::readAt<int32_t>(bmp ? bytes : convert_picture(bytes, 0), offset);
}

// One piece as draw_rich_text places it: it begins at start, the text after it at end, and what it draws
// reaches right to right (a picture sits 10 pixels after start).
struct LaidPiece {
  const RichPiece& piece;
  int32_t start, end, right;
  base::Bytes picture;
};

// Lays the pieces out one after another as they are drawn, until visit returns false. A code whose picture
// is missing takes no room and is not visited. line is the height of "高", measured for the first picture.
template <class Visit>
void lay_out(const std::vector<RichPiece>& pieces, const Gp2Font& font, int32_t spacing,
             const Gp2Font* wide_font, CharacterWidths* widths, int32_t& line, Visit visit) {
  int32_t advance = 0;
  for (const RichPiece& piece : pieces) {
    if (piece.picture) {
      base::Bytes picture = emoji_picture_bytes(piece.text);
      const int32_t w = picture_width(picture), h = picture_height(picture);
      if (w <= 0 || h <= 0) continue;
      if (line < 0) line = text_height("高", font, 0);
      const int32_t end = truncate(advance + static_cast<double>(w) * line / h);
      const int32_t right = truncate(advance + 10 + static_cast<double>(w) * line / h);
      if (!visit(LaidPiece{piece, advance, end, right, std::move(picture)})) return;
      advance = end;
    } else {
      const int32_t end = truncate(advance + text_width(piece.text, font, spacing, wide_font, widths));
      if (!visit(LaidPiece{piece, advance, end, end, {}})) return;
      advance = end;
    }
  }
}

}  // namespace

int32_t CharacterWidths::of(CharacterWidths* cache, const Text& c, const Gp2Font& font, int32_t spacing,
                            const Gp2Font* wide_font) {
  const auto measured = [&] {
    return truncate(measure(c, font_for(c, font, wide_font)).Width + (c == " " ? 0 : spacing));
  };
  if (!cache) return measured();
  const auto key = std::make_tuple(&font, wide_font, spacing, c);
  const auto found = cache->widths_.find(key);
  return found != cache->widths_.end() ? found->second
                                       : cache->widths_.emplace(key, measured()).first->second;
}

int32_t text_width(const Text& text, const Gp2Font& font, int32_t spacing, const Gp2Font* wide_font,
                   CharacterWidths* widths) {
  // One character is measured; a longer text is the sum of its characters, as draw_rich_text lays it out
  // (two one-byte characters such as "5%" too, or the text would be narrower than drawn).
  const std::vector<Text> chars = split_characters(text);
  if (chars.empty()) return 0;
  // "Ａ" is measured as the "A" that is drawn
  if (chars.size() == 1) return CharacterWidths::of(widths, chars[0], font, spacing, wide_font);
  float sum = 0;
  for (const Text& c : chars)
    sum += static_cast<float>(CharacterWidths::of(widths, c, font, spacing, wide_font));
  return truncate(sum);
}

int32_t text_height(const Text& text, const Gp2Font& font, float scale) {
  if (std::fabs(scale) <= 1e-7f) scale = 1.0f;
  return truncate(measure(text, font).Height * scale);
}

int32_t draw_rich_text(Gp2Graphics& graphics, const Gp2Font& font, const Gp2SolidBrush& brush, int32_t x,
                       int32_t y, int32_t spacing, const Text& text, const Gp2Font* wide_font,
                       CharacterWidths* widths) {
  struct Placed {
    base::Bytes picture;
    int32_t x, y;
  };
  std::vector<Placed> placed;
  int32_t advance = 0;
  int32_t line = -1;
  lay_out(parse_rich_text(text), font, spacing, wide_font, widths, line, [&](LaidPiece&& p) {
    if (p.piece.picture)
      placed.push_back({std::move(p.picture), x + p.start + 10, y});
    else
      graphics.DrawString(p.piece.text, &font_for(p.piece.text, font, wide_font),
                          make_rect(static_cast<float>(x + p.start), static_cast<float>(y), 0, 0), nullptr,
                          &brush);
    advance = p.end;
    return true;
  });
  for (const Placed& p : placed) {
    second::Gp2Image image;
    image.CreateFromBytes(p.picture);
    const float w = static_cast<float>(image.GetWidth()), h = static_cast<float>(image.GetHeight());
    if (h <= 0) continue;
    const float s = static_cast<float>(line) / h;
    graphics.SetInterpolationMode(gp::InterpolationModeHighQuality);
    graphics.DrawImageRect(&image, static_cast<float>(p.x), p.y - 0.2f * h, w * s, h * s);
  }
  return advance;
}

Text text_within(const Text& text, const Gp2Font& font, int32_t spacing, int32_t room,
                 const Gp2Font* wide_font, CharacterWidths* widths) {
  const Text head = base::leftCharacters(text, kMostLineCharacters);
  const std::vector<RichPiece> pieces = parse_rich_text(head);
  std::vector<RichPiece> shown;
  bool cut = false;
  int32_t line = -1;
  lay_out(pieces, font, spacing, wide_font, widths, line, [&](LaidPiece&& p) {
    cut = p.start >= room;
    if (!cut) shown.push_back(p.piece);
    return !cut;
  });
  return !cut && head.size() == text.size() ? text : join_rich_text(shown);
}

Text text_cut_to_fit(const Text& text, const Gp2Font& font, int32_t spacing, int32_t room,
                     const Gp2Font* wide_font, CharacterWidths* widths) {
  const Text head = base::leftCharacters(text, kMostLineCharacters);
  const std::vector<RichPiece> pieces = parse_rich_text(head);
  const int32_t ellipsis = text_width(kEllipsis, font, spacing, wide_font, widths);
  // The pieces drawn inside the room, and how many of them leave room for the ellipsis after them.
  std::vector<RichPiece> kept;
  size_t fitting = 0;
  bool cut = false;
  int32_t reach = 0, line = -1;
  lay_out(pieces, font, spacing, wide_font, widths, line, [&](LaidPiece&& p) {
    reach = std::max(reach, p.right);
    cut = reach > room;
    if (cut) return false;
    kept.push_back(p.piece);
    if (p.end + ellipsis <= room) fitting = kept.size();
    return true;
  });
  if (!cut && head.size() == text.size()) return text;
  if (ellipsis > room) return {};
  kept.resize(fitting);
  return join_rich_text(kept) + kEllipsis;
}

Text text_tail_within(const Text& text, const Gp2Font& font, int32_t spacing, int32_t room,
                      const Gp2Font* wide_font, CharacterWidths* widths) {
  const Text tail = trailing_characters(text, kMostLineCharacters);
  const std::vector<Text> chars = split_characters(tail);
  // Measured as text_width measures, which places a right-aligned text.
  size_t first = chars.size();
  for (int32_t reach = 0; first > 0 && reach < room; --first)
    reach += CharacterWidths::of(widths, chars[first - 1], font, spacing, wide_font);
  if (first == 0 && tail.size() == text.size()) return text;
  Text out;
  for (size_t i = first; i < chars.size(); ++i) out += chars[i];
  return out;
}

base::Bytes emoji_picture_bytes(const Text& name) {
  const Text file = emoji_file_name(name);
  return file.empty() ? base::Bytes() : read_file_bytes(program_dir() + "\\" + file);
}

int32_t picture_width(const base::Bytes& bytes) {
  return bmp_field(bytes, 18);
}
int32_t picture_height(const base::Bytes& bytes) {
  return bmp_field(bytes, 22);
}

base::Bytes convert_picture(const base::Bytes& bytes, int32_t format) {
  // The image formats of GDI+'s built-in encoders, in the order of the format numbers.
  static const char* const kFormats[] = {
      "{B96B3CAB-0728-11D3-9D7B-0000F81EF32E}",  // BMP
      "{B96B3CAE-0728-11D3-9D7B-0000F81EF32E}",  // JPEG
      "{B96B3CB0-0728-11D3-9D7B-0000F81EF32E}",  // GIF
      "{B96B3CB1-0728-11D3-9D7B-0000F81EF32E}",  // TIFF
      "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}",  // PNG
  };
  if (format < 0 || format > 4 || bytes.empty()) return {};
  // GDI+ runs for the program's whole life, so the call neither starts nor stops it.
  second::Gp2Bitmap bitmap;
  bitmap.CreateFromBytes(bytes);
  return bitmap.IsLoaded() ? bitmap.SaveToBytes(kFormats[format]) : base::Bytes();
}

}  // namespace page
