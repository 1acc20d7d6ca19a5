#include "runtime/browser.h"

#include "runtime/internal.h"

namespace rt {

void registerBrowser() {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kBrowserClass;
  RegisterClassExA(&wc);
}

void navigate(const char* window, const char* control, const Text& url) {
  Control* c = lookup(window, control);
  if (c && c->def.kind == Kind::Browser) c->address = url;
}

Text address(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c && c->def.kind == Kind::Browser ? c->address : Text{};
}

}  // namespace rt
