#include "maker/entry_list.h"

#include <windows.h>

#include <map>

#include "drawing/first/bitmap.h"
#include "drawing/first/image.h"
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

}  // namespace

base::Text entry_file_path() {
  return rt::program_dir() + kEntryFileName;
}

void load_entries(bool refresh) {
  base::Bytes bytes;
  rt::read_file(entry_file_path(), bytes);  // a missing file reads as empty: no entries
  parse_entries(base::textOf(bytes), state().billEntries);
  rebuild_entry_list(refresh);
}

bool save_entries() {
  const base::Text path = entry_file_path();
  if (rt::write_file(path, base::bytesOf(format_entries(state().billEntries)))) return true;
  rt::message_box("交易记录没有保存：无法写入 " + path, MB_OK | MB_ICONWARNING, "保存交易记录");
  return false;
}

void rebuild_entry_list(bool refresh) {
  const char* W = kMainWindow;
  rt::list_new_images(W, kList, kThumbnailSize, kThumbnailSize);
  rt::list_clear(W, kList);
  // Many rows share an avatar: each file is read and shrunk once per rebuild.
  std::map<base::Text, base::Bytes> thumbnails;
  const BillEntries& entries = state().billEntries;
  for (size_t i = 0; i < entries.size(); ++i) {
    const BillEntry& e = entries[i];
    auto found = thumbnails.find(e.avatar);
    if (found == thumbnails.end()) {
      base::Bytes picture;
      rt::read_file(e.avatar, picture);
      found =
          thumbnails.emplace(e.avatar, make_list_thumbnail(picture, kThumbnailSize, kThumbnailSize)).first;
    }
    // A missing or broken avatar adds a blank picture, so the image indexes stay those of the rows.
    rt::list_add_image(W, kList, found->second);
    const int row = rt::list_add_row(W, kList, e.avatar, static_cast<int>(i));
    rt::list_set_cell(W, kList, row, 1, e.date);
    rt::list_set_cell(W, kList, row, 2, e.content);
    rt::list_set_cell(W, kList, row, 3, e.amount);
  }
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
