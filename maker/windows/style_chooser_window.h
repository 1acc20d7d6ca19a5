// StyleChooserWindow: the first window; one page style to choose and the maker's labels.
#pragma once

#include "runtime/window.h"

namespace maker {

extern const rt::WindowDef StyleChooserWindow;

void on_style_chooser_created(rt::Event& e);
void on_style_button_clicked(rt::Event& e);      // 按钮1 "苹果(IOS8)"
void on_maker_site_label_clicked(rt::Event& e);  // 标签_客服4

}  // namespace maker
