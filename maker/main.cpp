// Ostrel.dat: the program-wide objects and both drawing families start, then the start window and the loop.
#include <ole2.h>
#include <windows.h>

#include "maker/program.h"
#include "maker/windows/style_chooser_window.h"
#include "runtime/window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The window thread is a single-threaded apartment before anything else asks COM for one: the notice
  // page's browser object is hosted only there, and the drawing start-up's own request then leaves it so.
  const bool ole = SUCCEEDED(OleInitialize(nullptr));
  maker::start_program();
  rt::load_window(maker::StyleChooserWindow);
  const int result = rt::run_message_loop();
  if (ole) OleUninitialize();
  return result;
}
