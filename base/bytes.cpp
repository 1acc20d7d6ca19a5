#include "base/bytes.h"

#include <algorithm>

namespace base {

Bytes bytesOf(int32_t value) {
  Bytes out(4);
  std::memcpy(out.data(), &value, 4);
  return out;
}

Bytes leftBytes(const Bytes& bytes, size_t count) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(std::min(count, bytes.size())));
}

Bytes midBytes(const Bytes& bytes, size_t start, size_t count) {
  if (start < 1 || start > bytes.size()) return {};
  const size_t from = start - 1;
  const size_t n = std::min(count, bytes.size() - from);
  return Bytes(bytes.begin() + static_cast<ptrdiff_t>(from), bytes.begin() + static_cast<ptrdiff_t>(from + n));
}

int CompareBytes(const void* a, const void* b, size_t n) { return n == 0 ? 0 : std::memcmp(a, b, n); }

Bytes JoinBytes(std::initializer_list<const Bytes*> parts) {
  Bytes out;
  for (const Bytes* p : parts)
    if (p) out.insert(out.end(), p->begin(), p->end());
  return out;
}

}  // namespace base
