// The page's fixed numbers and the amount text, apart from any drawing.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace page {

inline constexpr int32_t kRowHeight = 197;

// 0 page width 1242, 1 page height 2208, 2 status and title bar 192, 22 first strip 129, 23 second strip 63,
// 21 head picture 384, 3 height below a bar (2209); any other index -1.
int32_t metric(int32_t index);

// Rows of 197 pixels, at least the page below the bars (2016); capped at the largest int32.
int32_t content_height(int64_t entry_count);

// "12" -> "12.00", "+3000.5" -> "+3,000.5", "-12345.67" -> "-12,345.67". Thousands are grouped only in an
// integer part of ASCII digits, so a typed character is never cut in two.
base::Text format_amount(const base::Text& text, bool keep_decimals = true, bool group_thousands = true);

}  // namespace page
