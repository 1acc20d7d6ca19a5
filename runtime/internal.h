// What a loaded window and its controls keep; shared by the run time's own files only.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/pixels.h"
#include "drawing/first/bitmap.h"
#include "drawing/first/graphics.h"
#include "runtime/window.h"

namespace rt {

struct Control {
  ControlDef def;
  Window* window = nullptr;
  Control* parent = nullptr;
  HWND hwnd = nullptr;
  bool shown = true;  // its own visibility; a tab page that is not current still hides it
  Text tag;
  Bytes picture;                                // picture box or button: the bytes it was given
  first::GpBitmap image;                        // picture box: the decoded picture
  HBITMAP bitmap = nullptr;                     // button: the picture it shows; picture box: it scaled
  HIMAGELIST images = nullptr;                  // list control
  Text address;                                 // browser
  bool writingText = false;  // combo box: the run time, not the user, is changing its text
  std::unique_ptr<first::GpGraphics> board;     // drawing board: its canvas
  base::Pixels pixels;                          // picture box: pixels it was given, under `image`
  double lineStep = 0;                          // scroll bar: an arrow's step; 0: a fiftieth of the range
  int pageStep = 0;                             // scroll bar: a click in the track; 0: a tenth of the range
  int lineStart = 0, lines = 0, lineLast = -1;  // scroll bar: arrows in a row, from where they started
  ~Control();
};

// A font the window made: its face, point size and the most its text cell may take (0: no limit).
struct MadeFont {
  Text face;
  int size = 0;
  int fit = 0;
  HFONT font = nullptr;
};

struct Window {
  WindowDef def;
  HWND hwnd = nullptr;
  Window* owner = nullptr;
  bool created = false;       // the created handler has run
  bool* modalDone = nullptr;  // set when a modal window is gone
  std::vector<std::unique_ptr<Control>> controls;
  std::vector<MadeFont> fonts;
  std::vector<std::function<void()>> after;  // run_after's actions still to run
  std::function<bool()> idle;                // run_when_idle's step
  ~Window();
};

// Class names of the run time's own controls.
inline constexpr const char* kPictureClass = "OstrelPictureBox";
inline constexpr const char* kShapeClass = "OstrelShapeBox";
inline constexpr const char* kBrowserClass = "OstrelBrowser";
inline constexpr const char* kBoardClass = "OstrelDrawingBoard";

Control* controlOf(HWND hwnd);
// Routes the messages of a control's window (or of a window inside it, such as a combo box's edit).
void subclass(HWND hwnd, Control* control);
Control* lookup(const char* window, const char* control);
// Runs a handler with `raising` as the raising control; what it closes is freed only after it returns.
void runHandler(Handler handler, Event& event, Control* raising);
// Runs the control's handler with the control as the raising one.
void dispatch(Control* control, Handler Handlers::*which, Event event = {});
// Where a scroll bar's part (SB_LINEDOWN, ...) moves it from `pos`, within its range.
int scrollStep(Control* bar, int code, int pos);
// WM_COMMAND, WM_NOTIFY and scroll messages of child controls, wherever they arrive.
bool routeNotification(UINT message, WPARAM wp, LPARAM lp, LRESULT& result);

// Controls.
void createControls(Window* window);
// The font of a face and point size; with `fit`, the largest of its sizes whose text cell is at most `fit`
// pixels high (the faces a system puts in place of the table's may be taller).
HFONT fontFor(Window* window, const char* face, int size, int fit = 0);
int cellHeight(HFONT font);     // the height of a line of text in the font
void applyPages(Control* tab);  // shows the children of the current tab page only
void applyVisibility(Control* control);
Text windowText(HWND hwnd);
// Writes a control's text as the run time's own change: a combo box does not report it as typed.
void writeText(Control* control, const char* text);
Text comboItem(HWND combo, int index);  // "" outside

// Registers a window class of ours; a null background leaves painting to the procedure.
bool registerClass(const char* name, WNDPROC proc, LPCSTR cursor = IDC_ARROW,
                   HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), HICON icon = nullptr);

// Control kinds with their own files.
void registerPictureBox();
void registerShapeBox();
void registerBrowser();
void registerDrawingBoard();
void setPictureBoxBytes(Control* control, const Bytes& png);
void setPictureBoxPixels(Control* control, base::Pixels pixels);
bool pictureBoxShows(Control* control);  // its picture is read and scaled to the box
void setButtonPicture(Control* control, const Bytes& png);
void setupListControl(Control* control);
void resizeBoard(Control* control, int w, int h);

// Pictures as the controls show them (picture.cpp).
// The picture stretched over w x h in front of an opaque background, as a GDI bitmap; null without a
// picture or with no room.
HBITMAP stretchedBitmap(const first::GpBitmap& picture, int w, int h, COLORREF background);
HBITMAP stretchedBitmap(const first::GpBitmap& picture, COLORREF background);  // at its own size
// A w x h GDI bitmap of one colour; null with no room.
HBITMAP plainBitmap(int w, int h, COLORREF colour);
// Draws the picture stretched into the rectangle of a canvas; false without a picture.
bool drawStretched(first::GpGraphics& canvas, const first::GpBitmap& picture, int x, int y, int w, int h);

}  // namespace rt
