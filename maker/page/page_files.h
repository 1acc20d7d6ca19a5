// The files the page reads: avatars, emoji pictures and the page font, beside the program.
#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace page {

// The running program's folder, no trailing backslash.
base::Text program_directory();

// The whole file; empty when it is missing, unreadable or too large to hold.
base::Bytes read_file_bytes(const base::Text& path);

}  // namespace page
