// Controls: made from the window's table, then read and written by window and control name.
#include <algorithm>
#include <cstring>

#include "runtime/browser.h"
#include "runtime/internal.h"

namespace rt {

namespace {

constexpr int kComboDrop = 160;  // height of a combo box's open list
constexpr const char* kDefaultFace = "宋体";
constexpr int kSmallestEm = 8;  // pixels: the smallest font a control is given to fit its text

struct KindInfo {
  const char* cls;
  DWORD style;
  DWORD exStyle;
};

// In the order of Kind.
const KindInfo kKinds[] = {
    {"Button", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {"Edit", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {"Static", SS_LEFT | SS_NOTIFY | SS_NOPREFIX, 0},  // an address's "&" is shown, not underlining
    {"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {"ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0},
    {kPictureClass, 0, 0},
    {WC_LISTVIEWA, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | WS_TABSTOP,
     WS_EX_CLIENTEDGE},
    {kShapeClass, 0, 0},
    {"ScrollBar", SBS_VERT, 0},
    {WC_TABCONTROLA, WS_TABSTOP, 0},
    {"Button", BS_GROUPBOX, 0},
    {kBrowserClass, 0, 0},
    {kBoardClass, 0, 0},
};

bool same(const char* a, const char* b) {
  return a && b && std::strcmp(a, b) == 0;
}

HFONT makeFont(const Text& face, int em, DWORD quality = DEFAULT_QUALITY) {
  return CreateFontA(-em, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// How a control shows its text in the height the table gives it: the table's sizes were made for faces whose
// line is no taller than their size, and the face in their place may have a taller line.
struct Look {
  DWORD style;
  DWORD exStyle;
  HFONT font;
};

Look lookOf(Window* w, const ControlDef& d, const KindInfo& k) {
  Look look{k.style, k.exStyle, fontFor(w, d.font, d.fontSize)};
  const int line = cellHeight(look.font);
  switch (d.kind) {
    case Kind::Label:  // one line high: it shows what fits of one line, not the start of two
      if (d.h < 2 * line) look.style = (look.style & ~SS_TYPEMASK) | SS_LEFTNOWORDWRAP;
      break;
    case Kind::Button:  // room for more lines: a caption too wide for one goes on the next
      if (!d.picture && d.h >= 2 * line) look.style |= BS_MULTILINE;
      break;
    case Kind::Edit:  // too low for a sunken edge: a thin border, and a smaller size if even that is too low
      if (d.h - 2 * GetSystemMetrics(SM_CYEDGE) < line) {
        look.exStyle &= ~WS_EX_CLIENTEDGE;
        look.style |= WS_BORDER;
        const int inside = d.h - 2 * GetSystemMetrics(SM_CYBORDER);
        if (inside < line) look.font = fontFor(w, d.font, d.fontSize, inside);
      }
      break;
    default:
      break;
  }
  return look;
}

Control* parentIn(Window* w, const Control* c) {
  if (!c->def.parent) return nullptr;
  for (auto& p : w->controls)
    if (p.get() != c && same(p->def.name, c->def.parent)) return p.get();
  return nullptr;  // an unknown parent: the control sits on the window
}

bool circular(const Control* c) {
  int steps = 0;
  for (const Control* p = c->parent; p; p = p->parent)
    if (p == c || ++steps > 64) return true;
  return false;
}

bool hasChildren(Window* w, const Control* c) {
  return std::any_of(w->controls.begin(), w->controls.end(), [&](const auto& o) { return o->parent == c; });
}

// A label the table gives no size is as large as its text, so that it shows and takes clicks.
void fitLabel(Control* c) {
  if (c->def.kind != Kind::Label || c->def.w != 0 || c->def.h != 0) return;
  const Text t = windowText(c->hwnd);
  RECT r{};
  if (!t.empty()) {
    HDC dc = GetDC(c->hwnd);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(c->hwnd, WM_GETFONT, 0, 0));
    HGDIOBJ before = font ? SelectObject(dc, font) : nullptr;
    DrawTextA(dc, t.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (before) SelectObject(dc, before);
    ReleaseDC(c->hwnd, dc);
  }
  SetWindowPos(c->hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void make(Window* w, Control* c, int id) {
  const ControlDef& d = c->def;
  const KindInfo& k = kKinds[static_cast<int>(d.kind)];
  const Look look = lookOf(w, d, k);
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | look.style;
  if (hasChildren(w, c)) style |= WS_CLIPCHILDREN;
  if (d.kind == Kind::Button && d.picture) style |= BS_BITMAP;
  const bool captioned = d.kind == Kind::Button || d.kind == Kind::Edit || d.kind == Kind::Label ||
                         d.kind == Kind::CheckBox || d.kind == Kind::GroupBox;
  const int h = d.h + (d.kind == Kind::ComboBox ? kComboDrop : 0);
  c->hwnd =
      CreateWindowExA(look.exStyle, k.cls, captioned && d.caption ? d.caption : "", style, d.x, d.y, d.w, h,
                      c->parent ? c->parent->hwnd : w->hwnd,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  if (!c->hwnd) return;
  subclass(c->hwnd, c);
  SetWindowPos(c->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);  // later ones on top
  SendMessageA(c->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(look.font), FALSE);
  switch (d.kind) {
    case Kind::ComboBox: {
      for (const char* item : d.items)
        SendMessageA(c->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item ? item : ""));
      writeText(c, d.caption ? d.caption : "");
      COMBOBOXINFO info{};
      info.cbSize = sizeof(info);
      if (GetComboBoxInfo(c->hwnd, &info) && info.hwndItem) subclass(info.hwndItem, c);
      break;
    }
    case Kind::TabControl: {
      int i = 0;
      for (const char* item : d.items) {
        TCITEMA t{};
        t.mask = TCIF_TEXT;
        t.pszText = const_cast<char*>(item ? item : "");
        SendMessageA(c->hwnd, TCM_INSERTITEMA, i++, reinterpret_cast<LPARAM>(&t));
      }
      TabCtrl_SetCurSel(c->hwnd, 0);
      break;
    }
    case Kind::ListControl:
      setupListControl(c);
      break;
    case Kind::VScrollBar:
      SetScrollRange(c->hwnd, SB_CTL, 0, 100, FALSE);
      break;
    case Kind::PictureBox:
      if (d.picture) setPictureBoxBytes(c, *d.picture);
      break;
    case Kind::Button:
      if (d.picture) setButtonPicture(c, *d.picture);
      break;
    case Kind::DrawingBoard:
      resizeBoard(c, d.w, d.h);
      break;
    case Kind::Label:
      fitLabel(c);
      break;
    default:
      break;
  }
}

bool onCurrentPage(const Control* c) {
  if (c->def.tab < 0 || !c->parent || c->parent->def.kind != Kind::TabControl || !c->parent->hwnd)
    return true;
  return TabCtrl_GetCurSel(c->parent->hwnd) == c->def.tab;
}

// The control of a property call; null when there is none or it could not be made.
Control* need(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c && c->hwnd ? c : nullptr;
}

}  // namespace

void createControls(Window* w) {
  for (const ControlDef& d : w->def.controls) {
    auto c = std::make_unique<Control>();
    c->def = d;
    c->window = w;
    w->controls.push_back(std::move(c));
  }
  for (auto& c : w->controls) c->parent = parentIn(w, c.get());
  for (auto& c : w->controls)
    if (circular(c.get())) c->parent = nullptr;
  // Parents before their children, whatever the table's order.
  std::vector<bool> made(w->controls.size(), false);
  for (bool progress = true; progress;) {
    progress = false;
    for (size_t i = 0; i < w->controls.size(); ++i) {
      Control* c = w->controls[i].get();
      if (made[i] || (c->parent && !c->parent->hwnd)) continue;
      make(w, c, static_cast<int>(100 + i));
      made[i] = progress = true;
    }
  }
  for (auto& c : w->controls) applyVisibility(c.get());
}

HFONT fontFor(Window* w, const char* face, int size, int fit) {
  const Text name = face && *face ? face : kDefaultFace;
  if (size <= 0) size = 9;
  for (auto& f : w->fonts)
    if (f.face == name && f.size == size && f.fit == fit) return f.font;
  HDC screen = GetDC(nullptr);
  int em = MulDiv(size, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  HFONT font = makeFont(name, em);
  // Smaller sizes of the same face until a line fits; smoothing would leave their strokes too faint to read.
  while (font && fit > 0 && em > kSmallestEm && cellHeight(font) > fit) {
    DeleteObject(font);
    font = makeFont(name, --em, NONANTIALIASED_QUALITY);
  }
  if (!font) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  w->fonts.push_back({name, size, fit, font});
  return font;
}

int cellHeight(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ before = SelectObject(screen, font);
  TEXTMETRICA tm{};
  const int height = GetTextMetricsA(screen, &tm) ? static_cast<int>(tm.tmHeight) : 0;
  SelectObject(screen, before);
  ReleaseDC(nullptr, screen);
  return height;
}

void applyVisibility(Control* c) {
  if (c->hwnd) ShowWindow(c->hwnd, c->shown && onCurrentPage(c) ? SW_SHOWNA : SW_HIDE);
}

void applyPages(Control* tab) {
  for (auto& c : tab->window->controls)
    if (c->parent == tab) applyVisibility(c.get());
}

Text windowText(HWND hwnd) {
  Text t(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  t.resize(static_cast<size_t>(std::max(0, GetWindowTextA(hwnd, t.data(), static_cast<int>(t.size())))));
  return t;
}

void writeText(Control* c, const char* text) {
  const bool before = c->writingText;
  c->writingText = true;
  SetWindowTextA(c->hwnd, text);
  c->writingText = before;
}

Text comboItem(HWND combo, int index) {
  if (index < 0) return {};
  const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  Text t(static_cast<size_t>(length) + 1, '\0');
  const LRESULT got = SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(t.data()));
  t.resize(got == CB_ERR ? 0 : static_cast<size_t>(got));
  return t;
}

// --- properties ---

Control* find_control(const char* window, const char* control) {
  return lookup(window, control);
}

HWND control_handle(const char* window, const char* control) {
  Control* c = need(window, control);
  return c ? c->hwnd : nullptr;
}

Text text(const char* window, const char* control) {
  Control* c = need(window, control);
  if (!c) return {};
  if (c->def.kind == Kind::Browser) return c->address;
  return windowText(c->hwnd);
}

void set_text(const char* window, const char* control, const Text& value) {
  Control* c = need(window, control);
  if (!c) return;
  if (c->def.kind == Kind::Browser) {
    navigate(window, control, value);
  } else if (c->def.kind == Kind::ComboBox) {
    writeText(c, value.c_str());
  } else {
    SetWindowTextA(c->hwnd, value.c_str());
    fitLabel(c);
  }
}

void set_text_limit(const char* window, const char* control, int characters) {
  Control* c = need(window, control);
  if (!c || !c->hwnd) return;
  if (c->def.kind == Kind::Edit)
    SendMessageA(c->hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(characters), 0);
  else if (c->def.kind == Kind::ComboBox)
    SendMessageA(c->hwnd, CB_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

bool checked(const char* window, const char* control) {
  Control* c = need(window, control);
  return c && SendMessageA(c->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void set_checked(const char* window, const char* control, bool on) {
  if (Control* c = need(window, control))
    SendMessageA(c->hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

Bytes picture(const char* window, const char* control) {
  Control* c = need(window, control);
  return c ? c->picture : Bytes{};
}

bool shows_picture(const char* window, const char* control) {
  Control* c = need(window, control);
  return c && c->def.kind == Kind::PictureBox && pictureBoxShows(c);
}

void set_picture(const char* window, const char* control, const Bytes& png) {
  Control* c = need(window, control);
  if (!c) return;
  if (c->def.kind == Kind::PictureBox)
    setPictureBoxBytes(c, png);
  else if (c->def.kind == Kind::Button)
    setButtonPicture(c, png);
  else
    c->picture = png;
}

void set_picture_pixels(const char* window, const char* control, base::Pixels pixels) {
  Control* c = need(window, control);
  if (c && c->def.kind == Kind::PictureBox) setPictureBoxPixels(c, std::move(pixels));
}

first::GpBitmap* picture_image(const char* window, const char* control) {
  Control* c = need(window, control);
  return c && c->def.kind == Kind::PictureBox && c->image.IsLoaded() ? &c->image : nullptr;
}

Text tag(const char* window, const char* control) {
  Control* c = lookup(window, control);
  return c ? c->tag : Text{};
}

void set_tag(const char* window, const char* control, const Text& value) {
  if (Control* c = lookup(window, control)) c->tag = value;
}

RECT geometry(const char* window, const char* control) {
  RECT r{};
  Control* c = need(window, control);
  if (!c) return r;
  GetWindowRect(c->hwnd, &r);
  MapWindowPoints(nullptr, GetParent(c->hwnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void move(const char* window, const char* control, int x, int y, int w, int h) {
  Control* c = need(window, control);
  if (!c) return;
  const RECT r = geometry(window, control);
  if (x == -1) x = r.left;
  if (y == -1) y = r.top;
  if (w == -1) w = r.right - r.left;
  if (h == -1) h = r.bottom - r.top;
  if (c->def.kind == Kind::ComboBox) h += kComboDrop;
  SetWindowPos(c->hwnd, nullptr, x, y, std::max(0, w), std::max(0, h), SWP_NOZORDER | SWP_NOACTIVATE);
}

int scroll_position(const char* window, const char* control) {
  Control* c = need(window, control);
  return c ? GetScrollPos(c->hwnd, SB_CTL) : 0;
}

void set_scroll_position(const char* window, const char* control, int value) {
  if (Control* c = need(window, control)) SetScrollPos(c->hwnd, SB_CTL, value, TRUE);
}

int scroll_max(const char* window, const char* control) {
  Control* c = need(window, control);
  int low = 0, high = 0;
  if (c) GetScrollRange(c->hwnd, SB_CTL, &low, &high);
  return high;
}

void set_scroll_max(const char* window, const char* control, int value) {
  Control* c = need(window, control);
  if (!c) return;
  int low = 0, high = 0;
  GetScrollRange(c->hwnd, SB_CTL, &low, &high);
  SetScrollRange(c->hwnd, SB_CTL, low, std::max(low, value), TRUE);
}

void set_scroll_steps(const char* window, const char* control, double line, int page) {
  if (Control* c = need(window, control)) {
    c->lineStep = line;
    c->pageStep = page;
  }
}

void scroll_lines(const char* window, const char* control, int lines) {
  Control* c = need(window, control);
  if (!c || c->def.kind != Kind::VScrollBar) return;
  const int before = GetScrollPos(c->hwnd, SB_CTL);
  int after = before;
  for (int i = 0; i < (lines < 0 ? -lines : lines); ++i)
    after = scrollStep(c, lines < 0 ? SB_LINEUP : SB_LINEDOWN, after);
  if (after == before) return;
  SetScrollPos(c->hwnd, SB_CTL, after, TRUE);
  dispatch(c, &Handlers::change);
}

int selected(const char* window, const char* control) {
  Control* c = need(window, control);
  if (!c) return -1;
  switch (c->def.kind) {
    case Kind::ComboBox: {
      const LRESULT i = SendMessageA(c->hwnd, CB_GETCURSEL, 0, 0);
      return i == CB_ERR ? -1 : static_cast<int>(i);
    }
    case Kind::ListControl:
      return ListView_GetNextItem(c->hwnd, -1, LVNI_SELECTED);
    case Kind::TabControl:
      return TabCtrl_GetCurSel(c->hwnd);
    default:
      return -1;
  }
}

void set_selected(const char* window, const char* control, int index) {
  Control* c = need(window, control);
  if (!c) return;
  switch (c->def.kind) {
    case Kind::ComboBox: {
      const bool before = c->writingText;
      c->writingText = true;  // the combo writes the item into its edit
      SendMessageA(c->hwnd, CB_SETCURSEL, index, 0);
      c->writingText = before;
      break;
    }
    case Kind::ListControl:
      ListView_SetItemState(c->hwnd, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
      if (index >= 0 && index < ListView_GetItemCount(c->hwnd)) {
        ListView_SetItemState(c->hwnd, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(c->hwnd, index, FALSE);
      }
      break;
    case Kind::TabControl:
      if (index >= 0 && index < TabCtrl_GetItemCount(c->hwnd)) {
        TabCtrl_SetCurSel(c->hwnd, index);
        applyPages(c);
      }
      break;
    default:
      break;
  }
}

Text combo_item(const char* window, const char* control, int index) {
  Control* c = need(window, control);
  return c && c->def.kind == Kind::ComboBox ? comboItem(c->hwnd, index) : Text{};
}

void focus(const char* window, const char* control) {
  if (Control* c = need(window, control)) SetFocus(c->hwnd);
}

bool enabled(const char* window, const char* control) {
  Control* c = need(window, control);
  return c && IsWindowEnabled(c->hwnd);
}

void set_enabled(const char* window, const char* control, bool on) {
  if (Control* c = need(window, control)) EnableWindow(c->hwnd, on);
}

bool control_visible(const char* window, const char* control) {
  Control* c = need(window, control);
  return c && c->shown;
}

void set_control_visible(const char* window, const char* control, bool on) {
  Control* c = need(window, control);
  if (!c) return;
  c->shown = on;
  applyVisibility(c);
}

}  // namespace rt
