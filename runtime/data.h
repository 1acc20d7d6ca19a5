// Files and settings: INI values through the system's profile functions, whole files, the program's folder.
#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace rt {

using base::Bytes;
using base::Text;

// A relative file name counts from the current folder (the profile functions alone would look in the
// system folder).
Text ini_read(const Text& file, const Text& section, const Text& key, const Text& fallback = "");
bool ini_write(const Text& file, const Text& section, const Text& key, const Text& value);

// False, and `out` empty, for a file that is missing or cannot be read.
bool read_file(const Text& path, Bytes& out);
// Replaces the file as a whole: a failure at any step leaves the old file as it was and gives false.
bool write_file(const Text& path, const Bytes& bytes);

// The folder of the program's file, without a trailing backslash.
Text program_dir();
// The user's desktop folder; "" when the system has none.
Text desktop_folder();

}  // namespace rt
