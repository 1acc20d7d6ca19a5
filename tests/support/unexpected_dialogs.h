// Every test program watches for dialogs that no test answers: such a dialog fails the running test at once,
// naming its text, and is answered (否, else 取消, else 确定) so that the test goes on. Left alone it would
// wait for a user until ctest gives up on the whole program.
#pragma once

namespace test {

// While one lives, real dialogs are the test's own to answer (tests of the dialogs themselves).
struct RealDialogs {
  RealDialogs();
  ~RealDialogs();
  RealDialogs(const RealDialogs&) = delete;
  RealDialogs& operator=(const RealDialogs&) = delete;
};

}  // namespace test
