#include "maker/links.h"

#include <winternl.h>

#include "maker/brand.h"

extern "C" NTSTATUS NTAPI LdrLoadDll(PWSTR searchPath, PULONG characteristics, PUNICODE_STRING name,
                                     PVOID* module);

namespace maker {

namespace {

constexpr CodedText kNotice{OSTREL_NOTICE_URL};
constexpr CodedText kSite{OSTREL_SITE};

DllCache& cache() {
  static DllCache entries;
  return entries;
}
int g_loads = 0;
DllInvoker g_invoker = nullptr;

// Pushes the arguments last first and calls; the stack pointer is restored from a saved copy, so a function
// that takes a different number of arguments than it was given, or cleans none, leaves the stack as it was.
uint32_t call_standard(FARPROC function, const std::vector<uintptr_t>& arguments) {
#if defined(__i386__)
  uint32_t result;
  uintptr_t count = arguments.size();
  const uintptr_t* values = arguments.data();
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "testl %%ecx, %%ecx\n\t"
      "jz 2f\n"
      "1:\n\t"
      "pushl -4(%%edx,%%ecx,4)\n\t"
      "decl %%ecx\n\t"
      "jnz 1b\n"
      "2:\n\t"
      "call *%%eax\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(result), "+c"(count), "+d"(values)
      : "0"(function)
      : "esi", "memory", "cc");
  return result;
#else
#error "calls by name take 32-bit x86 arguments"
#endif
}

HMODULE load_library(const Text& name) {
  ANSI_STRING ansi;
  RtlInitAnsiString(&ansi, name.c_str());
  UNICODE_STRING wide;
  if (!NT_SUCCESS(RtlAnsiStringToUnicodeString(&wide, &ansi, TRUE))) return nullptr;
  PVOID module = nullptr;
  ++g_loads;
  if (!NT_SUCCESS(LdrLoadDll(nullptr, nullptr, &wide, &module))) module = nullptr;
  RtlFreeUnicodeString(&wide);
  return static_cast<HMODULE>(module);
}

FARPROC find_function(const Text& library, const Text& function) {
  DllCache& found = cache();
  for (size_t i = 0; i < found.addresses.size(); ++i) {
    if (base::textCompare(found.libraries[i].c_str(), library.c_str()) == 0 &&
        base::textCompare(found.functions[i].c_str(), function.c_str()) == 0)
      return found.addresses[i];
  }
  HMODULE module = load_library(library);
  if (!module) return nullptr;
  FARPROC address = GetProcAddress(module, function.c_str());
  if (!address) return nullptr;
  found.libraries.push_back(library);
  found.functions.push_back(function);
  found.addresses.push_back(address);
  return address;
}

Text with_query(const Text& address, const char* query) {
  return address + (address.find('?') == Text::npos ? "?" : "&") + query;
}

}  // namespace

Text notice_address() {
  return kNotice.text() + "?ver=30";
}

Text site_host_text() {
  Text host = kSite.text();
  size_t scheme = host.find("://");
  if (scheme != Text::npos) host.erase(0, scheme + 3);
  size_t path = host.find_first_of("/?#");
  if (path != Text::npos) host.erase(path);
  return host;
}

Text home_page_address() {
  return kSite.text();
}

Text start_home_address() {
  return with_query(kSite.text(), "ver=30&pos=home");
}

bool open_url_in_browser(Text& address) {
  if (address.empty()) address = "about:blank";
  static const char kOpen[] = "Open";
  uint32_t result = 0;
  bool called = call_dll_by_name(result, "shell32.dll", "ShellExecuteA",
                                 {0, reinterpret_cast<uintptr_t>(kOpen),
                                  reinterpret_cast<uintptr_t>(address.c_str()), 0, 0, SW_SHOWNORMAL});
  return called && result > 32;
}

bool call_dll_by_name(uint32_t& result, const Text& library, const Text& function,
                      std::initializer_list<DllArgument> arguments) {
  if (arguments.size() > kMaxDllArguments) return false;
  FARPROC address = find_function(library, function);
  if (!address) return false;
  std::vector<uintptr_t> values;
  for (const DllArgument& argument : arguments)
    if (argument) values.push_back(*argument);
  result = g_invoker ? g_invoker(address, values) : call_standard(address, values);
  return true;
}

const DllCache& dll_cache() {
  return cache();
}
int dll_loads() {
  return g_loads;
}
void set_dll_invoker(DllInvoker invoker) {
  g_invoker = invoker;
}

}  // namespace maker
