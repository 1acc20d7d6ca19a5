#include "loader/common.h"

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

void ShellOpen(const std::string& text) {
  ShellExecuteA(nullptr, "open", text.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
