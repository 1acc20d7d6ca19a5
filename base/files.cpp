#include "base/files.h"

#include <windows.h>

#include <algorithm>
#include <new>
#include <string>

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

namespace {

// Written whole beside the target first, then put in its place in one step. On failure the system's error
// is left for the caller.
bool writeWhole(const Text& path, const Bytes& bytes, bool replace) {
  if (path.empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return false;
  }
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (!replace || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))) {
    SetLastError(replace ? ERROR_ACCESS_DENIED : ERROR_FILE_EXISTS);
    return false;
  }
  const Text temporary = path + ".~tmp";
  bool ok;
  DWORD error = 0;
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
    if (!ok) error = GetLastError();
  }
  // Without replacing, the move itself refuses a file that came in the meantime.
  ok = ok && MoveFileExA(temporary.c_str(), path.c_str(),
                         MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0));
  if (!ok) {
    if (error == 0) error = GetLastError();
    DeleteFileA(temporary.c_str());
    SetLastError(error);
  }
  return ok;
}

}  // namespace

bool write_file(const Text& path, const Bytes& bytes) {
  return writeWhole(path, bytes, true);
}

bool write_new_file(const Text& path, const Bytes& bytes) {
  return writeWhole(path, bytes, false);
}

Text name_beside(const Text& path, const char* mark, int n) {
  const size_t folder = lastSeparator(path);
  const size_t dot = path.rfind('.');
  const size_t cut = dot != Text::npos && (folder == Text::npos || dot > folder) ? dot : path.size();
  return path.substr(0, cut) + "." + mark + (n > 1 ? std::to_string(n) : "") + path.substr(cut);
}

Text free_name_beside(const Text& path, const char* mark, int most) {
  for (int n = 1; n <= most; ++n) {
    const Text name = name_beside(path, mark, n);
    if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return name;
  }
  return {};
}

Text file_problem(const Text& path, unsigned long error) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return "它是一个文件夹";
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return "它是只读文件";
  if (error == 0) {
    // Asked again: first for reading, then as a replacing write asks for it.
    File reading(openForReading(path));
    if (reading.h == INVALID_HANDLE_VALUE) error = GetLastError();
  }
  if (error == 0) {
    File replacing(CreateFileA(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (replacing.h == INVALID_HANDLE_VALUE) error = GetLastError();
  }
  switch (error) {
    case 0:
      return "系统没有说明原因";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "正被其他程序占用";
    case ERROR_ACCESS_DENIED:
      return "没有访问它的权限";
    case ERROR_FILE_NOT_FOUND:
      return "文件不存在";
    case ERROR_PATH_NOT_FOUND:
      // A file where one of the folders belongs reads as a missing folder.
      for (size_t cut = lastSeparator(path); cut != Text::npos && cut > 0;
           cut = lastSeparator(path.substr(0, cut))) {
        const Text folder = path.substr(0, cut);
        const DWORD kind = GetFileAttributesA(folder.c_str());
        if (kind == INVALID_FILE_ATTRIBUTES) continue;
        if (!(kind & FILE_ATTRIBUTE_DIRECTORY)) return folder + " 是一个文件，不是文件夹";
        break;
      }
      return "它所在的文件夹不存在";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "磁盘已满";
    case ERROR_WRITE_PROTECT:
      return "磁盘有写保护";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return "那里已经有一个文件";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return "内存不足";
  }
  char said[512] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, said,
                 sizeof(said), nullptr);
  Text text = said;
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return "系统错误 " + std::to_string(error) + (text.empty() ? "" : "：" + text);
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
