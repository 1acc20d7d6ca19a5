#include "maker/entry_list.h"

#include <windows.h>

#include <iterator>
#include <map>
#include <new>

#include "drawing/first/bitmap.h"
#include "drawing/first/image.h"
#include "maker/copy_beside.h"
#include "maker/entry_file.h"
#include "maker/preview.h"
#include "maker/program.h"
#include "maker/settings.h"
#include "runtime/data.h"
#include "runtime/list_control.h"
#include "runtime/window.h"

namespace maker {

namespace {

constexpr const char* kList = "超级列表框1";
constexpr int kThumbnailSize = 32;
constexpr const char* kJpegFormat = "{B96B3CAE-0728-11D3-9D7B-0000F81EF32E}";

// What the start found in the entry file. A file that was not read whole is never written over in this run;
// one with lines that are no entries is copied aside, as it was, before it is first replaced.
struct EntryFileFound {
  bool keep = false;
  size_t unreadLines = 0;
  base::Bytes asItWas;  // while unreadLines > 0
};
EntryFileFound found;

void tell(const base::Text& text, const char* title) {
  rt::message_box(text, MB_OK | MB_ICONWARNING, title);
}

void refuse_at_start(const base::Text& why) {
  found = {};
  found.keep = true;
  tell(why + entry_file_path() + "\n列表从空开始，关闭时不会写入这个文件。", "读取交易记录");
}

// Where the list goes when the entry file cannot take it.
CopyBeside listCopy("new");

// Adds to `problem` where the list of this run was put instead, or why it could not be.
bool keep_list_beside(base::Text& problem) {
  base::Text said;
  listCopy.write(entry_file_path(), base::bytesOf(format_entries(state().billEntries)), said);
  problem += "\n这次的列表" + said;
  return false;
}

// A file not read at start takes the list only once nothing in it can be lost: it is gone or empty.
// Otherwise `why` holds what keeps it, if anything more than its records.
bool may_replace_unread(const base::Text& path, base::Text& why) {
  base::Bytes none;
  switch (rt::read_file_found(path, none, 0)) {
    case rt::Found::Missing:
    case rt::Found::Read:
      return true;
    case rt::Found::TooLarge:  // it holds something
      return false;
    case rt::Found::Unreadable:
      why = "（" + base::file_problem(path) + "）";
      return false;
  }
  return false;
}

// Said at start, while the list shows fewer rows than the file has lines: the copy is written at close, under
// the name free then.
void tell_unread_lines(size_t lines) {
  const base::Text copy = base::free_name_beside(entry_file_path(), "kept", 999);
  tell(entry_file_path() + " 中有 " + base::toText(static_cast<int64_t>(lines)) +
           " 行读不成记录，列表中没有它们。" +
           (copy.empty() ? base::Text("\n它旁边的副本文件名都已占用，原来的文件无法另存。")
                         : "\n关闭时写入新的列表之前，原来的文件会另存为：\n" + copy),
       "读取交易记录");
}

}  // namespace

base::Text entry_file_path() {
  return rt::program_dir() + kEntryFileName;
}

void load_entries(bool refresh) {
  found = {};
  base::Bytes bytes;
  switch (rt::read_file_found(entry_file_path(), bytes, kLargestEntryFile)) {
    case rt::Found::Read:
    case rt::Found::Missing:  // no entries yet
      break;
    case rt::Found::TooLarge:
      refuse_at_start("交易记录文件太大（超过 " +
                      base::toText(static_cast<int64_t>(kLargestEntryFile >> 20)) + " MB），没有读入：");
      break;
    case rt::Found::Unreadable:
      refuse_at_start("交易记录文件无法读取（" + base::file_problem(entry_file_path()) + "）：");
      break;
  }
  try {
    BillEntries read;
    const size_t unread = parse_entries(base::textOf(bytes), read);
    BillEntries& entries = state().billEntries;
    entries.insert(entries.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    if (unread > 0) {
      found.unreadLines = unread;
      found.asItWas = std::move(bytes);
      tell_unread_lines(unread);
    }
  } catch (const std::bad_alloc&) {
    state().billEntries.clear();
    refuse_at_start("交易记录文件太大，内存不足，没有读入：");
  }
  rebuild_entry_list(refresh);
}

bool save_entries(base::Text& problem) {
  const base::Text path = entry_file_path();
  if (found.keep) {
    if (state().billEntries.empty()) return true;  // nothing of this run to keep; the file stays as it was
    base::Text why;
    if (!may_replace_unread(path, why)) {
      problem = "交易记录没有保存：启动时没有读入 " + path + why + "，写入会盖掉其中的记录。";
      return keep_list_beside(problem);
    }
  }
  if (found.unreadLines > 0) {
    const base::Text lines = base::toText(static_cast<int64_t>(found.unreadLines));
    const base::Text copy = base::free_name_beside(path, "kept", 999);
    if (copy.empty() || !rt::write_new_file(copy, found.asItWas)) {
      const DWORD error = GetLastError();
      const base::Text why = copy.empty() ? "：" + base::name_beside(path, "kept", 1) + " 到 " +
                                                base::name_beside(path, "kept", 999) + " 这些名字都已被占用。"
                                          : " " + copy + "（" + base::file_problem(copy, error) + "）。";
      problem = "交易记录没有保存：" + path + " 中有 " + lines + " 行读不成记录，它的副本无法写入" + why;
      return keep_list_beside(problem);
    }
    found.unreadLines = 0;
    found.asItWas.clear();
    rt::message_box(
        path + " 中有 " + lines + " 行读不成记录。写入新的列表之前，原来的文件已另存为：\n" + copy,
        MB_OK | MB_ICONINFORMATION, "保存交易记录");
  }
  if (rt::write_file(path, base::bytesOf(format_entries(state().billEntries)))) {
    found.keep = false;  // the file holds this run's list now
    return true;
  }
  const DWORD error = GetLastError();
  problem = "交易记录没有保存：无法写入 " + path + "（" + base::file_problem(path, error) + "）。";
  return keep_list_beside(problem);
}

bool save_entries() {
  base::Text problem;
  if (save_entries(problem)) return true;
  tell(problem, "保存交易记录");
  return false;
}

void rebuild_entry_list(bool refresh) {
  const char* W = kMainWindow;
  rt::list_hold_redraw(W, kList, true);
  rt::list_new_images(W, kList, kThumbnailSize, kThumbnailSize);
  rt::list_clear(W, kList);
  // Many rows share an avatar: each file is read, shrunk and added to the image list once per rebuild, and
  // its rows show that one picture. A long list then costs its rows, not as many pictures.
  std::map<base::Text, int> images;
  const BillEntries& entries = state().billEntries;
  for (size_t i = 0; i < entries.size(); ++i) {
    const BillEntry& e = entries[i];
    auto found = images.find(e.avatar);
    if (found == images.end()) {
      base::Bytes picture;
      rt::read_file(e.avatar, picture);
      // A missing or broken avatar gets a blank picture.
      const int image =
          rt::list_add_image(W, kList, make_list_thumbnail(picture, kThumbnailSize, kThumbnailSize));
      found = images.emplace(e.avatar, image).first;
    }
    const int row = rt::list_add_row(W, kList, e.avatar, found->second);
    rt::list_set_cell(W, kList, row, 1, e.date);
    rt::list_set_cell(W, kList, row, 2, e.content);
    rt::list_set_cell(W, kList, row, 3, e.amount);
  }
  rt::list_hold_redraw(W, kList, false);
  if (refresh) refresh_preview();
}

base::Bytes make_list_thumbnail(const base::Bytes& picture, int w, int h) {
  first::GpImage image;
  if (!image.CreateFromBytes(picture, false)) return {};
  first::GpImage thumbnail;
  if (!image.GetThumbnailImage(w, h, &thumbnail)) return {};
  const HBITMAP handle = thumbnail.GetHBITMAP();
  first::GpBitmap bitmap;
  const bool made = handle && bitmap.CreateFromHBITMAP(handle);
  if (handle) DeleteObject(handle);  // the bitmap holds its own copy of the pixels
  if (!made) return {};
  return bitmap.SaveToBytes(kJpegFormat);
}

uint32_t argb_from_colorref(uint32_t colour, uint8_t alpha, bool use_alpha) {
  const uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  return (static_cast<uint32_t>(use_alpha ? alpha : 0xFF) << 24) | (red << 16) | (green << 8) | blue;
}

}  // namespace maker
