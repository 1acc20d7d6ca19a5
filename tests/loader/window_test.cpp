// The loader's hidden window, made by the loader's own form code inside this test program and found, as
// other processes find it, by its caption.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "loader/frmuMain.h"
#include "tests/loader/temp_folder.h"

namespace {

// Points this program's import of a user32 function elsewhere; gives back the previous target.
void* PatchImport(const char* function, void* target) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name;
       ++dll) {
    if (lstrcmpiA(reinterpret_cast<char*>(base + dll->Name), "user32.dll") != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection);
      void* previous = reinterpret_cast<void*>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(target);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
      return previous;
    }
  }
  return nullptr;
}

// Each hook release the form makes, passed on to the system.
struct Release {
  std::string call;
  HANDLE handle;
  BOOL released;
  bool operator==(const Release&) const = default;
};
std::vector<Release> releases;

using UnhookWindowsHookExFn = BOOL(WINAPI*)(HHOOK);
using UnhookWinEventFn = BOOL(WINAPI*)(HWINEVENTHOOK);
UnhookWindowsHookExFn systemUnhookWindowsHookEx;
UnhookWinEventFn systemUnhookWinEvent;

BOOL WINAPI RecordUnhookWindowsHookEx(HHOOK hook) {
  const BOOL released = systemUnhookWindowsHookEx(hook);
  releases.push_back({"UnhookWindowsHookEx", hook, released});
  return released;
}

BOOL WINAPI RecordUnhookWinEvent(HWINEVENTHOOK hook) {
  const BOOL released = systemUnhookWinEvent(hook);
  releases.push_back({"UnhookWinEvent", hook, released});
  return released;
}

LRESULT CALLBACK IgnoreCbt(int code, WPARAM wParam, LPARAM lParam) {
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
void CALLBACK IgnoreWinEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

bool QuitRequested() {
  MSG message;
  return PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

class LoaderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    QuitRequested();
    // Beside a loader in an empty folder there is no main program: nothing is started.
    Application.ExeName = folder_ / "loader.exe";
    Application.ShowMainForm = true;
    form_ = std::make_unique<TfrmMain>();
    quitAfterCreation_ = QuitRequested();
    window_ = FindWindowA(nullptr, "{88C4DE3E-552E-4064-BD44-5E7934622453}");
    ASSERT_NE(window_, nullptr);
    ASSERT_EQ(window_, form_->Handle());
  }
  void TearDown() override {
    form_.reset();
    QuitRequested();
  }
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
    return SendMessageA(window_, message, wParam, lParam);
  }

  TempFolder folder_{"ostrel loader window"};
  std::unique_ptr<TfrmMain> form_;
  bool quitAfterCreation_ = false;
  HWND window_ = nullptr;
};

TEST_F(LoaderWindow, CreationWithoutMainProgramHidesTheFormAndAsksToEnd) {
  EXPECT_TRUE(quitAfterCreation_);
  EXPECT_FALSE(Application.ShowMainForm);
  EXPECT_FALSE(IsWindowVisible(window_));
  EXPECT_EQ(GetWindowLongA(window_, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_CHILD), 0);
  EXPECT_NE(GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  RECT client;
  GetClientRect(window_, &client);
  EXPECT_EQ(client.right, 340);
  EXPECT_EQ(client.bottom, 234);
  EXPECT_EQ(folder_.Files().size(), 0u);
}

TEST_F(LoaderWindow, WatchesItsOwnProcessUntilToldAnother) {
  const DWORD self = GetCurrentProcessId();
  EXPECT_EQ(Send(WM_IS_WATCHED_PROCESS, self), 1);
  EXPECT_EQ(Send(WM_IS_WATCHED_PROCESS, self + 4), 0);

  struct Case {
    DWORD set, asked;
    LRESULT answer;
  };
  const Case cases[] = {
      {4242, 4242, 1},
      {4242, self, 0},
      {4242, 4243, 0},
      {0, 0, 1},
      {0x7FFFFFFF, 0x7FFFFFFF, 1},
      // An id read as negative is never the watched one, even when it was set.
      {0x80000004, 0x80000004, 0},
      {0xFFFFFFFF, 0xFFFFFFFF, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set << ", asked " << c.asked);
    EXPECT_EQ(Send(WM_SET_WATCHED_PROCESS, c.set), 0);
    EXPECT_EQ(Send(WM_IS_WATCHED_PROCESS, c.asked), c.answer);
  }
  EXPECT_FALSE(QuitRequested());
}

TEST_F(LoaderWindow, ReleasesTheStoredHookWithTheCallOfItsKind) {
  systemUnhookWindowsHookEx = reinterpret_cast<UnhookWindowsHookExFn>(
      PatchImport("UnhookWindowsHookEx", reinterpret_cast<void*>(&RecordUnhookWindowsHookEx)));
  systemUnhookWinEvent = reinterpret_cast<UnhookWinEventFn>(
      PatchImport("UnhookWinEvent", reinterpret_cast<void*>(&RecordUnhookWinEvent)));
  ASSERT_NE(systemUnhookWindowsHookEx, nullptr);
  ASSERT_NE(systemUnhookWinEvent, nullptr);
  releases.clear();

  // Nothing stored yet: a Windows hook of handle 0, which the system refuses.
  EXPECT_EQ(Send(WM_RELEASE_HOOK, 0), 0);
  EXPECT_EQ(releases, (std::vector<Release>{{"UnhookWindowsHookEx", nullptr, FALSE}}));

  struct Case {
    LPARAM kind;
    bool windowsHook;
  };
  const Case cases[] = {{1, true}, {0x101, true}, {0, false}, {2, false}, {0xFF, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "LParam " << c.kind);
    HANDLE hook =
        c.windowsHook
            ? static_cast<HANDLE>(SetWindowsHookExA(WH_CBT, IgnoreCbt, nullptr, GetCurrentThreadId()))
            : static_cast<HANDLE>(SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, IgnoreWinEvent,
                                                  GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT));
    ASSERT_NE(hook, nullptr);
    const std::string call = c.windowsHook ? "UnhookWindowsHookEx" : "UnhookWinEvent";
    releases.clear();
    EXPECT_EQ(Send(WM_STORE_HOOK, reinterpret_cast<WPARAM>(hook), c.kind), 0);
    EXPECT_EQ(Send(WM_RELEASE_HOOK, 0), 0);
    // A second release no longer names the hook that is gone.
    EXPECT_EQ(Send(WM_RELEASE_HOOK, 0), 0);
    EXPECT_EQ(releases, (std::vector<Release>{{call, hook, TRUE}, {call, nullptr, FALSE}}));
  }
  EXPECT_FALSE(QuitRequested());

  PatchImport("UnhookWindowsHookEx", reinterpret_cast<void*>(systemUnhookWindowsHookEx));
  PatchImport("UnhookWinEvent", reinterpret_cast<void*>(systemUnhookWinEvent));
}

TEST_F(LoaderWindow, EndsOnReleaseOnlyWhenTheLowByteSaysSo) {
  struct Case {
    WPARAM flag;
    bool ends;
  };
  const Case cases[] = {{0, false}, {1, true}, {257, true}, {256, false}, {2, true}, {0xFF00, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "WParam " << c.flag);
    EXPECT_EQ(Send(WM_RELEASE_HOOK, c.flag), 0);
    EXPECT_EQ(QuitRequested(), c.ends);
    EXPECT_NE(FindWindowA(nullptr, "{88C4DE3E-552E-4064-BD44-5E7934622453}"), nullptr);
  }
}

}  // namespace
