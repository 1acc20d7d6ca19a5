#include "maker/brand.h"

namespace maker {

namespace {
constexpr CodedText kBrand{OSTREL_BRAND};
constexpr CodedText kProduct{OSTREL_PRODUCT};
constexpr CodedText kVersion{OSTREL_VERSION};
constexpr CodedText kEdition{OSTREL_EDITION};
constexpr CodedText kPrice{OSTREL_PRICE};
constexpr CodedText kContact{OSTREL_CONTACT};
constexpr CodedText kSite{OSTREL_SITE};
constexpr CodedText kDisclaimer{"仅用于微商晒单、娱乐，切勿用于非法行为，否则后果自负！"};
}  // namespace

Text& program_title() {
  static Text title;
  return title;
}

Text build_program_title() {
  return kBrand.text() + " " + product_title_text() + " 【" + price_text() + "】";
}

Text program_name_text() {
  return kProduct.text();
}
Text product_title_text() {
  return kProduct.text() + " V" + kVersion.text();
}
Text edition_text() {
  return kEdition.text();
}
Text price_text() {
  return kPrice.text();
}
Text brand_notice_text() {
  return kBrand.text() + " " + kContact.text() + " " + kDisclaimer.text();
}
Text site_address_text() {
  return kSite.text();
}

}  // namespace maker
