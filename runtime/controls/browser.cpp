#include "runtime/browser.h"

#include "runtime/internal.h"

namespace rt {

void registerBrowser() { registerClass(kBrowserClass, DefWindowProcA); }

void navigate(const char* window, const char* control, const Text& url) {
  Control* c = lookup(window, control);
  if (c && c->def.kind == Kind::Browser) c->address = url;
}

Text address(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c && c->def.kind == Kind::Browser ? c->address : Text{};
}

}  // namespace rt
