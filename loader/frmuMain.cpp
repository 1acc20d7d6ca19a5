#include "loader/frmuMain.h"

#include <string>

#include "loader/common.h"

#ifndef OSTREL_HOME_URL
#error "OSTREL_HOME_URL: the page the loader opens is a build setting"
#endif

TApplication Application;
TfrmMain* frmMain = nullptr;

namespace {

constexpr char kMainProgramName[] = "Ostrel";
constexpr char kMainProgramExt[] = ".dat";
constexpr int kFormWidth = 340;
constexpr int kFormHeight = 234;
constexpr char kFormClass[] = "TfrmMain";

// What the child start needs, kept for the program's life.
STARTUPINFOA StartupInfo;
PROCESS_INFORMATION ProcessInfo;
static_assert(sizeof(STARTUPINFOA) == 68, "the start-up record is 68 bytes on 32-bit Windows");

// The folder of a path, without a trailing backslash except for a drive's root ("C:\").
std::string ExtractFileDir(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return std::string();
  std::string dir = path.substr(0, slash);
  if (dir.size() == 2 && dir[1] == ':') dir += '\\';
  return dir;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) return dir + name;
  return dir + "\\" + name;
}

// A folder of that name is no program.
bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void CloseIfOpen(HANDLE& handle) {
  if (handle) CloseHandle(handle);
  handle = nullptr;
}

}  // namespace

void TApplication::Initialize() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size() || path.size() >= 32768) {
      path.resize(length < path.size() ? length : 0);
      break;
    }
    path.resize(path.size() * 2);
  }
  ExeName = path;
}

void TApplication::CreateForm(TfrmMain*& form) {
  form = new TfrmMain();
  if (!MainForm) MainForm = form;
}

void TApplication::Terminate() {
  PostQuitMessage(0);
}

int TApplication::Run() {
  if (ShowMainForm && MainForm) ShowWindow(MainForm->Handle(), SW_SHOWNORMAL);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  delete MainForm;
  MainForm = nullptr;
  return 0;
}

const TfrmMain::MessageEntry TfrmMain::kMessageTable[] = {
    {WM_RELEASE_HOOK, &TfrmMain::MsgReleaseHook},
    {WM_STORE_HOOK, &TfrmMain::MsgStoreHook},
    {WM_IS_WATCHED_PROCESS, &TfrmMain::MsgIsWatchedProcess},
    {WM_SET_WATCHED_PROCESS, &TfrmMain::MsgSetWatchedProcess},
};

TfrmMain::TfrmMain() {
  FormCreate();
  CreateHandle();
}

TfrmMain::~TfrmMain() {
  if (FHandle) DestroyWindow(FHandle);
}

void TfrmMain::FormCreate() {
  FWatchedPid = GetCurrentProcessId();
  FCaption = kLoaderCaption;
  Application.ShowMainForm = false;

  const std::string dir = ExtractFileDir(Application.ExeName);
  const std::string file = JoinPath(dir, std::string(kMainProgramName) + kMainProgramExt);
  if (!FileExists(file)) {
    Application.Terminate();
    return;
  }

  ShellOpen(OSTREL_HOME_URL);

  ZeroMemory(&StartupInfo, sizeof StartupInfo);
  StartupInfo.cb = sizeof StartupInfo;
  // Quoted, so a folder with blanks is one item; the main program gets no arguments.
  std::string commandLine = "\"" + file + "\"";
  CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                 dir.c_str(), &StartupInfo, &ProcessInfo);
  // The loader never waits for the child.
  CloseIfOpen(ProcessInfo.hThread);
  CloseIfOpen(ProcessInfo.hProcess);

  Application.Terminate();
}

void TfrmMain::CreateHandle() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  static const ATOM windowClass = [instance] {
    WNDCLASSA info{};
    info.lpfnWndProc = WindowProc;
    info.hInstance = instance;
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    info.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    info.lpszClassName = kFormClass;
    return RegisterClassA(&info);
  }();
  if (!windowClass) return;
  // No border, so the window is all client area; centred on the screen, above other windows, never shown.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - kFormWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - kFormHeight) / 2;
  CreateWindowExA(WS_EX_TOPMOST, kFormClass, FCaption.c_str(), WS_POPUP, left, top, kFormWidth, kFormHeight,
                  nullptr, nullptr, instance, this);
}

LRESULT CALLBACK TfrmMain::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TfrmMain*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    form->FHandle = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TfrmMain*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form) {
    for (const MessageEntry& entry : kMessageTable) {
      if (entry.message == message) return (form->*entry.handler)(wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      form->FHandle = nullptr;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT TfrmMain::MsgReleaseHook(WPARAM wParam, LPARAM) {
  if (FHookIsWinEvent) {
    UnhookWinEvent(static_cast<HWINEVENTHOOK>(FHookHandle));
  } else {
    UnhookWindowsHookEx(static_cast<HHOOK>(FHookHandle));
  }
  // Released once: a later release must not hit a handle the system has since given to another hook.
  FHookHandle = nullptr;
  if (LOBYTE(wParam) != 0) Application.Terminate();
  return 0;
}

LRESULT TfrmMain::MsgStoreHook(WPARAM wParam, LPARAM lParam) {
  FHookHandle = reinterpret_cast<HANDLE>(wParam);
  FHookIsWinEvent = LOBYTE(lParam) != 1;
  return 0;
}

LRESULT TfrmMain::MsgIsWatchedProcess(WPARAM wParam, LPARAM) {
  const auto pid = static_cast<int32_t>(wParam);
  return pid >= 0 && static_cast<DWORD>(pid) == FWatchedPid ? 1 : 0;
}

LRESULT TfrmMain::MsgSetWatchedProcess(WPARAM wParam, LPARAM) {
  FWatchedPid = static_cast<DWORD>(wParam);
  return 0;
}
