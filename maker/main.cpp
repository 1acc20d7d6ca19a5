// Ostrel.dat: the program-wide objects and both drawing families start, then the start window and the loop.
#include <windows.h>

#include "maker/program.h"
#include "maker/windows/style_chooser_window.h"
#include "runtime/window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  maker::start_program();
  rt::load_window(maker::StyleChooserWindow);
  return rt::run_message_loop();
}
