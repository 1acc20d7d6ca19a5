// The list control: a report view with the columns of its table and a small-image list (32 x 32, 32-bit
// colour unless made anew with another size). Rows count from 0; column 0 is the row's title. Clicks,
// double-clicks and right clicks reach the control's handlers with item = the row (-1: no row).
#pragma once

#include "runtime/window.h"

namespace rt {

enum class ListView { Report, Icons, SmallIcons, List };

// Adds a row at `row` (-1 or past the end: at the end); gives its index, -1 when there is no list.
int list_insert_row(const char* window, const char* control, int row, const Text& title, int image = -1);
inline int list_add_row(const char* window, const char* control, const Text& title, int image = -1) {
  return list_insert_row(window, control, -1, title, image);
}
bool list_delete_row(const char* window, const char* control, int row);
void list_clear(const char* window, const char* control);  // every row; the images stay
// While held, the list does not redraw: rows added by the thousand cost what adding them costs. Letting go
// redraws it once.
void list_hold_redraw(const char* window, const char* control, bool hold);
int list_row_count(const char* window, const char* control);
Text list_cell(const char* window, const char* control, int row, int column);  // "" outside
void list_set_cell(const char* window, const char* control, int row, int column, const Text& value);
int list_row_image(const char* window, const char* control, int row);  // -1: none
void list_set_row_image(const char* window, const char* control, int row, int image);

// A new empty image list of w x h pictures in place of the old one.
void list_new_images(const char* window, const char* control, int w = 32, int h = 32);
// Adds a picture (any format GDI+ reads), stretched to the list's picture size; gives its index. Bytes that
// are no picture add a blank one, so that the indexes stay in step with the rows; -1 when there is no list.
int list_add_image(const char* window, const char* control, const Bytes& picture);
int list_image_count(const char* window, const char* control);
void list_set_view(const char* window, const char* control, ListView view);

}  // namespace rt
