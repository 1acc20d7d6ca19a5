// The maker's brand texts of the start window and the window titles, from the build's settings.
#pragma once

#include <cstddef>

#include "base/text.h"

namespace maker {

using base::Text;

// A text kept as its character codes, so the program holds no whole copy of it; put together when needed.
template <size_t N>
class CodedText {
 public:
  consteval CodedText(const char (&text)[N]) {
    for (size_t i = 0; i < N - 1; ++i) codes_[i] = static_cast<unsigned char>(text[i]);
  }
  Text text() const {
    Text built;
    built.reserve(N - 1);
    for (int code : codes_) built += static_cast<char>(code);
    return built;
  }

 private:
  int codes_[N - 1 > 0 ? N - 1 : 1] = {};
};

// The program title: the brand, the product's title with its version and the price. Built by the start
// window and used again as the main window's title.
Text& program_title();
Text build_program_title();

Text program_name_text();   // the product's name: the title of the messages that name no action
Text product_title_text();  // 标签_客服1: the product's title with its version
Text edition_text();        // 标签_客服3
Text price_text();          // 标签_客服2
Text brand_notice_text();   // 标签1: brand, contact, then the disclaimer
Text site_address_text();   // 标签_客服4: the maker's site address

}  // namespace maker
