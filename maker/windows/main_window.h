// MainWindow: the entry editor, the phone settings, the bill list and the preview of the page.
#pragma once

#include "runtime/window.h"

namespace maker {

extern const rt::WindowDef MainWindow;

void on_main_window_created(rt::Event& e);
void on_site_label_clicked(rt::Event& e);   // 标签_网址
void on_date_key(rt::Event& e);             // 编辑框_日期: Enter moves on to 编辑框_内容
void on_content_right_click(rt::Event& e);  // 编辑框_内容: the emoji menu for this box

}  // namespace maker
