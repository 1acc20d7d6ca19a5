#include "maker/page/page_layout.h"

#include <algorithm>
#include <limits>

namespace page {

int32_t metric(int32_t index) {
  switch (index) {
    case 0:
      return 1242;
    case 1:
      return 2208;
    case 2:
      return 192;
    case 22:
      return 129;
    case 23:
      return 63;
    case 21:
      return metric(2) + metric(23) + metric(22);
    case 3:
      return metric(1) - metric(11);
    default:
      return -1;
  }
}

int32_t content_height(int64_t entry_count) {
  const int64_t rows = std::max<int64_t>(entry_count, 0) * kRowHeight;
  const int64_t floor = metric(1) - metric(2);
  return static_cast<int32_t>(std::min<int64_t>(std::max(rows, floor), std::numeric_limits<int32_t>::max()));
}

base::Text format_amount(const base::Text& text, bool keep_decimals, bool group_thousands) {
  const size_t dot = text.find('.');
  base::Text whole = text.substr(0, dot);
  base::Text decimals;
  if (dot != base::Text::npos) decimals = text.substr(dot + 1, text.find('.', dot + 1) - dot - 1);

  base::Text sign;
  if (!whole.empty() && (whole[0] == '-' || whole[0] == '+')) {
    sign = whole.substr(0, 1);
    whole.erase(0, 1);
  }
  const bool digits = std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (group_thousands && digits && whole.size() > 3) {
    base::Text grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
      if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
      grouped += whole[i];
    }
    whole = grouped;
  }

  base::Text out = sign + whole;
  if (keep_decimals && decimals.empty()) return out + ".00";
  return out + "." + decimals;
}

}  // namespace page
