#include "maker/entry_editing.h"

#include <windows.h>

#include <utility>

#include "base/clock.h"
#include "maker/avatar_crop.h"
#include "maker/entry_file.h"
#include "maker/entry_list.h"
#include "maker/handlers.h"
#include "maker/program.h"
#include "maker/windows/crop_window.h"
#include "runtime/data.h"
#include "runtime/window.h"

namespace maker {

namespace {

constexpr const char* kMain = "MainWindow";
constexpr const char* kList = "超级列表框1";
constexpr const char* kAvatar = "图片框_头像";
constexpr const char* kDate = "编辑框_日期";
constexpr const char* kContent = "编辑框_内容";
constexpr const char* kAmount = "编辑框_金额";

base::Text cannot_store(const char* what) {
  return base::Text(what) + "不能包含“|x|”或换行。";
}

// The row the list's menu acts on; -1 when none is selected.
int selected_row() {
  const int row = rt::selected(kMain, kList);
  return row >= 0 && row < static_cast<int>(state().billEntries.size()) ? row : -1;
}

// Whether the row's line reads back as the same four fields with this content ("a|x" would not).
bool storable_content(int row, const base::Text& content) {
  BillEntry changed = state().billEntries[row];
  changed.content = content;
  return unstorable_field(changed) < 0;
}

}  // namespace

base::Text unstorable_field_message(const BillEntry& entry) {
  static constexpr const char* kFieldNames[] = {"头像路径", "日期", "内容", "金额"};
  const int field = unstorable_field(entry);
  return field < 0 ? base::Text() : cannot_store(kFieldNames[field]);
}

bool insert_entry() {
  BillEntry entry{rt::tag(kMain, kAvatar),
                  rt::text(kMain, kDate),
                  rt::text(kMain, kContent),
                  rt::text(kMain, kAmount),
                  {}};
  const bool complete =
      !entry.amount.empty() && !entry.avatar.empty() && !entry.date.empty() && !entry.content.empty();
  if (complete) {
    // The entry file could not hold it: the user fixes the text in the boxes, so they stay as typed.
    const base::Text refusal = unstorable_field_message(entry);
    if (!refusal.empty()) {
      rt::message_box(refusal, MB_OK | MB_ICONWARNING, "插入记录");
      return false;
    }
    state().billEntries.insert(state().billEntries.begin(), std::move(entry));
    rebuild_entry_list(true);
  }
  for (const char* edit : {kDate, kContent, kAmount}) rt::set_text(kMain, edit, "");
  return complete;
}

void modify_entry() {
  const int row = selected_row();
  if (row < 0) return;
  base::Text content = state().billEntries[row].content;
  for (;;) {
    if (!rt::input_box("请输入修改后的内容：", "修改", content, content)) return;
    if (storable_content(row, content)) break;
    // Asked again with the text as typed.
    rt::message_box(cannot_store("内容"), MB_OK | MB_ICONWARNING, "修改");
  }
  state().billEntries[row].content = content;
  rebuild_entry_list(true);
}

void delete_entry(int row) {
  BillEntries& entries = state().billEntries;
  if (row < 0 || row >= static_cast<int>(entries.size())) return;
  entries.erase(entries.begin() + row);
  rebuild_entry_list(true);
}

void delete_all_entries() {
  if (rt::message_box("确认删除？", MB_OKCANCEL, "全部删除") != IDOK - 1) return;
  state().billEntries.clear();
  rebuild_entry_list(true);
}

void move_entry(int row, MoveDirection direction) {
  BillEntries& entries = state().billEntries;
  const int count = static_cast<int>(entries.size());
  if (row < 0 || row >= count) return;
  const int other = direction == MoveDirection::Up ? row - 1 : row + 1;
  if (other < 0 || other >= count) return;
  std::swap(entries[row], entries[other]);
  rebuild_entry_list(true);
}

void crop_avatar() {
  start_crop(rt::picture(kMain, kAvatar));
  rt::load_window(CropWindow, rt::find_window(kMain), true);
  state().croppedAvatar = state().cropResult;
  const base::Bytes& square = state().croppedAvatar;
  if (square.empty()) return;
  const base::Text folder = rt::program_dir() + "\\Src\\FaceImg";
  CreateDirectoryA((rt::program_dir() + "\\Src").c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  const int64_t number = static_cast<int64_t>(base::tickCount()) + base::randomInt(0, 10000);
  const base::Text path = folder + "\\" + base::toText(number) + ".png";
  // An avatar whose file is not there would give rows without a picture: keep the old one and say so.
  if (!rt::write_file(path, square)) {
    const DWORD error = GetLastError();
    rt::message_box("头像图片无法保存到" + path + "（" + base::file_problem(path, error) + "）。",
                    MB_OK | MB_ICONWARNING, "截取图片");
    return;
  }
  rt::set_picture(kMain, kAvatar, square);
  rt::set_tag(kMain, kAvatar, path);
}

void on_content_key(rt::Event& e) {
  if (e.key == VK_RETURN) rt::focus(kMain, kAmount);
}

void on_amount_key(rt::Event& e) {
  if (e.key == VK_RETURN) insert_entry();
}

void on_insert_clicked(rt::Event&) {
  insert_entry();
}

void on_entry_list_right_click(rt::Event&) {
  rt::popup_menu(kMain, "交易记录_右键");
}

void on_modify_entry(rt::Event&) {
  modify_entry();
}
void on_delete_entry(rt::Event&) {
  delete_entry(selected_row());
}
void on_delete_all_entries(rt::Event&) {
  delete_all_entries();
}
void on_move_entry_up(rt::Event&) {
  move_entry(selected_row(), MoveDirection::Up);
}
void on_move_entry_down(rt::Event&) {
  move_entry(selected_row(), MoveDirection::Down);
}
void on_crop_avatar(rt::Event&) {
  crop_avatar();
}

}  // namespace maker
