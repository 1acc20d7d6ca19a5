#include "base/text.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace base {

int32_t textLength(const char* text) { return text ? static_cast<int32_t>(std::strlen(text)) : 0; }

Text textJoin(std::initializer_list<const char*> parts) {
  Text out;
  for (const char* p : parts)
    if (p) out += p;
  return out;
}

int textCompare(const char* a, const char* b) {
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a ? a : "");
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b ? b : "");
  while (*x && *x == *y) ++x, ++y;
  return *x < *y ? -1 : (*x > *y ? 1 : 0);
}

int64_t floatToInt64(double value) {
  const int saved = std::fegetround();
  std::fesetround(FE_TOWARDZERO);
  const int64_t result = std::llrint(value);
  std::fesetround(saved);
  return result;
}

int32_t len(std::string_view text) { return static_cast<int32_t>(text.size()); }

Text left(std::string_view text, int32_t count) {
  if (count <= 0) return {};
  return Text(text.substr(0, static_cast<size_t>(count)));
}

Text right(std::string_view text, int32_t count) {
  if (count <= 0) return {};
  const size_t n = std::min(text.size(), static_cast<size_t>(count));
  return Text(text.substr(text.size() - n));
}

Text mid(std::string_view text, int32_t start, int32_t count) {
  if (start < 1 || count <= 0 || static_cast<size_t>(start) > text.size()) return {};
  return Text(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

int byteCode(std::string_view text, int32_t position) {
  if (position < 1 || static_cast<size_t>(position) > text.size()) return 0;
  return static_cast<signed char>(text[static_cast<size_t>(position - 1)]);
}

Text leftCharacters(std::string_view text, size_t count) {
  size_t at = 0;
  for (size_t n = 0; n < count && at < text.size(); ++n)
    at += characterSize(text, at);
  return Text(text.substr(0, at));
}

std::vector<Text> splitLines(std::string_view text) {
  std::vector<Text> lines;
  size_t from = 0;
  while (from < text.size()) {
    const size_t at = text.find_first_of("\r\n", from);
    if (at == std::string_view::npos) {
      lines.emplace_back(text.substr(from));
      break;
    }
    lines.emplace_back(text.substr(from, at - from));
    from = at + (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

std::vector<Text> split(std::string_view text, std::string_view separator) {
  std::vector<Text> parts;
  if (text.empty()) return parts;
  if (separator.empty()) return {Text(text)};
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(from));
      return parts;
    }
    parts.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
}

Text replaceAll(std::string_view text, std::string_view what, std::string_view by) {
  if (what.empty()) return Text(text);
  Text out;
  size_t from = 0;
  for (size_t at; (at = text.find(what, from)) != std::string_view::npos; from = at + what.size()) {
    out.append(text.substr(from, at - from));
    out.append(by);
  }
  out.append(text.substr(from));
  return out;
}

Text toText(int64_t value) { return std::to_string(value); }

Text toText(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<int64_t>(value));
  char buffer[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  return buffer;
}

double toNumber(std::string_view text) {
  const Text copy(text);
  const char* begin = copy.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(value)) return 0.0;
  return value;
}

int32_t toInt(std::string_view text) {
  const double value = toNumber(text);
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(value);
}

}  // namespace base
