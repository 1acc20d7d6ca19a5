#include "base/wide.h"

#include <objbase.h>

namespace base {

Bytes ToWide(const Text& text) {
  const int count = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  Bytes out(static_cast<size_t>(count > 0 ? count : 1) * 2, 0);
  if (count > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, reinterpret_cast<WCHAR*>(out.data()), count);
  return out;
}

Text FromWide(const WCHAR* wide) {
  if (!wide) return {};
  const int length = WideCharToMultiByte(CP_OEMCP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  Text out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_OEMCP, 0, wide, -1, out.data(), length, nullptr, nullptr);
  out.resize(out.find('\0'));
  return out;
}

Text GuidToText(const GUID& guid) {
  WCHAR buffer[39] = {};
  StringFromGUID2(guid, buffer, 39);
  return FromWide(buffer);
}

GUID TextToGuid(const Text& text) {
  GUID guid{};
  const Bytes wide = ToWide(text);
  if (FAILED(CLSIDFromString(const_cast<LPOLESTR>(widePtr(wide)), &guid))) guid = GUID{};
  return guid;
}

}  // namespace base
