// The start program's hidden form: it starts the main program beside the loader and answers four private
// messages, sent by other processes that find it by its caption.
#pragma once

#include <windows.h>

#include <string>

inline constexpr char kLoaderCaption[] = "{88C4DE3E-552E-4064-BD44-5E7934622453}";

// WParam low byte non-zero: also end the loader.
inline constexpr UINT WM_RELEASE_HOOK = WM_USER + 1234;
// WParam: hook handle; LParam low byte 1: a Windows hook, else an accessibility event hook.
inline constexpr UINT WM_STORE_HOOK = WM_USER + 1235;
// WParam: a process id; answers 1 when it is the watched one.
inline constexpr UINT WM_IS_WATCHED_PROCESS = WM_USER + 1236;
// WParam: the process id to watch.
inline constexpr UINT WM_SET_WATCHED_PROCESS = WM_USER + 1237;

class TfrmMain;

// The little of an application object the loader needs: its own file, its main form, the loop and the end.
class TApplication {
 public:
  std::string ExeName;  // full path of the running program
  bool ShowMainForm = true;
  TfrmMain* MainForm = nullptr;

  void Initialize();
  // The first form created becomes the main form.
  void CreateForm(TfrmMain*& form);
  // Asks the loop to end, through the message queue.
  void Terminate();
  // Runs the message loop until the quit request, then destroys the main form; the exit code.
  int Run();
};

extern TApplication Application;

class TfrmMain {
 public:
  // Runs the creation handler, then makes the window, which therefore bears the caption it set.
  TfrmMain();
  ~TfrmMain();
  TfrmMain(const TfrmMain&) = delete;
  TfrmMain& operator=(const TfrmMain&) = delete;

  HWND Handle() const { return FHandle; }
  const std::string& Caption() const { return FCaption; }

 private:
  struct MessageEntry {
    UINT message;
    LRESULT (TfrmMain::*handler)(WPARAM wParam, LPARAM lParam);
  };
  static const MessageEntry kMessageTable[];

  void FormCreate();
  void CreateHandle();
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  LRESULT MsgReleaseHook(WPARAM wParam, LPARAM lParam);
  LRESULT MsgStoreHook(WPARAM wParam, LPARAM lParam);
  LRESULT MsgIsWatchedProcess(WPARAM wParam, LPARAM lParam);
  LRESULT MsgSetWatchedProcess(WPARAM wParam, LPARAM lParam);

  HWND FHandle = nullptr;
  std::string FCaption = "frmMain";
  HANDLE FHookHandle = nullptr;
  bool FHookIsWinEvent = false;
  DWORD FWatchedPid = 0;
};

extern TfrmMain* frmMain;
