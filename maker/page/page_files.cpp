#include "maker/page/page_files.h"

#include <windows.h>

namespace page {

base::Text program_directory() {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // By characters: a GBK trail byte can be 0x5C.
  size_t slash = 0;
  for (size_t at = 0; at < n; at += static_cast<signed char>(path[at]) < 0 ? 2 : 1)
    if (path[at] == '\\' || path[at] == '/') slash = at;
  return base::Text(path, slash);
}

base::Bytes read_file_bytes(const base::Text& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  base::Bytes bytes;
  LARGE_INTEGER size{};
  // A picture of the page is never near this; a larger file is refused rather than half read.
  constexpr LONGLONG kLargest = 256LL << 20;
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kLargest) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) || got != bytes.size())
      bytes.clear();
  }
  CloseHandle(file);
  return bytes;
}

}  // namespace page
