#include "runtime/browser.h"

#include <exdisp.h>
#include <ole2.h>

#include "base/wide.h"
#include "runtime/internal.h"

namespace rt {

namespace {

// atl.dll's host window: its window text names the object it makes and keeps in place inside it.
constexpr const char* kHostClass = "AtlAxWin";
constexpr const char* kBrowserId = "{8856F961-340A-11D0-A96B-00C04FD705A2}";

using GetControl = HRESULT(WINAPI*)(HWND, IUnknown**);

// atl.dll is looked up once; a system without it leaves the control empty.
GetControl atlControl() {
  static const GetControl found = []() -> GetControl {
    HMODULE module = LoadLibraryA("atl.dll");
    if (!module) return nullptr;
    auto init =
        reinterpret_cast<BOOL(WINAPI*)()>(reinterpret_cast<void*>(GetProcAddress(module, "AtlAxWinInit")));
    auto control =
        reinterpret_cast<GetControl>(reinterpret_cast<void*>(GetProcAddress(module, "AtlAxGetControl")));
    return init && control && init() ? control : nullptr;
  }();
  return found;
}

// What a browser control's window holds.
struct Hosted {
  bool ole = false;  // this window started OLE on the thread and ends it again
  HWND host = nullptr;
  IWebBrowser2* browser = nullptr;
};

Hosted* hostedOf(HWND hwnd) {
  return reinterpret_cast<Hosted*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void host(HWND hwnd, Hosted* h) {
  h->ole = SUCCEEDED(OleInitialize(nullptr));
  if (!h->ole || !atlControl()) return;
  RECT r{};
  GetClientRect(hwnd, &r);
  h->host =
      CreateWindowExA(0, kHostClass, kBrowserId, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0,
                      0, r.right, r.bottom, hwnd, nullptr, GetModuleHandleA(nullptr), nullptr);
  IUnknown* object = nullptr;
  if (!h->host || FAILED(atlControl()(h->host, &object)) || !object) return;
  void* browser = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_IWebBrowser2, &browser)))
    h->browser = static_cast<IWebBrowser2*>(browser);
  object->Release();
  // A page that fails asks nobody anything.
  if (h->browser) h->browser->put_Silent(VARIANT_TRUE);
}

LRESULT CALLBACK browserProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  Hosted* h = hostedOf(hwnd);
  switch (message) {
    case WM_CREATE:
      h = new Hosted;
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(h));
      host(hwnd, h);
      return 0;
    case WM_SIZE:
      if (h && h->host) MoveWindow(h->host, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    case WM_DESTROY:  // the host window, destroyed after this, lets go of the object it made
      if (h && h->browser) {
        h->browser->Stop();
        h->browser->Release();
        h->browser = nullptr;
      }
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      if (h && h->ole) OleUninitialize();
      delete h;
      break;
  }
  return DefWindowProcA(hwnd, message, wp, lp);
}

Hosted* hostedOf(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c && c->def.kind == Kind::Browser && c->hwnd ? hostedOf(c->hwnd) : nullptr;
}

}  // namespace

void registerBrowser() {
  registerClass(kBrowserClass, browserProc);
}

void navigate(const char* window, const char* control, const Text& url) {
  Control* c = lookup(window, control);
  if (!c || c->def.kind != Kind::Browser) return;
  c->address = url;
  Hosted* h = hostedOf(window, control);
  if (!h || !h->browser) return;
  const Bytes wide = base::ToWide(url);
  BSTR target = SysAllocString(base::widePtr(wide));
  if (!target) return;
  VARIANT none;
  VariantInit(&none);
  h->browser->Navigate(target, &none, &none, &none, &none);  // its outcome is the browser's to show
  SysFreeString(target);
}

Text address(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c && c->def.kind == Kind::Browser ? c->address : Text{};
}

IWebBrowser2* browser_object(const char* window, const char* control) {
  Hosted* h = hostedOf(window, control);
  return h ? h->browser : nullptr;
}

}  // namespace rt
