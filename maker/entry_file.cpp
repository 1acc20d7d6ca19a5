#include "maker/entry_file.h"

#include <utility>

namespace maker {

namespace {

base::Text entry_line(const BillEntry& e) {
  return e.avatar + kEntrySeparator + e.date + kEntrySeparator + e.content + kEntrySeparator + e.amount;
}

}  // namespace

size_t parse_entries(const base::Text& text, BillEntries& into) {
  size_t unread = 0;
  for (const auto& line : base::splitLines(text)) {
    auto fields = base::split(line, kEntrySeparator);
    if (fields.size() != 4) {
      if (!line.empty()) ++unread;
      continue;
    }
    into.push_back(
        {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]), {}});
  }
  return unread;
}

base::Text format_entries(const BillEntries& entries) {
  base::Text out;
  for (const auto& e : entries) out += entry_line(e) + "\r\n";
  return out;
}

int unstorable_field(const BillEntry& entry) {
  const base::Text line = entry_line(entry);
  BillEntries back;
  if (parse_entries(line, back) == 0 && back.size() == 1) {
    const BillEntry& b = back[0];
    if (b.avatar == entry.avatar && b.date == entry.date && b.content == entry.content &&
        b.amount == entry.amount)
      return -1;
  }
  // Name the first field that breaks the line or does not come back as it was ("a|x" before the separator
  // reads as "a").
  const base::Text* fields[] = {&entry.avatar, &entry.date, &entry.content, &entry.amount};
  const auto parts = base::split(line, kEntrySeparator);
  for (size_t i = 0; i < 4; ++i)
    if (fields[i]->find_first_of("\r\n") != base::Text::npos || i >= parts.size() || parts[i] != *fields[i])
      return static_cast<int>(i);
  return 3;
}

}  // namespace maker
