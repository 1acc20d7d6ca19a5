#include "runtime/list_control.h"

#include <algorithm>

#include "runtime/internal.h"

namespace rt {

namespace {

Control* listOf(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c && c->hwnd && c->def.kind == Kind::ListControl ? c : nullptr;
}

bool rowIn(Control* c, int row) {
  return row >= 0 && row < ListView_GetItemCount(c->hwnd);
}

void giveImages(Control* c, HIMAGELIST images) {
  ListView_SetImageList(c->hwnd, images, LVSIL_SMALL);
  ListView_SetImageList(c->hwnd, images, LVSIL_NORMAL);
  if (c->images) ImageList_Destroy(c->images);  // the list shares, so it is ours to free
  c->images = images;
}

}  // namespace

void setupListControl(Control* c) {
  ListView_SetExtendedListViewStyle(c->hwnd, LVS_EX_FULLROWSELECT);
  int i = 0;
  for (const Column& column : c->def.columns) {
    LVCOLUMNA col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    col.pszText = const_cast<char*>(column.caption ? column.caption : "");
    col.cx = column.width;
    col.iSubItem = i;
    SendMessageA(c->hwnd, LVM_INSERTCOLUMNA, i++, reinterpret_cast<LPARAM>(&col));
  }
  giveImages(c, ImageList_Create(32, 32, ILC_COLOR32, 0, 16));
}

int list_insert_row(const char* window, const char* control, int row, const Text& title, int image) {
  Control* c = listOf(window, control);
  if (!c) return -1;
  const int count = ListView_GetItemCount(c->hwnd);
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = row < 0 || row > count ? count : row;
  item.pszText = const_cast<char*>(title.c_str());
  item.iImage = image < 0 ? I_IMAGENONE : image;
  return static_cast<int>(SendMessageA(c->hwnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

bool list_delete_row(const char* window, const char* control, int row) {
  Control* c = listOf(window, control);
  return c && rowIn(c, row) && ListView_DeleteItem(c->hwnd, row);
}

void list_clear(const char* window, const char* control) {
  if (Control* c = listOf(window, control)) ListView_DeleteAllItems(c->hwnd);
}

void list_hold_redraw(const char* window, const char* control, bool hold) {
  Control* c = listOf(window, control);
  if (!c) return;
  SendMessageA(c->hwnd, WM_SETREDRAW, hold ? FALSE : TRUE, 0);
  if (!hold) InvalidateRect(c->hwnd, nullptr, TRUE);
}

int list_row_count(const char* window, const char* control) {
  Control* c = listOf(window, control);
  return c ? ListView_GetItemCount(c->hwnd) : 0;
}

Text list_cell(const char* window, const char* control, int row, int column) {
  Control* c = listOf(window, control);
  if (!c || !rowIn(c, row) || column < 0) return {};
  // The list gives no length: grow the buffer until the text fits.
  for (size_t size = 256;; size *= 4) {
    Text t(size, '\0');
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = t.data();
    item.cchTextMax = static_cast<int>(size);
    const auto n =
        static_cast<size_t>(SendMessageA(c->hwnd, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item)));
    if (n + 1 < size || size > (1u << 24)) {
      t.resize(std::min(n, size));
      return t;
    }
  }
}

void list_set_cell(const char* window, const char* control, int row, int column, const Text& value) {
  Control* c = listOf(window, control);
  if (!c || !rowIn(c, row) || column < 0) return;
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(value.c_str());
  SendMessageA(c->hwnd, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

int list_row_image(const char* window, const char* control, int row) {
  Control* c = listOf(window, control);
  if (!c || !rowIn(c, row)) return -1;
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  if (!SendMessageA(c->hwnd, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return -1;
  return item.iImage < 0 ? -1 : item.iImage;
}

void list_set_row_image(const char* window, const char* control, int row, int image) {
  Control* c = listOf(window, control);
  if (!c || !rowIn(c, row)) return;
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  item.iImage = image < 0 ? I_IMAGENONE : image;
  SendMessageA(c->hwnd, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void list_new_images(const char* window, const char* control, int w, int h) {
  if (Control* c = listOf(window, control))
    giveImages(c, ImageList_Create(std::max(1, w), std::max(1, h), ILC_COLOR32, 0, 16));
}

int list_add_image(const char* window, const char* control, const Bytes& picture) {
  Control* c = listOf(window, control);
  if (!c || !c->images) return -1;
  int w = 32, h = 32;
  ImageList_GetIconSize(c->images, &w, &h);
  first::GpBitmap image;
  image.CreateFromBytes(picture);
  HBITMAP bitmap = stretchedBitmap(image, w, h, GetSysColor(COLOR_WINDOW));
  if (!bitmap) bitmap = plainBitmap(w, h, RGB(255, 255, 255));  // a blank picture keeps the indexes in step
  const int index = bitmap ? ImageList_Add(c->images, bitmap, nullptr) : -1;
  if (bitmap) DeleteObject(bitmap);
  InvalidateRect(c->hwnd, nullptr, FALSE);
  return index;
}

int list_image_count(const char* window, const char* control) {
  Control* c = listOf(window, control);
  return c && c->images ? ImageList_GetImageCount(c->images) : 0;
}

void list_set_view(const char* window, const char* control, ListView view) {
  Control* c = listOf(window, control);
  if (!c) return;
  static const DWORD kStyles[] = {LVS_REPORT, LVS_ICON, LVS_SMALLICON, LVS_LIST};
  const LONG style = GetWindowLongA(c->hwnd, GWL_STYLE) & ~LVS_TYPEMASK;
  SetWindowLongA(c->hwnd, GWL_STYLE, style | kStyles[static_cast<int>(view)]);
}

}  // namespace rt
