// Whether the tests run under Wine, for the calls its GDI+ aborts on.
#pragma once

#include <windows.h>

namespace test {

inline bool underWine() {
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

}  // namespace test
