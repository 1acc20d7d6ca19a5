// The real program timed from outside, as a user meets it: for lists of several lengths, how long from a
// click until the window answers again (刷新预览, a scroll-bar arrow, a click in the track, the wheel, 插入,
// 保存 until its dialog opens, 复制截图 until its message), and the program's peak memory. Each run is a
// program of its own in a scratch folder, started with the list in its entry file. Each step follows a
// second's pause. Usage: program_bench [--shots] [--avatar FILE] [N ...] (default 0 11 100 1000 2000).
#include <windows.h>
// after windows.h, which they need
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/files.h"
#include "bench/sample_entries.h"
#include "e2e/pictures.h"
#include "e2e/remote.h"
#include "e2e/session.h"
#include "maker/entry_file.h"

namespace {

using namespace e2e;

constexpr DWORD kPauseMs = 1000;
bool shots = false;  // --shots: the main window after each step, in the build folder's shots
std::string avatar;  // --avatar FILE: every row shows this picture

double now_ms() {
  LARGE_INTEGER t, f;
  QueryPerformanceCounter(&t);
  QueryPerformanceFrequency(&f);
  return t.QuadPart * 1000.0 / f.QuadPart;
}

// Until the program has handled everything sent before and painted what it must.
void settle(HWND main) {
  ask(main, WM_NULL);
  RedrawWindow(main, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  ask(main, WM_NULL);
}

// Milliseconds from sending the message until the window answers and has painted; after a pause, as a user
// leaves between two clicks.
double timed(HWND main, HWND target, UINT message, WPARAM wp, LPARAM lp) {
  Sleep(kPauseMs);
  const double start = now_ms();
  DWORD_PTR result = 0;
  SendMessageTimeoutA(target, message, wp, lp, SMTO_NORMAL, 600000, &result);
  settle(main);
  return now_ms() - start;
}

HWND wait_dialog(DWORD pid, const char* title_or_text) {
  return wait_for(
      [&] {
        return dialog(pid, [&](HWND d) {
          return text_of(d) == title_or_text || dialog_texts(d).find(title_or_text) != std::string::npos;
        });
      },
      600000);
}

void close_dialog(HWND box, int button) {
  PostMessageA(GetDlgItem(box, button), BM_CLICK, 0, 0);
  wait_for([&] { return !IsWindow(box); });
}

// Milliseconds from a click on `button` until a dialog that shows `title_or_text` opens (-1: none opened),
// which is then closed with `answer`; after a pause.
double until_dialog(DWORD pid, HWND button, const char* title_or_text, int answer) {
  Sleep(kPauseMs);
  const double start = now_ms();
  click(button);
  const HWND box = wait_dialog(pid, title_or_text);
  if (!box) return -1;
  const double ms = now_ms() - start;
  close_dialog(box, answer);
  return ms;
}

struct Figures {
  double start = -1, refresh = -1, line = -1, page = -1, wheel = -1, insert = -1, save = -1, copy = -1,
         peak_mb = -1;
};

bool run(int n, Figures& f) {
  Session session;
  if (!session.ready()) return false;
  maker::BillEntries entries = bench::sample_entries(n, session.path("Src\\FaceImg"));
  if (!avatar.empty())
    for (maker::BillEntry& e : entries) e.avatar = avatar;
  const base::Text list = maker::format_entries(entries);
  if (!base::write_file(session.path("log_bill_android.txt"), base::bytesOf(list))) return false;
  std::string error;
  if (!session.start(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const DWORD pid = session.pid();
  const HWND start = wait_for([&] { return control(top_window(pid, "StyleChooserWindow"), "按钮1"); });
  if (!start) return false;
  double t = now_ms();
  click(start);
  const HWND main = wait_for([&] { return top_window(pid, "MainWindow"); }, 600000);
  if (!main) return false;
  settle(main);
  f.start = now_ms() - t;
  const HWND refresh = control(main, "按钮_生成"), bar = control(main, "纵向滚动条1");
  const HWND content = control(main, "图片框_内容");
  f.refresh = timed(main, refresh, BM_CLICK, 0, 0);
  f.line = timed(main, main, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
  f.page = timed(main, main, WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(bar));
  RECT r{};
  GetWindowRect(content, &r);
  f.wheel = timed(main, content, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                  MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  // An entry typed in and inserted at the top: the list and the preview are made again.
  set_text(control(main, "编辑框_日期"), "12-31");
  set_text(control(main, "编辑框_内容"), "新的一条");
  set_text(control(main, "编辑框_金额"), "+1");
  f.insert = timed(main, control(main, "按钮6"), BM_CLICK, 0, 0);
  if (shots) {
    save_shot(main, "bench_" + std::to_string(n) + "_scrolled");
    timed(main, main, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(bar));
    save_shot(main, "bench_" + std::to_string(n) + "_end");
  }

  f.save = until_dialog(pid, control(main, "按钮_生成2"), "保存超高清截图", IDCANCEL);
  f.copy = until_dialog(pid, control(main, "按钮_生成1"), "复制成功", IDOK);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(session.process(), &counters, sizeof counters))
    f.peak_mb = counters.PeakPagefileUsage / 1048576.0;
  session.end();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> lengths;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--shots")
      shots = true;
    else if (std::string(argv[i]) == "--avatar" && i + 1 < argc)
      avatar = argv[++i];
    else
      lengths.push_back(std::atoi(argv[i]));
  }
  if (shots) start_gdiplus();
  if (lengths.empty()) lengths = {0, 11, 100, 1000, 2000};
  std::printf("%7s %9s %10s %8s %8s %8s %9s %9s %9s %10s\n", "entries", "start ms", "refresh ms", "line ms",
              "page ms", "wheel ms", "insert ms", "save ms", "copy ms", "peak MB");
  for (int n : lengths) {
    Figures f;
    const bool ran = run(n, f);
    std::printf("%7d %9.0f %10.0f %8.1f %8.1f %8.1f %9.0f %9.0f %9.0f %10.1f%s\n", n, f.start, f.refresh,
                f.line, f.page, f.wheel, f.insert, f.save, f.copy, f.peak_mb,
                ran ? "" : "  (did not run through)");
    std::fflush(stdout);
  }
  return 0;
}
