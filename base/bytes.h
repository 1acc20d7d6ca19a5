// Byte sets: counted blocks of bytes (pictures, file contents, parameter blocks).
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Bytes = std::vector<uint8_t>;

inline Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
// Four bytes, little-endian.
Bytes bytesOf(int32_t value);

Bytes leftBytes(const Bytes& bytes, size_t count);
// Positions count from 1, as in the text operations.
Bytes midBytes(const Bytes& bytes, size_t start, size_t count);

// A value of type T at a byte offset (from 0); 0 when it does not fit.
template <class T>
T readAt(const Bytes& bytes, size_t offset) {
  T value{};
  if (offset <= bytes.size() && bytes.size() - offset >= sizeof(T)) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// memcmp of n bytes.
int CompareBytes(const void* a, const void* b, size_t n);
// All parts in order; null parts count as empty.
Bytes JoinBytes(std::initializer_list<const Bytes*> parts);

}  // namespace base
