// The notice page, the maker's links, and calling a system library's function by its name.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "base/text.h"

namespace maker {

using base::Text;

// The maker's addresses, put together from character codes when asked for.
Text notice_address();      // the notice page, ending with "?ver=30"
Text site_host_text();      // the site's host name without scheme (caption of 标签_网址)
Text home_page_address();   // the home page (标签_网址 click)
Text start_home_address();  // the home page with a query ending "&pos=home" (标签_客服4 click)

// Opens the address in the default browser; an empty address becomes "about:blank" in the caller's variable.
// True when the call was made and the shell accepted it.
bool open_url_in_browser(Text& address);

// One argument of call_dll_by_name: a value, or nothing (left out of the call).
using DllArgument = std::optional<uintptr_t>;
constexpr int kMaxDllArguments = 50;

// Calls function of the system library by name (standard calling convention), loading the library on the
// first call and keeping the address. False, with nothing called, when the library or the function cannot be
// found or there are more than 50 arguments.
bool call_dll_by_name(uint32_t& result, const Text& library, const Text& function,
                      std::initializer_list<DllArgument> arguments);

// The cache of found functions: three parallel lists, in the order they were found.
struct DllCache {
  std::vector<Text> libraries;
  std::vector<Text> functions;
  std::vector<FARPROC> addresses;
};
const DllCache& dll_cache();
int dll_loads();  // how many times a library was loaded

// The step that calls a found function; tests put their own in to see the call without making it.
using DllInvoker = uint32_t (*)(FARPROC function, const std::vector<uintptr_t>& arguments);
void set_dll_invoker(DllInvoker invoker);  // null: call the function

}  // namespace maker
