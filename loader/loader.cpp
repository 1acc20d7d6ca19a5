// The start program: opens the maker's page, starts the main program beside it and ends.
#include <windows.h>

#include "loader/frmuMain.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  Application.Initialize();
  Application.CreateForm(frmMain);
  Application.Run();
  frmMain = nullptr;  // destroyed with the loop's end
  return 0;
}
