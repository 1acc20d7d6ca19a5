// Random entries for the entry editor: today's date, a made-up name, a numbered face picture.
#pragma once

#include <string_view>

#include "base/clock.h"
#include "base/text.h"

namespace maker {

// The character lists the names are drawn from (GBK, two bytes a character).
extern const char kSurnames[];
extern const char kGivenNames[];

// Reads the name list file beside the program into the program-wide lines; a missing file gives one empty
// line.
void load_name_list();
// Month and day as shown on a row: two digits each, "MM-DD".
base::Text row_date(const base::DateTime& when);
// A random name with "-转账" into 编辑框_内容.
void random_name();
// A random numbered face picture into 图片框_头像 (its tag names the file even when it is missing).
void random_avatar();
base::Text face_picture_path(int number);
// One two-byte character at a random odd byte position; the last character of the list is never drawn and the
// second-last half as often as the others.
base::Text draw_character(std::string_view list);

}  // namespace maker
