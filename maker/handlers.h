// Handlers of the windows' events whose work lives outside the window files; each is defined by the file of
// the operation it runs.
#pragma once

#include "runtime/window.h"

namespace maker {

// Main window start-up and preview.
void main_window_startup();  // the main window's load sequence, after its title, notice page and site text
void on_refresh_clicked(rt::Event& e);  // 按钮_生成 "刷新预览"
void on_preview_scroll(rt::Event& e);   // 纵向滚动条1 moved
void on_preview_wheel(rt::Event& e);    // the wheel over the preview

// Saving and copying the picture.
void on_save_clicked(rt::Event& e);  // 按钮_生成2 "保存"
void on_copy_clicked(rt::Event& e);  // 按钮_生成1 "复制截图"

// Status-bar settings.
void on_status_setting_changed(rt::Event& e);  // every phone setting edit, combo and check box
void on_number_wheel(rt::Event& e);            // wheel over 编辑框_电量 and 编辑框_信号个数
void on_font_combo_changed(rt::Event& e);      // 组合框_IOS8_字体
void on_main_window_closing(rt::Event& e);

// Random entries.
void on_random_entry(rt::Event& e);   // 按钮1 "随机产生一个"
void on_random_avatar(rt::Event& e);  // menu 头像更换 "随机"

// Entry editing.
void on_content_key(rt::Event& e);             // 编辑框_内容
void on_amount_key(rt::Event& e);              // 编辑框_金额
void on_insert_clicked(rt::Event& e);          // 按钮6 "插入"
void on_entry_list_right_click(rt::Event& e);  // 超级列表框1; the default pops up 交易记录_右键
void on_modify_entry(rt::Event& e);            // 交易记录_右键 "修改"
void on_delete_entry(rt::Event& e);            // "删除"
void on_delete_all_entries(rt::Event& e);      // "全部删除"
void on_move_entry_up(rt::Event& e);           // "上移"
void on_move_entry_down(rt::Event& e);         // "下移"
void on_crop_avatar(rt::Event& e);             // 头像更换 "截取图片"

// Avatar choice and crop window.
void on_change_avatar_clicked(rt::Event& e);  // 按钮9 "更换头像"; the default pops up 头像更换
void on_load_avatar_picture(rt::Event& e);    // 头像更换 "载入图片"
void on_default_avatar(rt::Event& e);         // 头像更换 "默认头像"
void on_crop_window_created(rt::Event& e);
void on_board_mouse_down(rt::Event& e);  // 画板1
void on_board_mouse_move(rt::Event& e);
void on_board_mouse_up(rt::Event& e);
void on_crop_confirm(rt::Event& e);  // 按钮2 (√)
void on_crop_cancel(rt::Event& e);   // 按钮1 (×)

}  // namespace maker
