// The entry list file: one line per entry, four fields joined by "|x|", every line ended by CR LF, GBK. Lines
// edited elsewhere may end at LF or CR alone; they read the same.
#pragma once

#include "base/text.h"
#include "maker/bill_entry.h"

namespace maker {

inline constexpr const char* kEntrySeparator = "|x|";
inline constexpr const char* kEntryFileName = "\\log_bill_android.txt";

// Appends the entries of a file's text; blank and damaged lines (fewer than four fields) are skipped, a line
// with more keeps its first four. Gives the number of lines that held something yet no entry.
size_t parse_entries(const base::Text& text, BillEntries& into);
base::Text format_entries(const BillEntries& entries);
// A field that holds the separator or a line break cannot be stored as it is.
bool storable_field(const base::Text& field);

}  // namespace maker
