#include "maker/page/rich_text.h"

#include <algorithm>

namespace page {

namespace {

const char* const kKeptMarks[] = {"，", "。", "；", "：", "？", "！", "（", "）"};

// The ASCII form of a full-width GBK character, or 0. GBK holds U+FF01..U+FF5E at A3A1..A3FD except A3A4
// (which is U+FFE5), with U+FF04 at A1E7 and U+FF5E at A1AB; the ideographic space is A1A1.
char half_width_of(unsigned char lead, unsigned char trail) {
  if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFD && trail != 0xA4) return static_cast<char>(trail - 0x80);
  if (lead == 0xA1) {
    if (trail == 0xA1) return ' ';
    if (trail == 0xE7) return '$';
    if (trail == 0xAB) return '~';
  }
  return 0;
}

bool is_digit_character(const Text& c) {
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

}  // namespace

bool is_kept_full_width(const Text& character) {
  return std::any_of(std::begin(kKeptMarks), std::end(kKeptMarks),
                     [&](const char* mark) { return character == mark; });
}

Text to_half_width(const Text& text) {
  Text out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t n = base::characterSize(text, at);
    const char half =
        n == 2 ? half_width_of(static_cast<unsigned char>(text[at]), static_cast<unsigned char>(text[at + 1]))
               : 0;
    if (half)
      out += half;
    else
      out.append(text, at, n);
    at += n;
  }
  return out;
}

// Walks character by character, so a mark is never matched across two characters and a character that
// happens to be one of the old placeholder glyphs stays what it is.
std::vector<Text> split_characters(const Text& text) {
  std::vector<Text> chars;
  for (size_t at = 0; at < text.size();) {
    const size_t n = base::characterSize(text, at);
    Text c = text.substr(at, n);
    chars.push_back(is_kept_full_width(c) ? c : to_half_width(c));
    at += n;
  }
  return chars;
}

Text trailing_characters(const Text& text, size_t n) {
  if (n == 0) return {};
  // Where each of the last n characters begins, in a ring.
  std::vector<size_t> starts(n, 0);
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at += base::characterSize(text, at)) starts[count++ % n] = at;
  return count <= n ? text : text.substr(starts[count % n]);
}

Text join_rich_text(const std::vector<RichPiece>& pieces) {
  Text out;
  for (const RichPiece& p : pieces) out += p.picture ? "/" + p.text : p.text;
  return out;
}

std::vector<RichPiece> parse_rich_text(const Text& text) {
  const std::vector<Text> chars = split_characters(text);
  std::vector<RichPiece> pieces;
  const size_t n = chars.size();
  for (size_t i = 0; i < n;) {
    const bool code = chars[i] == "/" && i + 4 < n && (chars[i + 1] == "e" || chars[i + 1] == "q") &&
                      is_digit_character(chars[i + 2]) && is_digit_character(chars[i + 3]) &&
                      is_digit_character(chars[i + 4]);
    if (code) {
      pieces.push_back({chars[i + 1] + chars[i + 2] + chars[i + 3] + chars[i + 4], true});
      i += 5;
    } else {
      pieces.push_back({chars[i], false});
      i += 1;
    }
  }
  return pieces;
}

Text emoji_file_name(const Text& name) {
  if (name.empty() || (name[0] != 'q' && name[0] != 'e')) return {};
  const Text number = base::toText(static_cast<int64_t>(base::toInt(name.substr(1))));
  return name[0] == 'q' ? "Src\\表情\\qq\\Expression_" + number + "@2x.png"
                        : "Src\\表情\\emoji\\emoji_" + number + ".png";
}

}  // namespace page
