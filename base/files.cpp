#include "base/files.h"

#include <windows.h>

#include <algorithm>
#include <new>

namespace base {

namespace {

// Where the last folder separator is, reading GBK characters whole (a trail byte can be 0x5C, '\').
size_t lastSeparator(const Text& path) {
  size_t found = Text::npos;
  for (size_t i = 0; i < path.size(); i += characterSize(path, i))
    if (path[i] == '\\' || path[i] == '/') found = i;
  return found;
}

struct File {
  HANDLE h;
  explicit File(HANDLE handle) : h(handle) {}
  ~File() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

HANDLE openForReading(const Text& path) {
  return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

Found notOpened() {
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Found::Missing : Found::Unreadable;
}

}  // namespace

Found read_file_found(const Text& path, Bytes& out, uint64_t largest) {
  out.clear();
  File f(openForReading(path));
  if (f.h == INVALID_HANDLE_VALUE) return notOpened();
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(f.h, &size)) return Found::Unreadable;
  if (size.QuadPart > 0x7FFFFFFF || static_cast<uint64_t>(size.QuadPart) > largest) return Found::TooLarge;
  Bytes data;
  try {
    data.resize(static_cast<size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    return Found::Unreadable;
  }
  size_t done = 0;
  while (done < data.size()) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(data.size() - done, 1 << 24));
    if (!ReadFile(f.h, data.data() + done, want, &got, nullptr)) return Found::Unreadable;
    if (got == 0) break;  // the file became shorter
    done += got;
  }
  data.resize(done);
  out = std::move(data);
  return Found::Read;
}

bool read_file(const Text& path, Bytes& out, uint64_t largest) {
  return read_file_found(path, out, largest) == Found::Read;
}

Found readable(const Text& path) {
  File f(openForReading(path));
  return f.h != INVALID_HANDLE_VALUE ? Found::Read : notOpened();
}

bool write_file(const Text& path, const Bytes& bytes) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
    return false;
  // Written whole beside the target first, then put in its place in one step.
  const Text temporary = path + ".~tmp";
  bool ok;
  {
    File f(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr));
    ok = f.h != INVALID_HANDLE_VALUE;
    for (size_t done = 0; ok && done < bytes.size();) {
      DWORD put = 0;
      const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 24));
      ok = WriteFile(f.h, bytes.data() + done, want, &put, nullptr) && put == want;
      done += put;
    }
    ok = ok && FlushFileBuffers(f.h);
  }
  ok = ok && MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileA(temporary.c_str());
  return ok;
}

namespace {
Text& givenFolder() {
  static Text folder;
  return folder;
}
}  // namespace

void set_program_dir(const Text& folder) {
  givenFolder() = folder;
}

Text program_dir() {
  if (!givenFolder().empty()) return givenFolder();
  char buffer[MAX_PATH * 2];
  const DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof(buffer));
  const Text path(buffer, n < sizeof(buffer) ? n : 0);
  const size_t cut = lastSeparator(path);
  return cut == Text::npos ? Text{} : path.substr(0, cut);
}

}  // namespace base
