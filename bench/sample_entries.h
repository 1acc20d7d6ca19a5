// The entries both benchmarks draw: five names, amounts and dates in turn, and the shipped faces in turn.
#pragma once

#include <cstdio>
#include <string>

#include "maker/bill_entry.h"

namespace bench {

// `faces` is the folder of the face pictures, without a trailing backslash.
inline maker::BillEntries sample_entries(int n, const std::string& faces) {
  static const char* const kNames[] = {"李明-转账", "王芳-收款", "张伟-红包/e012", "刘洋-转账", "陈静-收款"};
  static const char* const kAmounts[] = {"+200", "-35.5", "+1288.00", "-12345.67", "+6.6"};
  maker::BillEntries entries;
  for (int i = 0; i < n; ++i) {
    char date[8];
    std::snprintf(date, sizeof date, "%02d-%02d", 1 + i / 28 % 12, 1 + i % 28);
    entries.push_back({faces + "\\face (" + std::to_string(1 + i % 100) + ").jpg", date, kNames[i % 5],
                       kAmounts[i % 5], ""});
  }
  return entries;
}

}  // namespace bench
