// The notice page: the main window's web-browser control holds the system's browser object, and whatever the
// page does, the main window goes on working.
#include <exdisp.h>

#include <string>
#include <vector>

#include "base/wide.h"
#include "maker/windows/main_window.h"
#include "runtime/browser.h"
#include "support.h"

namespace {

constexpr const char* kMain = "MainWindow";

BOOL CALLBACK addShown(HWND hwnd, LPARAM list) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == GetCurrentProcessId() && IsWindowVisible(hwnd))
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

// The top-level windows this program shows.
std::vector<HWND> shownWindows() {
  std::vector<HWND> found;
  EnumWindows(addShown, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string locationOf(IWebBrowser2* browser) {
  BSTR location = nullptr;
  if (FAILED(browser->get_LocationURL(&location)) || !location) return {};
  const std::string text = base::FromWide(location);
  SysFreeString(location);
  return text;
}

class NoticeTest : public test::WindowsTest {
 protected:
  void SetUp() override {
    ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
    browser_ = rt::browser_object(kMain, "Notice");
    ASSERT_NE(browser_, nullptr) << "the notice control holds no browser object";
  }
  HWND h(const char* control) { return rt::control_handle(kMain, control); }

  IWebBrowser2* browser_ = nullptr;
};

TEST_F(NoticeTest, TheBrowserObjectIsLiveInPlaceAndToldTheNoticePage) {
  VARIANT_BOOL silent = VARIANT_FALSE;
  ASSERT_EQ(browser_->get_Silent(&silent), S_OK);
  EXPECT_EQ(silent, VARIANT_TRUE) << "a failing page could ask the user";
  const std::string location = locationOf(browser_);
  EXPECT_EQ(location, OSTREL_NOTICE_URL "?ver=30");
  EXPECT_EQ(rt::address(kMain, "Notice"), location);
  // The browser's windows sit inside the control's and take its size.
  HWND host = GetWindow(h("Notice"), GW_CHILD);
  ASSERT_NE(host, nullptr);
  EXPECT_NE(GetWindow(host, GW_CHILD), nullptr) << "the browser made no window of its own";
  rt::move(kMain, "Notice", -1, -1, 300, 200);
  RECT r{};
  GetClientRect(host, &r);
  EXPECT_EQ(r.right, 300);
  EXPECT_EQ(r.bottom, 200);
}

TEST_F(NoticeTest, AddressesThatCannotLoadLeaveTheMainWindowWorking) {
  const std::vector<HWND> before = shownWindows();
  for (const char* address : {"http://host.example.invalid/notice?ver=30",
                              "file:///C:/no/such/folder/notice.html", "nosuchscheme:notice", ""}) {
    SCOPED_TRACE(address);
    rt::navigate(kMain, "Notice", address);
    test::pump(10, 30);
    EXPECT_EQ(shownWindows(), before) << "a window or message appeared";
    EXPECT_EQ(rt::address(kMain, "Notice"), address);
  }
  // The user goes on: "随机产生一个" fills the date and puts the focus on the amount.
  rt::set_text(kMain, "编辑框_日期", "");
  SendMessageA(h("按钮1"), BM_CLICK, 0, 0);
  EXPECT_FALSE(rt::text(kMain, "编辑框_日期").empty());
  EXPECT_EQ(GetFocus(), h("编辑框_金额"));
}

TEST_F(NoticeTest, ClosingTheWindowReleasesTheBrowserObject) {
  browser_->AddRef();
  rt::close_window(kMain);
  test::pump();
  EXPECT_EQ(browser_->Release(), 0u) << "someone still holds the browser object";
}

}  // namespace
