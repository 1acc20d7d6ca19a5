// Stands in for the main program and for the home page: writes how it was started beside itself
// ("<own file>.log": process id, command line, current folder, one a line), then ends.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char module[MAX_PATH];
  const DWORD moduleLength = GetModuleFileNameA(nullptr, module, MAX_PATH);
  char folder[MAX_PATH];
  const DWORD folderLength = GetCurrentDirectoryA(MAX_PATH, folder);
  if (moduleLength == 0 || moduleLength >= MAX_PATH || folderLength == 0 || folderLength >= MAX_PATH)
    return 1;

  const std::string text = std::to_string(GetCurrentProcessId()) + "\n" + GetCommandLineA() + "\n" +
                           std::string(folder, folderLength) + "\n";
  // Written aside and renamed, so a reader never sees half a record.
  const std::string log = std::string(module, moduleLength) + ".log";
  const std::string part = log + ".part";
  const HANDLE file = CreateFileA(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  if (!ok || written != text.size() || !MoveFileA(part.c_str(), log.c_str())) return 1;
  return 0;
}
