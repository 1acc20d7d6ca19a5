#include "maker/windows/main_window.h"

#include "base/clock.h"
#include "maker/brand.h"
#include "maker/emoji_picker.h"
#include "maker/handlers.h"
#include "maker/links.h"
#include "maker/windows/window_pictures.h"
#include "runtime/browser.h"

namespace maker {

namespace {

using K = rt::Kind;

constexpr const char* kName = "MainWindow";
// Every phone setting redraws the status bar; the two number edits also step with the wheel.
const rt::Handlers kSetting{.change = on_status_setting_changed};
const rt::Handlers kNumberSetting{.change = on_status_setting_changed, .wheel = on_number_wheel};

}  // namespace

// Positions are in the parent: group boxes frame the settings named by their captions and the entry editor;
// the phone frame 外形框3 holds the preview pictures and their scroll bar.
// clang-format off
const rt::WindowDef MainWindow{
    kName,
    "",
    893,
    595,
    {
        // Top row: the site link and the three picture buttons.
        {"标签_网址", K::Label, 3, 10, 0, 0, nullptr, "", {}, {}, {.click = on_site_label_clicked}},
        {"按钮_生成", K::Button, 314, 0, 80, 34, nullptr, "刷新预览", {}, {}, {.click = on_refresh_clicked}},
        {"按钮_生成2", K::Button, 392, 0, 66, 34, nullptr, "保存", {}, {}, {.click = on_save_clicked}},
        {"按钮_生成1", K::Button, 458, 0, 80, 34, nullptr, "复制截图", {}, {}, {.click = on_copy_clicked}},

        {"选择夹2", K::TabControl, 2, 35, 224, 165, nullptr, "", {"android", "ios"}},
        {"Notice", K::Browser, 226, 35, 0, 0},

        // Phone settings.
        {"分组框8", K::GroupBox, 230, 35, 313, 154, nullptr, "●①.手机参数●"},
        {"分组框9", K::GroupBox, 6, 18, 80, 42, "分组框8", "时间"},
        {"编辑框_手机时间", K::Edit, 7, 16, 63, 16, "分组框9", "15:10", {}, {}, kSetting},
        {"分组框6", K::GroupBox, 90, 18, 34, 42, "分组框8", "信号"},
        {"编辑框_信号个数", K::Edit, 7, 16, 15, 20, "分组框6", "4", {}, {}, kNumberSetting},
        {"分组框5", K::GroupBox, 128, 18, 62, 42, "分组框8", "网络"},
        {"组合框_IOS8_上网类型", K::ComboBox, 3, 16, 49, 20, "分组框5", "3G", {"3G", "4G", "Wifi"}, {}, kSetting},
        {"分组框3", K::GroupBox, 194, 18, 114, 42, "分组框8", "运营商"},
        {"编辑框_IOS8_运营商", K::ComboBox, 8, 16, 76, 20, "分组框3", "中国联通",
         {"中国联通", "中国移动", "中国电信", "自己输入"}, {}, kSetting},
        {"分组框10", K::GroupBox, 6, 62, 118, 86, "分组框8", "电量"},
        {"编辑框_电量", K::Edit, 8, 16, 24, 16, "分组框10", "98", {}, {}, kNumberSetting},
        {"选择框_电量_充电中", K::CheckBox, 54, 16, 56, 16, "分组框10", "充电中", {}, {}, kSetting},
        {"选择框_电量_显示百分比", K::CheckBox, 8, 35, 101, 16, "分组框10", "显示电量数", {}, {}, kSetting},
        {"分组框1", K::GroupBox, 128, 62, 180, 40, "分组框8", "图标"},
        {"选择框_IOS8_360", K::CheckBox, 4, 16, 40, 16, "分组框1", "360", {}, {}, kSetting},
        {"选择框_IOS8_锁定", K::CheckBox, 41, 16, 46, 16, "分组框1", "锁定", {}, {}, kSetting},
        {"选择框_IOS8_GPS", K::CheckBox, 86, 16, 40, 16, "分组框1", "GPS", {}, {}, kSetting},
        {"选择框_IOS8_闹钟", K::CheckBox, 129, 16, 46, 16, "分组框1", "闹钟", {}, {}, kSetting},
        {"分组框2", K::GroupBox, 128, 104, 180, 44, "分组框8", "字体"},
        {"组合框_IOS8_字体", K::ComboBox, 5, 16, 89, 20, "分组框2", "苹果字体", {"苹果字体", "自定义"}, {},
         {.change = on_font_combo_changed}},

        // Entry editor.
        {"分组框4", K::GroupBox, 2, 200, 289, 90},
        {"图片框_头像", K::PictureBox, 2, 9, 80, 80, "分组框4", "", {}, {}, {}, nullptr, 9, -1, &kDefaultAvatarPicture},
        {"按钮9", K::Button, 82, 10, 25, 78, "分组框4", "更换头像", {}, {}, {.click = on_change_avatar_clicked}},
        {"标签7", K::Label, 128, 16, 32, 16, "分组框4", "日期："},
        {"标签6", K::Label, 128, 40, 32, 16, "分组框4", "内容："},
        {"标签8", K::Label, 128, 64, 32, 16, "分组框4", "金额："},
        {"编辑框_日期", K::Edit, 160, 16, 119, 20, "分组框4", "", {}, {}, {.key = on_date_key}},
        {"编辑框_内容", K::Edit, 160, 40, 119, 20, "分组框4", "", {}, {},
         {.key = on_content_key, .rightClick = on_content_right_click}},
        {"编辑框_金额", K::Edit, 160, 64, 119, 20, "分组框4", "", {}, {}, {.key = on_amount_key}},
        {"按钮6", K::Button, 293, 197, 78, 90, nullptr, "插入", {}, {}, {.click = on_insert_clicked}},
        {"分组框7", K::GroupBox, 375, 197, 164, 90, nullptr, "其他"},
        {"按钮1", K::Button, 3, 16, 88, 24, "分组框7", "随机产生一个", {}, {}, {.click = on_random_entry}},

        {"超级列表框1", K::ListControl, 5, 291, 534, 269, nullptr, "", {},
         {{"头像", 160}, {"日期", 70}, {"内容", 200}, {"金额", 80}}, {.rightClick = on_entry_list_right_click}},

        // The phone frame holds the preview pictures and their scroll bar. A later control lies above an
        // earlier one: the head comes after the content, so the content scrolled under it stays covered.
        {"外形框3", K::ShapeBox, 552, 8, 328, 552, nullptr, "", {}, {}, {.wheel = on_preview_wheel}},
        {"图片框_内容", K::PictureBox, 16, 104, 120, 88, "外形框3"},
        {"图片框_头", K::PictureBox, 16, 8, 120, 88, "外形框3"},
        {"纵向滚动条1", K::VScrollBar, 141, 80, 18, 144, "外形框3", "", {}, {}, {.change = on_preview_scroll}},
    },
    {
        {"交易记录_右键",
         {{"修改", on_modify_entry},
          {"删除", on_delete_entry},
          {"全部删除", on_delete_all_entries},
          {"-"},
          {"上移", on_move_entry_up},
          {"下移", on_move_entry_down}}},
        {"表情右键", {{"添加表情", on_add_emoticon}}},
        {"头像更换",
         {{"载入图片", on_load_avatar_picture},
          {"截取图片", on_crop_avatar},
          {"-"},
          {"随机", on_random_avatar},
          {"默认头像", on_default_avatar}}},
    },
    on_main_window_created,
    on_main_window_closing,
};
// clang-format on

void on_main_window_created(rt::Event&) {
  base::seedRandom(base::tickCount());
  if (program_title().empty()) program_title() = build_program_title();
  rt::set_caption(kName, program_title());
  rt::navigate(kName, "Notice", notice_address());
  rt::set_text(kName, "标签_网址", site_host_text());
  main_window_startup();
}

void on_site_label_clicked(rt::Event&) {
  Text address = home_page_address();
  open_url_in_browser(address);
}

void on_date_key(rt::Event& e) {
  if (e.key == VK_RETURN) rt::focus(kName, "编辑框_内容");
}

void on_content_right_click(rt::Event&) {
  set_emoticon_target(kName, "编辑框_内容");
  rt::popup_menu(kName, "表情右键");
}

}  // namespace maker
