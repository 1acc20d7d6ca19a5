// Files and settings: INI values through the system's profile functions, whole files, the program's folder.
#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/text.h"

namespace rt {

using base::Bytes;
using base::Text;

// A relative file name counts from the current folder (the profile functions alone would look in the
// system folder). A value longer than `longest` bytes comes back cut to its first `longest` bytes.
Text ini_read(const Text& file, const Text& section, const Text& key, const Text& fallback = "",
              size_t longest = 1u << 20);
bool ini_write(const Text& file, const Text& section, const Text& key, const Text& value);

// Whole files and the program's folder (base/files.h).
using base::Found;
using base::program_dir;
using base::read_file;
using base::read_file_found;
using base::readable;
using base::write_file;
using base::write_new_file;

// The user's desktop folder; "" when the system has none.
Text desktop_folder();

}  // namespace rt
