// The notice page, the two maker links and calls by name.
#include "maker/links.h"

#include <string>
#include <vector>

#include "maker/windows/main_window.h"
#include "maker/windows/style_chooser_window.h"
#include "runtime/browser.h"
#include "support.h"
#include "support/input.h"

namespace {

// Stands in for the shell: remembers the call and reports success, so no browser opens.
struct ShellCall {
  FARPROC function = nullptr;
  std::vector<uintptr_t> arguments;
  std::string address;
};
std::vector<ShellCall> calls;

uint32_t recordCall(FARPROC function, const std::vector<uintptr_t>& arguments) {
  ShellCall call{function, arguments, ""};
  if (arguments.size() > 2 && arguments[2]) call.address = reinterpret_cast<const char*>(arguments[2]);
  calls.push_back(call);
  return 42;
}

class LinksTest : public test::WindowsTest {
 protected:
  void SetUp() override {
    calls.clear();
    maker::set_dll_invoker(recordCall);
  }
  void TearDown() override {
    maker::set_dll_invoker(nullptr);
    WindowsTest::TearDown();
  }
};

size_t cachedShellExecute() {
  const maker::DllCache& cache = maker::dll_cache();
  size_t found = 0;
  for (size_t i = 0; i < cache.addresses.size(); ++i)
    if (cache.libraries[i] == "shell32.dll" && cache.functions[i] == "ShellExecuteA") ++found;
  return found;
}

TEST_F(LinksTest, MainWindowCreatedGivesTitleNoticePageAndSiteText) {
  ASSERT_NE(rt::load_window(maker::StyleChooserWindow), nullptr);
  const std::string title = rt::caption("StyleChooserWindow");
  ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
  EXPECT_EQ(rt::caption("MainWindow"), title);
  const std::string notice = rt::address("MainWindow", "Notice");
  EXPECT_EQ(notice, OSTREL_NOTICE_URL "?ver=30");
  const std::string site = rt::text("MainWindow", "标签_网址");
  EXPECT_FALSE(site.empty());
  EXPECT_EQ(site.find("://"), std::string::npos) << site;
  EXPECT_NE(std::string(OSTREL_SITE).find(site), std::string::npos) << site;
}

// The two site labels are as large as their texts, where the window table puts them, inside their windows.
TEST_F(LinksTest, SiteLabelsAreAsLargeAsTheirTexts) {
  struct Case {
    const rt::WindowDef& window;
    const char* label;
    POINT at;
  };
  for (const Case& c : {Case{maker::StyleChooserWindow, "标签_客服4", {362, 196}},
                        Case{maker::MainWindow, "标签_网址", {3, 10}}}) {
    SCOPED_TRACE(c.label);
    ASSERT_NE(rt::load_window(c.window), nullptr);
    const char* window = c.window.name;
    HWND h = rt::control_handle(window, c.label);
    const std::string text = rt::text(window, c.label);
    ASSERT_FALSE(text.empty());
    HDC dc = GetDC(h);
    HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)));
    SIZE needed{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &needed);
    SelectObject(dc, before);
    ReleaseDC(h, dc);
    const RECT r = rt::geometry(window, c.label);
    EXPECT_EQ(r.left, c.at.x);
    EXPECT_EQ(r.top, c.at.y);
    EXPECT_GE(r.right - r.left, needed.cx);
    EXPECT_GE(r.bottom - r.top, needed.cy);
    RECT client;
    GetClientRect(rt::window_handle(window), &client);
    EXPECT_LE(r.bottom, client.bottom);
    EXPECT_LT((r.left + r.right) / 2, client.right) << "the middle of the label is outside the window";
  }
}

TEST_F(LinksTest, EmptyAddressOpensAboutBlankThroughShellExecute) {
  std::string address;
  EXPECT_TRUE(maker::open_url_in_browser(address));
  EXPECT_EQ(address, "about:blank");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].function, GetProcAddress(GetModuleHandleA("shell32.dll"), "ShellExecuteA"));
  ASSERT_EQ(calls[0].arguments.size(), 6u);
  EXPECT_EQ(calls[0].arguments[0], 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(calls[0].arguments[1]), "Open");
  EXPECT_EQ(calls[0].address, "about:blank");
  EXPECT_EQ(calls[0].arguments[3], 0u);
  EXPECT_EQ(calls[0].arguments[4], 0u);
  EXPECT_EQ(calls[0].arguments[5], static_cast<uintptr_t>(SW_SHOWNORMAL));
}

TEST_F(LinksTest, SecondLinkClickFindsShellExecuteInTheCache) {
  ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
  test::click("MainWindow", "标签_网址");
  const int loads = maker::dll_loads();
  EXPECT_EQ(cachedShellExecute(), 1u);
  test::click("MainWindow", "标签_网址");
  EXPECT_EQ(maker::dll_loads(), loads) << "shell32.dll was loaded again";
  EXPECT_EQ(cachedShellExecute(), 1u);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].address, calls[1].address);
  EXPECT_NE(calls[0].address.find("://"), std::string::npos) << calls[0].address;
}

TEST_F(LinksTest, StartWindowSiteLabelOpensTheHomePageWithPosHome) {
  ASSERT_NE(rt::load_window(maker::StyleChooserWindow), nullptr);
  test::click("StyleChooserWindow", "标签_客服4");
  ASSERT_EQ(calls.size(), 1u);
  const std::string& address = calls[0].address;
  EXPECT_EQ(address.rfind(OSTREL_SITE, 0), 0u) << address;
  ASSERT_GE(address.size(), 9u);
  EXPECT_EQ(address.substr(address.size() - 9), "&pos=home") << address;
}

// Calls by name, made for real.
class CallByNameTest : public testing::Test {};

TEST_F(CallByNameTest, CallsTheFunctionWithThePresentArgumentsInOrder) {
  uint32_t result = 0;
  ASSERT_TRUE(maker::call_dll_by_name(result, "kernel32.dll", "MulDiv", {6, std::nullopt, 4, 3}));
  EXPECT_EQ(result, 8u);  // MulDiv(6, 4, 3)
  ASSERT_TRUE(maker::call_dll_by_name(result, "kernel32.dll", "GetCurrentProcessId", {}));
  EXPECT_EQ(result, GetCurrentProcessId());
}

TEST_F(CallByNameTest, MissingLibraryOrFunctionCallsNothing) {
  uint32_t result = 77;
  EXPECT_FALSE(maker::call_dll_by_name(result, "no_such_library_here.dll", "Anything", {}));
  EXPECT_FALSE(maker::call_dll_by_name(result, "kernel32.dll", "NoSuchFunctionHere", {}));
  EXPECT_EQ(result, 77u);
  std::initializer_list<maker::DllArgument> none;
  EXPECT_TRUE(maker::call_dll_by_name(result, "kernel32.dll", "GetTickCount", none));
}

TEST_F(CallByNameTest, WrongArgumentCountLeavesTheStackAsItWas) {
  uint32_t result = 0;
  // GetCurrentProcessId takes none and cleans none; five extra words must not upset the caller.
  for (int i = 0; i < 100; ++i)
    ASSERT_TRUE(maker::call_dll_by_name(result, "kernel32.dll", "GetCurrentProcessId", {1, 2, 3, 4, 5}));
  EXPECT_EQ(result, GetCurrentProcessId());
}

TEST_F(CallByNameTest, MoreThanFiftyArgumentsAreRefused) {
  uint32_t result = 5;
  const std::initializer_list<maker::DllArgument> many = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6,
                                                          7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3,
                                                          4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
  EXPECT_FALSE(maker::call_dll_by_name(result, "kernel32.dll", "GetTickCount", many));
  EXPECT_EQ(result, 5u);
}

}  // namespace
