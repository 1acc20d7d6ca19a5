#include "maker/entry_file.h"

namespace maker {

size_t parse_entries(const base::Text& text, BillEntries& into) {
  size_t unread = 0;
  for (const auto& line : base::splitLines(text)) {
    auto fields = base::split(line, kEntrySeparator);
    if (fields.size() < 4) {
      if (!line.empty()) ++unread;
      continue;
    }
    into.push_back({fields[0], fields[1], fields[2], fields[3], {}});
  }
  return unread;
}

base::Text format_entries(const BillEntries& entries) {
  base::Text out;
  for (const auto& e : entries) out += e.avatar + "|x|" + e.date + "|x|" + e.content + "|x|" + e.amount + "\r\n";
  return out;
}

bool storable_field(const base::Text& field) {
  return field.find(kEntrySeparator) == base::Text::npos && field.find_first_of("\r\n") == base::Text::npos;
}

}  // namespace maker
