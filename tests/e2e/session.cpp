/*
 * Runs a copy of the program in a temporary folder and clears both away afterwards. The
 * constructor fills the folder and sets ready_, start launches the copy, and the queries work on
 * the process handle in info_. A null handle there means that no process is held, as before start
 * and after end.
 */
#include "session.h"

#include <vector>

#include "base/files.h"
#include "support/support.h"

namespace e2e {

namespace {

void close_handles(PROCESS_INFORMATION& info) {
  if (info.hThread) CloseHandle(info.hThread);
  if (info.hProcess) CloseHandle(info.hProcess);
  info = {};
}

}  // namespace

std::string own_folder() { return base::program_dir(); }

bool read_whole(const std::string& path, std::string& bytes) {
  base::Bytes read;
  const bool ok = base::read_file(path, read);
  bytes = base::textOf(read);
  return ok;
}

Session::Session() {
  static int made = 0;
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  folder_ = std::string(temp) + "ostrel-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++made);
  // A name such as ostrel-e2e-4321-2 is not shared by two running tests, but process ids come
  // round again, so a leftover folder is removed first.
  test::removeTree(folder_);
  if (!CreateDirectoryA(folder_.c_str(), nullptr)) return;
  char full[MAX_PATH] = {};
  // This works only on an existing path, hence after the creation. It expands short 8.3 parts of
  // the temp path; on failure the path stays as built.
  const DWORD length = GetLongPathNameA(folder_.c_str(), full, MAX_PATH);
  if (length > 0 && length < MAX_PATH) folder_.assign(full, length);
  const std::string from = own_folder();
  ready_ = CopyFileA((from + "\\Ostrel.dat").c_str(), path("Ostrel.dat").c_str(), FALSE) &&
           CopyFileA((from + "\\loader.exe").c_str(), path("loader.exe").c_str(), FALSE) &&
           // From the source tree, as the in-process tests' scratch folders are filled.
           test::copyTree(OSTREL_SHIPPED_DATA "\\Src", path("Src"));
}

Session::~Session() {
  end();
  test::removeTree(folder_);
}

bool Session::start(std::string& error) {
  end();
  const std::string program = path("Ostrel.dat");
  // CreateProcessA needs a writable command line, and the quotes keep a path with spaces together
  // as one argument.
  std::vector<char> command(program.begin(), program.end());
  command.insert(command.begin(), '"');
  command.push_back('"');
  command.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(),
                      &startup, &info_)) {
    error = "CreateProcessA(" + program + ") failed, error " + std::to_string(GetLastError());
    info_ = {};
    return false;
  }
  return true;
}

bool Session::running() const {
  return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Session::wait_for_exit(DWORD ms) {
  return !info_.hProcess || WaitForSingleObject(info_.hProcess, ms) == WAIT_OBJECT_0;
}

DWORD Session::exit_code() const {
  // This is also the answer when no process is held, so the code has to be read before end closes
  // the handle.
  DWORD code = STILL_ACTIVE;
  if (info_.hProcess) GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

void Session::end() {
  if (running()) {
    TerminateProcess(info_.hProcess, 1);
    // TerminateProcess returns before the process is gone, and its files cannot be deleted until
    // then, which the destructor does next.
    WaitForSingleObject(info_.hProcess, 5000);
  }
  close_handles(info_);
}

}  // namespace e2e
