// The bill list: the program-wide entries, their file beside the program, and the list control showing them.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/text.h"

namespace maker {

base::Text entry_file_path();
// Appends the file's entries (a missing file adds none), then rebuilds the list control.
void load_entries(bool refresh);
// Replaces the file whole; false (and a message to the user) when it could not be written, the old file kept.
bool save_entries();
void rebuild_entry_list(bool refresh);
// A w x h JPEG of the picture; empty when the bytes are no picture.
base::Bytes make_list_thumbnail(const base::Bytes& picture, int w, int h);
// COLORREF (0x00BBGGRR) to ARGB: red and blue swapped, alpha given or 0xFF.
uint32_t argb_from_colorref(uint32_t colour, uint8_t alpha, bool use_alpha);

}  // namespace maker
