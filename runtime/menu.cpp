// Popup menus from the window's table: shown at the mouse, the chosen item's handler runs before return.
#include <cstring>

#include "runtime/internal.h"

namespace rt {

namespace {
MenuAnswerer menuAnswerer;
}

void set_menu_answerer(MenuAnswerer answerer) {
  menuAnswerer = std::move(answerer);
}

void popup_menu(const char* window, const char* menu) {
  Window* w = find_window(window);
  if (!w || !menu) return;
  const MenuDef* def = nullptr;
  for (const MenuDef& m : w->def.menus)
    if (m.name && std::strcmp(m.name, menu) == 0) def = &m;
  if (!def || def->items.empty()) return;
  int chosen = -1;
  if (menuAnswerer) {
    chosen = menuAnswerer(*def);
  } else {
    HMENU popup = CreatePopupMenu();
    for (size_t i = 0; i < def->items.size(); ++i) {
      const char* caption = def->items[i].caption ? def->items[i].caption : "";
      if (std::strcmp(caption, "-") == 0)
        AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
      else
        AppendMenuA(popup, MF_STRING, i + 1, caption);
    }
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(w->hwnd);  // else the menu would not close on a click elsewhere
    chosen = TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, w->hwnd,
                            nullptr) -
             1;
    DestroyMenu(popup);
    PostMessageA(w->hwnd, WM_NULL, 0, 0);
  }
  if (chosen < 0 || chosen >= static_cast<int>(def->items.size())) return;
  const MenuItemDef& item = def->items[chosen];
  if (!item.click) return;
  Event e;
  e.window = w;
  e.item = chosen;
  runHandler(item.click, e, nullptr);
}

}  // namespace rt
