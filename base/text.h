// GBK texts and the small helpers every layer uses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// A text is a run of GBK bytes; a character is a lead byte (0x81 to 0xFE) and the byte after it, or any other
// byte alone. 0x80 is a character of its own in code page 936, the euro sign.
using Text = std::string;

// Null counts as empty in all of these.
int32_t textLength(const char* text);
Text textJoin(std::initializer_list<const char*> parts);
int textCompare(const char* a, const char* b);  // -1, 0 or 1, bytes unsigned

template <class T>
int32_t arrayCount(const std::vector<T>& array) {
  return static_cast<int32_t>(array.size());
}
template <class T>
int32_t arrayCountOrZero(const std::vector<T>* array) {
  return array ? arrayCount(*array) : 0;
}

// Truncates toward zero whatever the rounding mode is, and leaves the mode as it found it.
int64_t floatToInt64(double value);

// n zeroed words of scratch space.
inline std::vector<uint32_t> zeroScratch(int n) { return std::vector<uint32_t>(n > 0 ? n : 0, 0u); }

// Byte-based text operations. Positions count from 1; counts are in bytes, so they can cut a character.
int32_t len(std::string_view text);
Text left(std::string_view text, int32_t count);
Text right(std::string_view text, int32_t count);
Text mid(std::string_view text, int32_t start, int32_t count);
// The byte at a position read as a signed 8-bit number (a lead byte is negative); 0 outside the text.
int byteCode(std::string_view text, int32_t position);
// Splits at every separator; an empty text gives no parts, an empty separator gives the whole text.
std::vector<Text> split(std::string_view text, std::string_view separator);
// Bytes of the character at `at`: 2 for a lead byte (0x81 to 0xFE) with a byte after it, else 1.
inline size_t characterSize(std::string_view text, size_t at) {
  const unsigned char byte = static_cast<unsigned char>(text[at]);
  return byte >= 0x81 && byte <= 0xFE && at + 1 < text.size() ? 2 : 1;
}
// The first `count` characters of a text, never half a character.
Text leftCharacters(std::string_view text, size_t count);
// Splits into lines ended by CR LF, LF or CR; the break after the last line gives no empty line.
std::vector<Text> splitLines(std::string_view text);
// Replaces every occurrence of what with by.
Text replaceAll(std::string_view text, std::string_view what, std::string_view by);

Text toText(int64_t value);
Text toText(double value);  // shortest form, no trailing zeros
// The leading decimal number of a text (blanks and a sign allowed); a non-number gives 0.
int32_t toInt(std::string_view text);
double toNumber(std::string_view text);

// 0x00BBGGRR, red in the low byte, as the run time makes colours.
inline uint32_t rgb(int red, int green, int blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// Remainder with the sign of the dividend; 0 for a zero divisor.
inline int64_t remainder(int64_t a, int64_t b) { return b == 0 ? 0 : a % b; }

}  // namespace base
