// The bill list: the program-wide entries, their file beside the program, and the list control showing them.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/text.h"

namespace maker {

// An entry file larger than this is not read (and so never written over).
inline constexpr uint64_t kLargestEntryFile = 16u << 20;

base::Text entry_file_path();
// Appends the file's entries (a missing file adds none), then rebuilds the list control. A file that is there
// but cannot be read whole is kept as it is for the rest of the run, and the user is told. Lines that are no
// entries are told too: how many, and under which name the file will be copied before it is replaced.
void load_entries(bool refresh);
// Replaces the file whole; false and `problem` saying why when it was not written, the old file kept, and
// where the list was put instead (a file of its own beside it). Lines that were no entries are first kept in
// a copy beside the file (the user is told which, once). A file not read at start is replaced only once it
// is gone or empty; until then true while the list is empty, false otherwise.
bool save_entries(base::Text& problem);
// As above, telling the user what went wrong.
bool save_entries();
void rebuild_entry_list(bool refresh);
// A w x h JPEG of the picture; empty when the bytes are no picture.
base::Bytes make_list_thumbnail(const base::Bytes& picture, int w, int h);
// COLORREF (0x00BBGGRR) to ARGB: red and blue swapped, alpha given or 0xFF.
uint32_t argb_from_colorref(uint32_t colour, uint8_t alpha, bool use_alpha);

}  // namespace maker
