// One row of the bill list.
#pragma once

#include <vector>

#include "base/text.h"

namespace maker {

struct BillEntry {
  base::Text avatar;   // full path of the avatar picture file
  base::Text date;     // as shown on the row, e.g. 03-07
  base::Text content;  // name and note, e.g. 李明-转账
  base::Text amount;   // as typed; the composer formats it
  base::Text spare;    // never read or written
};

using BillEntries = std::vector<BillEntry>;

}  // namespace maker
