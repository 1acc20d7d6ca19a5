#include "maker/windows/style_chooser_window.h"

#include "maker/brand.h"
#include "maker/links.h"
#include "maker/windows/main_window.h"

namespace maker {

namespace {
using K = rt::Kind;
constexpr const char* kName = "StyleChooserWindow";
}  // namespace

// The labels the created handler writes start empty; 标签_客服 keeps its advert.
// clang-format off
const rt::WindowDef StyleChooserWindow{
    kName,
    "",
    573,
    272,
    {
        {"按钮1", K::Button, 8, 8, 176, 224, nullptr, "苹果(IOS8)", {}, {}, {.click = on_style_button_clicked},
         "黑体", 20},
        {"标签_客服1", K::Label, 184, 8, 376, 32, nullptr, "", {}, {}, {}, "华文行楷", 20},
        {"标签_客服3", K::Label, 424, 40, 136, 40, nullptr, "", {}, {}, {}, "黑体", 20},
        {"标签_客服2", K::Label, 272, 88, 224, 56, nullptr, "", {}, {}, {}, "华文行楷", 32},
        {"标签_客服", K::Label, 194, 154, 278, 48, nullptr,
         "轻松制作账单截图：头像、表情、手机状态栏随心设置，一键保存或复制。", {}, {}, {}, "宋体", 10},
        {"标签_客服4", K::Label, 362, 196, 0, 0, nullptr, "", {}, {}, {.click = on_maker_site_label_clicked},
         "宋体", 9},
        {"标签1", K::Label, 194, 227, 352, 16, nullptr, "", {}, {}, {}, "宋体", 7},
    },
    {},
    on_style_chooser_created,
};
// clang-format on

void on_style_chooser_created(rt::Event&) {
  program_title() = build_program_title();
  rt::set_caption(kName, program_title());
  rt::set_text(kName, "标签_客服1", product_title_text());
  rt::set_text(kName, "标签_客服3", edition_text());
  rt::set_text(kName, "标签_客服2", price_text());
  rt::set_text(kName, "标签1", brand_notice_text());
  rt::set_text(kName, "标签_客服4", site_address_text());
}

void on_style_button_clicked(rt::Event&) {
  rt::load_window(MainWindow);
  rt::close_window(kName);
}

void on_maker_site_label_clicked(rt::Event&) {
  Text address = start_home_address();
  open_url_in_browser(address);
}

}  // namespace maker
