// What a user's mouse and keyboard do to the controls of a loaded window: the messages they produce go to the
// control's own window, the control tells its parent what happened, and the waiting messages are handled
// before each call returns. A control the user could not reach (hidden, disabled, in a window a modal one
// has disabled, or for the mouse of no size) is a test failure, not a click.
#pragma once

#include <windows.h>

namespace test {

// The left button pressed and let go at the middle of the control: a button or check box sends BN_CLICKED
// itself, a label STN_CLICKED.
void click(const char* window, const char* control);
// The right button pressed and let go at the middle of the control, or on a list control at row `row`
// (-1: beside every row).
void rightClick(const char* window, const char* control, int row = -1);
// A double click on row `row` of a list control (-1: beside every row), scrolled into view first.
void doubleClick(const char* window, const char* control, int row);
// The control takes the focus and a key is pressed and let go: the key's messages, and the character it
// types, go to the window with the focus.
void press(const char* window, const char* control, int key);
// The wheel turned by `notches` (positive: away from the user) while the control has the focus.
void wheel(const char* window, const char* control, int notches);
// The wheel turned while the mouse is over `control` and `focused` has the focus: the system sends it to the
// control with the focus, with the mouse's place.
void wheelOver(const char* window, const char* control, const char* focused, int notches);
// A click on a part of a vertical scroll bar: an arrow, or the track above or below the thumb.
enum class BarPart { UpArrow, DownArrow, TrackAbove, TrackBelow };
void clickScrollBar(const char* window, const char* control, BarPart part);
// The left button held down at `from`, moved to `to` and let go there (client coordinates of the control).
void drag(const char* window, const char* control, POINT from, POINT to);

}  // namespace test
