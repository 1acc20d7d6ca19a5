// The entry list file: one line per entry, four fields joined by "|x|", every line ended by CR LF, GBK. Lines
// edited elsewhere may end at LF or CR alone; they read the same.
#pragma once

#include "base/text.h"
#include "maker/bill_entry.h"

namespace maker {

inline constexpr const char* kEntrySeparator = "|x|";
inline constexpr const char* kEntryFileName = "\\log_bill_android.txt";

// Appends the entries of a file's text; blank lines are skipped. A line of fewer or more than four fields is
// no entry: writing it back would lose what it holds. Gives the number of lines that held something yet no
// entry.
size_t parse_entries(const base::Text& text, BillEntries& into);
base::Text format_entries(const BillEntries& entries);
// The field (0 avatar, 1 date, 2 content, 3 amount) that would not read back as it is from the entry's line
// in the file; -1 when the line reads back as the same four fields.
int unstorable_field(const BillEntry& entry);

}  // namespace maker
