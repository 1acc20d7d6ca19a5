#include "maker/page/page_resources.h"

#include <windows.h>

namespace page {

base::Bytes page_resource(const char* name) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const auto* data = static_cast<const uint8_t*>(loaded ? LockResource(loaded) : nullptr);
  if (!data) return {};
  return base::Bytes(data, data + SizeofResource(module, found));
}

}  // namespace page
