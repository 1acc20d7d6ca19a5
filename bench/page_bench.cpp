// Cost of the bill page. Bare: composes the head and the content for 0, 11, 100 and 1000 entries and prints
// milliseconds per picture and the process's peak memory, then a list of a huge content and a huge amount,
// then finds the longest list whose content canvas can still be made. With --entries FILE --head HEAD.png
// --content CONTENT.png: composes the rows of an entry list file (relative to the program folder, as the
// program reads it) with the default status bar.
#include <windows.h>
// after windows.h, which it needs
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/pixels.h"
#include "base/text.h"
#include "bench/sample_entries.h"
#include "drawing/second/family.h"
#include "drawing/second/graphics.h"
#include "maker/entry_file.h"
#include "maker/page/page_composer.h"
#include "maker/page/page_layout.h"
#include "maker/page/page_files.h"
#include "maker/page/picture_strip.h"
#include "maker/page/status_fonts.h"

namespace {

// <chrono> cannot be built with the GBK execution character set; the performance counter serves.
int64_t now_ticks() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}
double ms_since(int64_t start) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return (now_ticks() - start) * 1000.0 / f.QuadPart;
}

struct Memory {
  double working_mb, pagefile_mb;
};
Memory peak_memory() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return {counters.PeakWorkingSetSize / 1048576.0, counters.PeakPagefileUsage / 1048576.0};
}

maker::BillEntries sample_entries(int n) {
  return bench::sample_entries(n, page::program_dir() + "\\Src\\FaceImg");
}

bool write_file(const std::string& path, const base::Bytes& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

void start(page::PageComposer& composer) {
  second::Startup();
  page::load_status_fonts();
  page::cut_battery_strips();
  composer.begin_head();
  composer.set_font_family("");
}

// The longest list whose content canvas can be made, by halving between one that can and one that cannot.
int64_t largest_content_list() {
  int64_t good = 0, bad = int64_t{1} << 24;
  while (bad - good > 1) {
    const int64_t mid = good + (bad - good) / 2;
    second::Gp2Graphics canvas;
    const bool made = canvas.CreateCanvas(page::metric(0), page::content_height(mid)) &&
                      canvas.GetCanvasBitmap() != nullptr;
    (made ? good : bad) = mid;
  }
  return good;
}

int bench_all() {
  page::PageComposer composer;
  start(composer);
  std::printf("%8s %10s %12s %10s %12s %14s %14s %12s\n", "entries", "head ms", "content ms", "height",
              "content KB", "peak work MB", "peak page MB", "canvas MB");
  for (int n : {0, 11, 100, 1000}) {
    const maker::BillEntries entries = sample_entries(n);
    int64_t t = now_ticks();
    const base::Bytes head = composer.make_head_picture(page::StatusSettings());
    const double head_ms = ms_since(t);
    int32_t height = 0;
    t = now_ticks();
    const base::Bytes content = composer.make_content_picture(entries, height);
    const double content_ms = ms_since(t);
    const Memory m = peak_memory();
    const double canvas_mb = page::metric(0) * 4.0 * (page::metric(21) + page::content_height(n)) / 1048576.0;
    std::printf("%8d %10.1f %12.1f %10d %12.1f %14.1f %14.1f %12.1f%s\n", n, head_ms, content_ms, height,
                content.size() / 1024.0, m.working_mb, m.pagefile_mb, canvas_mb,
                head.empty() || content.empty() ? "  (no picture)" : "");
    std::fflush(stdout);
  }
  // What the preview does: the screen's rows at a scroll position, drawn from the start (a refresh), after an
  // arrow (one new row) and after a click in the track (a new screen), and the window averaged down to the
  // preview's size.
  std::printf("%8s %12s %10s %10s %12s %14s\n", "entries", "refresh ms", "arrow ms", "track ms", "shrink ms",
              "peak work MB");
  for (int n : {0, 11, 100, 1000, 5000}) {
    const maker::BillEntries entries = sample_entries(n);
    const int32_t below = page::metric(1) - page::metric(21);
    composer.begin_rows();
    int64_t t = now_ticks();
    base::Pixels window = composer.content_window(entries, 0, below);
    const double refresh_ms = ms_since(t);
    double arrow_ms = 0;
    for (int i = 1; i <= 10; ++i) {
      t = now_ticks();
      window = composer.content_window(entries, i * page::kRowHeight, below);
      arrow_ms += ms_since(t) / 10;
    }
    t = now_ticks();
    window = composer.content_window(entries, 10 * page::kRowHeight + below, below);
    const double track_ms = ms_since(t);
    std::vector<uint8_t> preview(310 * 456 * 4);
    t = now_ticks();
    base::shrink_pixels({reinterpret_cast<const uint8_t*>(window.argb.data()), window.width * 4, window.width,
                         window.height},
                        310, 456, preview.data(), 310 * 4);
    const double shrink_ms = ms_since(t);
    std::printf("%8d %12.1f %10.1f %10.1f %12.1f %14.1f\n", n, refresh_ms, arrow_ms, track_ms, shrink_ms,
                peak_memory().working_mb);
    std::fflush(stdout);
  }
  // One entry whose content is 512 Ki characters, one whose amount is 10 MiB: the page shows a line of each.
  {
    maker::BillEntries huge = sample_entries(2);
    huge[0].content.clear();
    for (int i = 0; i < 512 * 1024 / 8; ++i) huge[0].content += "李明-转账收款W";
    huge[1].amount = "+" + std::string(10 * 1024 * 1024 - 1, '8');
    int32_t height = 0;
    const int64_t t = now_ticks();
    const base::Bytes png = composer.make_content_picture(huge, height);
    std::printf("content of 512 Ki characters and an amount of 10 MiB: %.1f ms, %.1f KB%s\n", ms_since(t),
                png.size() / 1024.0, png.empty() ? "  (no picture)" : "");
    std::fflush(stdout);
  }
  const int64_t largest = largest_content_list();
  std::printf("largest list whose content canvas can be made: %lld entries (%d pixels high)\n",
              static_cast<long long>(largest), page::content_height(largest));
  // At the limit the canvas is made: the rows are drawn and encoded. One more and there is no picture.
  for (const int64_t n : {largest, largest + 1}) {
    int32_t height = -1;
    const int64_t t = now_ticks();
    const base::Bytes png = composer.make_content_picture(sample_entries(static_cast<int>(n)), height);
    const Memory m = peak_memory();
    std::printf("%lld entries: %.0f ms, %.1f KB, height %d, peak work %.1f MB%s\n", static_cast<long long>(n),
                ms_since(t), png.size() / 1024.0, height, m.working_mb, png.empty() ? "  (no picture)" : "");
  }
  return 0;
}

int compose_file(const char* entries_file, const char* head_file, const char* content_file) {
  page::PageComposer composer;
  start(composer);
  std::string path = entries_file;
  const bool absolute = path.size() > 1 && (path[1] == ':' || path[0] == '\\' || path[0] == '/');
  if (!absolute) path = page::program_dir() + "\\" + path;
  maker::BillEntries entries;
  maker::parse_entries(base::textOf(page::read_file_bytes(path)), entries);
  int32_t height = 0;
  const base::Bytes head = composer.make_head_picture(page::StatusSettings());
  const base::Bytes content = composer.make_content_picture(entries, height);
  std::printf("%zu entries: head %zu bytes, content %zu bytes, %d pixels high\n", entries.size(), head.size(),
              content.size(), height);
  return write_file(head_file, head) && write_file(content_file, content) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char *entries = nullptr, *head = nullptr, *content = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--entries")) entries = argv[i + 1];
    if (!std::strcmp(argv[i], "--head")) head = argv[i + 1];
    if (!std::strcmp(argv[i], "--content")) content = argv[i + 1];
  }
  if (entries || head || content) {
    if (!entries || !head || !content) {
      std::fprintf(stderr, "usage: page_bench [--entries FILE --head HEAD.png --content CONTENT.png]\n");
      return 2;
    }
    return compose_file(entries, head, content);
  }
  return bench_all();
}
