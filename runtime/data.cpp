#include "runtime/data.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <algorithm>

namespace rt {

namespace {

Text fullPath(const Text& file) {
  char buffer[MAX_PATH * 2];
  const DWORD n = GetFullPathNameA(file.c_str(), sizeof(buffer), buffer, nullptr);
  return n > 0 && n < sizeof(buffer) ? Text(buffer, n) : file;
}

}  // namespace

Text ini_read(const Text& file, const Text& section, const Text& key, const Text& fallback, size_t longest) {
  const Text path = fullPath(file);
  const DWORD most = static_cast<DWORD>(std::min<size_t>(longest, 1u << 20)) + 1;
  // The call gives size - 1 when the value did not fit.
  for (DWORD size = std::min<DWORD>(512, most);; size = std::min(size * 4, most)) {
    Text value(size, '\0');
    const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), value.data(),
                                             size, path.c_str());
    if (n + 1 < size || size >= most) {
      value.resize(std::min(n, size));
      return value;
    }
  }
}

bool ini_write(const Text& file, const Text& section, const Text& key, const Text& value) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), fullPath(file).c_str()) != 0;
}

Text desktop_folder() {
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &list)) || !list) return {};
  char path[1024] = {};
  if (!SHGetPathFromIDListA(list, path)) path[0] = 0;
  CoTaskMemFree(list);
  return path;
}

}  // namespace rt
