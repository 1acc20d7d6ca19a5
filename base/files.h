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
// Replaces the file as a whole: a failure at any step leaves the old file as it was and gives false, with
// the system's error (GetLastError) saying why.
bool write_file(const Text& path, const Bytes& bytes);
// As write_file, but only where no file is yet: never over another one.
bool write_new_file(const Text& path, const Bytes& bytes);
// The n-th name beside `path`: "name.mark.ext" for 1, then "name.mark2.ext" and on.
Text name_beside(const Text& path, const char* mark, int n);
// The first name beside `path` that nothing holds, from 1 up to `most`; empty when every one is taken.
Text free_name_beside(const Text& path, const char* mark, int most = 999);
// Why a file could not be read or written, in words for the user: what the path is (a folder, a read-only
// file) or what the system said. `error` is the code the failed call left (GetLastError); with 0 the file
// is opened again to ask.
Text file_problem(const Text& path, unsigned long error = 0);

// The folder of the program's file, without a trailing backslash, or the folder given to set_program_dir.
Text program_dir();
// Puts the program's files (settings, entries, the data it reads) in another folder; empty: its own again.
// Tests give each run a scratch folder of its own this way.
void set_program_dir(const Text& folder);

}  // namespace base
