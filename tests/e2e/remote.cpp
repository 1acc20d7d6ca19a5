/*
 * Finds the windows of another process, then reads and drives them by messages. Enumeration
 * collects the windows, and a name, a class or a caller's test picks one. Reads go through ask,
 * which gives up after a time limit; clicks, keys and characters are posted and return before the
 * program has acted, so a caller must wait for their effect. List cells also need memory inside
 * the other process, which cell gets from a RemoteBlock.
 */
#include "remote.h"

#include <commctrl.h>

namespace e2e {

namespace {

constexpr UINT kAnswerMs = 5000;  // a window that takes longer is taken as not answering

struct Search {
  DWORD pid;
  std::vector<HWND> found;
};

BOOL CALLBACK collect_top(HWND hwnd, LPARAM lp) {
  auto* s = reinterpret_cast<Search*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == s->pid && IsWindowVisible(hwnd)) s->found.push_back(hwnd);
  return TRUE;
}

BOOL CALLBACK collect_child(HWND hwnd, LPARAM lp) {
  reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
  return TRUE;
}

std::vector<HWND> children(HWND top) {
  std::vector<HWND> found;
  EnumChildWindows(top, collect_child, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Memory in another process, freed with the object.
class RemoteBlock {
 public:
  RemoteBlock(HANDLE process, size_t size)
      : process_(process), at_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
  ~RemoteBlock() {
    // MEM_RELEASE demands a size of 0 and frees the whole allocation. The process handle is
    // borrowed: it is not closed here and must stay open as long as the block lives.
    if (at_) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;
  char* at() const { return static_cast<char*>(at_); }
  bool write(size_t offset, const void* data, size_t size) const {
    return WriteProcessMemory(process_, at() + offset, data, size, nullptr);
  }
  bool read(size_t offset, void* data, size_t size) const {
    return ReadProcessMemory(process_, at() + offset, data, size, nullptr);
  }

 private:
  HANDLE process_;
  void* at_;
};

}  // namespace

LRESULT ask(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(hwnd, message, wp, lp, SMTO_ABORTIFHUNG, kAnswerMs, &result)) return 0;
  return static_cast<LRESULT>(result);
}

void set_text(HWND hwnd, const std::string& text) {
  ask(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string name_of(HWND hwnd) {
  // The property holds a global atom rather than a pointer, so this process can look up its text.
  // A window without the property gives atom 0 and so an empty name.
  const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropA(hwnd, "ostrel.name")));
  char name[256] = {};
  return atom && GlobalGetAtomNameA(atom, name, sizeof(name)) ? name : "";
}

std::string class_of(HWND hwnd) {
  char name[256] = {};
  GetClassNameA(hwnd, name, sizeof(name));
  return name;
}

std::string text_of(HWND hwnd) {
  const auto length = static_cast<size_t>(ask(hwnd, WM_GETTEXTLENGTH, 0, 0));
  std::string text(length + 1, '\0');
  const auto got =
      static_cast<size_t>(ask(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  // The buffer has one element more than the text for the terminating null, which this cuts off.
  // After a timeout `got` is 0 and the text is empty.
  text.resize(got < text.size() ? got : 0);
  return text;
}

std::vector<HWND> top_windows(DWORD pid) {
  Search s{pid, {}};
  EnumWindows(collect_top, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND top_window(DWORD pid, const char* name) {
  for (HWND hwnd : top_windows(pid))
    if (name_of(hwnd) == name) return hwnd;
  return nullptr;
}

HWND control(HWND top, const char* name) {
  // EnumChildWindows on a null parent would go through the top-level windows instead. The check
  // also lets a caller pass the result of top_window straight in.
  if (!top) return nullptr;
  for (HWND hwnd : children(top))  // parents come before their children: a combo before its edit
    if (name_of(hwnd) == name) return hwnd;
  return nullptr;
}

HWND dialog(DWORD pid, const std::function<bool(HWND)>& test) {
  for (HWND hwnd : top_windows(pid))
    if (class_of(hwnd) == "#32770" && test(hwnd)) return hwnd;
  return nullptr;
}

std::string dialog_texts(HWND box) {
  std::string texts;
  for (HWND hwnd : children(box))
    if (class_of(hwnd) == "Static") texts += text_of(hwnd) + "\n";
  return texts;
}

void click(HWND button) {
  PostMessageA(button, BM_CLICK, 0, 0);
}

void press_key(HWND target, int virtual_key) {
  const UINT scan = MapVirtualKeyA(static_cast<UINT>(virtual_key), MAPVK_VK_TO_VSC);
  // lParam holds the repeat count 1 and the scan code from bit 16; key-up also sets bits 30 and
  // 31. Enter, scan code 0x1C, gives 0x001C0001, then 0xC01C0001.
  PostMessageA(target, WM_KEYDOWN, static_cast<WPARAM>(virtual_key), 1 | (scan << 16));
  PostMessageA(target, WM_KEYUP, static_cast<WPARAM>(virtual_key), 1 | (scan << 16) | 0xC0000000u);
}

void type(HWND edit, const std::string& text) {
  PostMessageA(edit, EM_SETSEL, 0, -1);
  // `unsigned char` keeps bytes from 0x80 up from being sign-extended in WPARAM. The first
  // character replaces the selection, so an empty text leaves the old content selected but in
  // place.
  for (unsigned char c : text) PostMessageA(edit, WM_CHAR, c, 1);
}

int row_count(HWND list) {
  return static_cast<int>(ask(list, LVM_GETITEMCOUNT, 0, 0));
}

std::string cell(HANDLE process, HWND list, int row, int column) {
  constexpr size_t kText = 1024;
  // The block holds the LVITEMA, then 1024 bytes for the text. Unlike WM_GETTEXT, list view
  // messages are not carried across processes by the system, so both lParam and pszText must be
  // addresses in the program itself.
  RemoteBlock block(process, sizeof(LVITEMA) + kText);
  if (!block.at()) return "(no memory in the program)";
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = block.at() + sizeof(LVITEMA);
  item.cchTextMax = kText;
  if (!block.write(0, &item, sizeof(item))) return "(cannot write to the program)";
  const auto length =
      static_cast<size_t>(ask(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(block.at())));
  std::string text(kText, '\0');
  if (!block.read(sizeof(LVITEMA), text.data(), text.size())) return "(cannot read from the program)";
  text.resize(length < kText ? length : 0);
  return text;
}

std::vector<std::vector<std::string>> rows(HANDLE process, HWND list, int columns) {
  std::vector<std::vector<std::string>> all;
  const int count = row_count(list);
  // The count is read once, before the cells. A cell that fails puts its bracketed message into
  // the row and the reading goes on.
  for (int r = 0; r < count; ++r) {
    std::vector<std::string>& row = all.emplace_back();
    for (int c = 0; c < columns; ++c) row.push_back(cell(process, list, r, c));
  }
  return all;
}

}  // namespace e2e
