// The real program in a folder of its own: copies of the program, the start program and the data beside
// them, so that its Config.ini and entry file are the test's alone. Whatever runs is ended with the session.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

class Session {
 public:
  Session();   // a fresh folder filled from the folder of this test program
  ~Session();  // ends the program when it still runs, removes the folder
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool ready() const { return ready_; }  // every file was copied
  const std::string& folder() const { return folder_; }
  std::string path(const std::string& name) const { return folder_ + "\\" + name; }

  // Starts Ostrel.dat with the folder as the current folder; false and `error` when it cannot.
  bool start(std::string& error);
  bool running() const;
  bool wait_for_exit(DWORD ms);
  DWORD exit_code() const;  // STILL_ACTIVE while it runs
  void end();  // ends the program if it still runs
  DWORD pid() const { return info_.dwProcessId; }
  HANDLE process() const { return info_.hProcess; }

 private:
  std::string folder_;
  bool ready_ = false;
  PROCESS_INFORMATION info_{};
};

// The folder of this test program, without a trailing backslash.
std::string own_folder();
bool read_whole(const std::string& path, std::string& bytes);

}  // namespace e2e
