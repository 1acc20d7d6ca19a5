// Whole files and the program's folder: what every layer reads and writes.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/text.h"

namespace base {

// What a read found. Unreadable: the file is there but could not be opened or read whole (held by another
// program without sharing, no right to read it, or not enough memory to hold it).
enum class Found { Read, Missing, Unreadable, TooLarge };
// `out` empty unless the file was read.
Found read_file_found(const Text& path, Bytes& out, uint64_t largest = 0x7FFFFFFF);
// False, and `out` empty, for a file that is missing, cannot be read, or is larger than `largest` bytes.
bool read_file(const Text& path, Bytes& out, uint64_t largest = 0x7FFFFFFF);
// Whether the file could be opened for reading now (Read), is not there, or is there and cannot be.
Found readable(const Text& path);
// Replaces the file as a whole: a failure at any step leaves the old file as it was and gives false.
bool write_file(const Text& path, const Bytes& bytes);

// The folder of the program's file, without a trailing backslash, or the folder given to set_program_dir.
Text program_dir();
// Puts the program's files (settings, entries, the data it reads) in another folder; empty: its own again.
// Tests give each run a scratch folder of its own this way.
void set_program_dir(const Text& folder);

}  // namespace base
