// The GUI run time: a window is a table of controls; the run time makes the controls from it and routes
// each event to the named handler of the control that raised it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/pixels.h"
#include "base/text.h"
#include "drawing/first/bitmap.h"

namespace rt {

using base::Bytes;
using base::Text;

enum class Kind {
  Button,
  Edit,
  Label,
  CheckBox,
  ComboBox,     // drop-down with an editable text
  PictureBox,   // shows its picture stretched to its size
  ListControl,  // report-view list with columns and a small-image list
  ShapeBox,     // a frame that draws nothing but its border
  VScrollBar,
  TabControl,
  GroupBox,
  Browser,      // the system's web browser, loading the address it is told
  DrawingBoard  // an off-screen bitmap shown in the control
};

struct Window;
struct Control;

// What a handler receives. `key` is the virtual key of a key event; `x`, `y` are client coordinates of a
// mouse event; `delta` is the wheel step (+1 up, -1 down); `item` is the list row or menu item index, or
// the item chosen in a combo box (-1 when the user typed its text); `before` is the text a combo box showed
// before its selection changed.
struct Event {
  Window* window = nullptr;
  Control* control = nullptr;  // null for window events and menu items
  int key = 0;
  int x = 0;
  int y = 0;
  int delta = 0;
  int item = -1;
  Text before;
  bool cancel = false;  // set by a closing handler to keep the window open
};
using Handler = void (*)(Event&);

struct Handlers {
  Handler click = nullptr;      // buttons, check boxes, labels
  Handler change = nullptr;     // edit text changed, combo item chosen or text typed, check toggled,
                                // scroll moved, tab changed
  Handler key = nullptr;        // key pressed in an edit (WM_KEYDOWN)
  Handler mouseDown = nullptr;  // button pressed on the control
  Handler mouseMove = nullptr;
  Handler mouseUp = nullptr;
  Handler rightClick = nullptr;   // right button released on the control (list rows: item = row)
  Handler doubleClick = nullptr;  // list controls: item = row
  Handler wheel = nullptr;        // mouse wheel over a focused edit
};

struct Column {
  const char* caption;
  int width;
};

struct ControlDef {
  const char* name;
  Kind kind;
  int x, y, w, h;                       // relative to the parent
  const char* parent = nullptr;         // name of a group box or tab control; null: the window
  const char* caption = "";             // caption or initial text
  std::vector<const char*> items = {};  // combo items or tab names
  std::vector<Column> columns = {};     // list controls
  Handlers on = {};
  const char* font = nullptr;      // face name; null: the window's font
  int fontSize = 9;                // points
  int tab = -1;                    // page of the parent tab control it shows on, -1: always
  const Bytes* picture = nullptr;  // built-in picture of a picture box or button (PNG bytes)
};

struct MenuItemDef {
  const char* caption;  // "-" is a separator
  Handler click = nullptr;
};
struct MenuDef {
  const char* name;
  std::vector<MenuItemDef> items;
};

struct WindowDef {
  const char* name;
  const char* caption;
  int w, h;  // client size
  std::vector<ControlDef> controls;
  std::vector<MenuDef> menus = {};
  Handler created = nullptr;  // after every control exists, before the window is shown
  Handler closing = nullptr;  // may set cancel
  Handler resized = nullptr;
  Handler destroyed = nullptr;
  bool sizable = false;  // the user may resize it (resized runs on every change of size)
};

// --- windows ---
// Makes the window and its controls (once; a loaded window is only shown again). A modal window runs its own
// loop with the owner disabled and returns when it closes (then null: the window is gone).
Window* load_window(const WindowDef& def, Window* owner = nullptr, bool modal = false, bool show = true);
Window* find_window(const char* name);  // null when not loaded
const char* window_name(const Window* window);
bool is_loaded(const char* name);
void close_window(const char* name);  // runs closing, then destroys
bool visible(const char* window);
void set_visible(const char* window, bool shown);
Text caption(const char* window);
void set_caption(const char* window, const Text& text);
HWND window_handle(const char* window);
// Runs `action` once the message being handled is done with, the work a control does after its own
// notification included (a combo box writes its item's text into its edit after telling of the change).
void run_after(const char* window, std::function<void()> action);
// Runs `step` whenever the window's thread has nothing else to do, one step at a time so that the user's
// input goes first, until it gives false or another step is set in its place (an empty one stops it).
void run_when_idle(const char* window, std::function<bool()> step);
// Runs the message loop until no window of the run time is left; returns the exit code.
int run_message_loop();

// --- controls, by window and control name ---
Control* find_control(const char* window, const char* control);  // null when there is none
HWND control_handle(const char* window, const char* control);
Text text(const char* window, const char* control);  // edit, combo, label, button, group caption
void set_text(const char* window, const char* control, const Text& value);
// The most characters the user can type or paste into an edit or a combo's text (set_text is not held to it).
void set_text_limit(const char* window, const char* control, int characters);
bool checked(const char* window, const char* control);
void set_checked(const char* window, const char* control, bool on);
Bytes picture(const char* window, const char* control);  // picture box: the bytes it was given
void set_picture(const char* window, const char* control, const Bytes& png);  // empty clears
// Picture box: whether it shows its picture: the bytes were read and scaled to the box (a picture too large
// to hold is not).
bool shows_picture(const char* window, const char* control);
// Picture box: shows these pixels (no PNG in between); picture() then gives no bytes.
void set_picture_pixels(const char* window, const char* control, base::Pixels pixels);
// Picture box: the picture its bytes or pixels were read into, at full size; null when none.
first::GpBitmap* picture_image(const char* window, const char* control);
Text tag(const char* window, const char* control);
void set_tag(const char* window, const char* control, const Text& value);
RECT geometry(const char* window, const char* control);  // left, top, right, bottom in the parent
void move(const char* window, const char* control, int x, int y, int w, int h);  // -1 keeps a value
int scroll_position(const char* window, const char* control);
void set_scroll_position(const char* window, const char* control, int value);
int scroll_max(const char* window, const char* control);
void set_scroll_max(const char* window, const char* control, int value);
// How far an arrow and a click in the track move the bar; an arrow's step need not be a whole number of
// positions. 0 keeps the default (a fiftieth and a tenth of the range).
void set_scroll_steps(const char* window, const char* control, double line, int page);
// Moves the bar as that many arrow clicks would (negative: up) and raises its change when it moved.
void scroll_lines(const char* window, const char* control, int lines);
int selected(const char* window, const char* control);  // combo item, list row or tab; -1: none
void set_selected(const char* window, const char* control, int index);
Text combo_item(const char* window, const char* control, int index);  // "" outside
void focus(const char* window, const char* control);
bool enabled(const char* window, const char* control);
void set_enabled(const char* window, const char* control, bool on);
bool control_visible(const char* window, const char* control);
void set_control_visible(const char* window, const char* control, bool on);
// The menu of the window's table at the mouse position; its item handlers run before this returns.
void popup_menu(const char* window, const char* menu);
// The control whose event is being handled; null outside a handler.
Control* raising_control();
const char* control_name(const Control* control);
// Raises a control's event as the user would (tests and handlers that chain to another).
void raise(const char* window, const char* control, Handler Handlers::*which, Event event = {});

// --- dialogs ---
// MessageBox with the given MB_ flags; OK gives 0 (IDOK - 1, as every result: IDCANCEL gives 1, ...).
// A box given no title shows the default title. When the box is gone the keyboard focus is back where it
// was, as for the input box.
int message_box(const Text& text, UINT buttons = MB_OK, const Text& title = "");
// OK: true and the typed text in `result`; cancel: false and `result` untouched.
bool input_box(const Text& prompt, const Text& title, const Text& initial, Text& result);
// The title of the boxes that are given none: the program's name. Empty until the program sets it.
void set_default_title(const Text& title);
// Tests answer dialogs in place of a user: the answerer gets the dialog's texts and gives the result.
struct DialogAnswer {
  int button = 0;  // what message_box returns
  bool ok = true;  // input box
  Text text;       // input box
};
using DialogAnswerer = std::function<DialogAnswer(const Text& text, const Text& title, const Text& initial)>;
void set_dialog_answerer(DialogAnswerer answerer);  // empty: real dialogs
// Tests choose popup-menu items in place of a user: the answerer gives the item index, -1 for none.
using MenuAnswerer = std::function<int(const MenuDef& menu)>;
void set_menu_answerer(MenuAnswerer answerer);  // empty: real menus

}  // namespace rt
