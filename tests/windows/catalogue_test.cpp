// The window catalogue against the live windows: every control with its kind, place, parent and texts, the
// windows' sizes, the menus, the built-in pictures and the start window's fonts.
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "maker/windows/crop_window.h"
#include "maker/windows/emoticon_picker_window.h"
#include "maker/windows/main_window.h"
#include "maker/windows/style_chooser_window.h"
#include "support.h"
#include "support/input.h"

namespace {

using rt::Kind;

struct Expected {
  const char* name;
  Kind kind;
  int x, y, w, h;
  const char* parent;                   // null: the window
  const char* text;                     // caption or initial text; null: not looked at
  std::vector<const char*> items = {};  // combo items, tab names or list columns
};

struct Catalogue {
  const rt::WindowDef* def;
  int w, h;
  std::vector<Expected> controls;
};

// Group boxes and the phone frame's children: the catalogue names no parent or no place; these are ours.
// clang-format off
const Catalogue kMain{&maker::MainWindow, 893, 595, {
    {"按钮1", Kind::Button, 3, 16, 88, 24, "分组框7", "随机产生一个"},
    {"编辑框_日期", Kind::Edit, 160, 16, 119, 20, "分组框4", ""},
    {"编辑框_内容", Kind::Edit, 160, 40, 119, 20, "分组框4", ""},
    {"编辑框_金额", Kind::Edit, 160, 64, 119, 20, "分组框4", ""},
    {"标签7", Kind::Label, 128, 16, 32, 16, "分组框4", "日期："},
    {"标签6", Kind::Label, 128, 40, 32, 16, "分组框4", "内容："},
    {"标签8", Kind::Label, 128, 64, 32, 16, "分组框4", "金额："},
    {"图片框_头像", Kind::PictureBox, 2, 9, 80, 80, "分组框4", nullptr},
    {"按钮9", Kind::Button, 82, 10, 25, 78, "分组框4", "更换头像"},
    {"按钮6", Kind::Button, 293, 197, 78, 90, nullptr, "插入"},
    {"超级列表框1", Kind::ListControl, 5, 291, 534, 269, nullptr, nullptr, {"头像", "日期", "内容", "金额"}},
    {"选择框_IOS8_GPS", Kind::CheckBox, 86, 16, 40, 16, "分组框1", "GPS"},
    {"选择框_IOS8_锁定", Kind::CheckBox, 41, 16, 46, 16, "分组框1", "锁定"},
    {"选择框_IOS8_闹钟", Kind::CheckBox, 129, 16, 46, 16, "分组框1", "闹钟"},
    {"选择框_IOS8_360", Kind::CheckBox, 4, 16, 40, 16, "分组框1", "360"},
    {"选择框_电量_显示百分比", Kind::CheckBox, 8, 35, 101, 16, "分组框10", "显示电量数"},
    {"选择框_电量_充电中", Kind::CheckBox, 54, 16, 56, 16, "分组框10", "充电中"},
    {"编辑框_电量", Kind::Edit, 8, 16, 24, 16, "分组框10", "98"},
    {"编辑框_手机时间", Kind::Edit, 7, 16, 63, 16, "分组框9", "15:10"},
    {"编辑框_信号个数", Kind::Edit, 7, 16, 15, 20, "分组框6", "4"},
    {"编辑框_IOS8_运营商", Kind::ComboBox, 8, 16, 76, 20, "分组框3", "中国联通",
     {"中国联通", "中国移动", "中国电信", "自己输入"}},
    {"组合框_IOS8_上网类型", Kind::ComboBox, 3, 16, 49, 20, "分组框5", "3G", {"3G", "4G", "Wifi"}},
    {"组合框_IOS8_字体", Kind::ComboBox, 5, 16, 89, 20, "分组框2", "苹果字体", {"苹果字体", "自定义"}},
    {"按钮_生成", Kind::Button, 314, 0, 80, 34, nullptr, "刷新预览"},
    {"按钮_生成2", Kind::Button, 392, 0, 66, 34, nullptr, "保存"},
    {"按钮_生成1", Kind::Button, 458, 0, 80, 34, nullptr, "复制截图"},
    {"外形框3", Kind::ShapeBox, 552, 8, 328, 552, nullptr, nullptr},
    {"图片框_头", Kind::PictureBox, 16, 8, 120, 88, "外形框3", nullptr},
    {"图片框_内容", Kind::PictureBox, 16, 104, 120, 88, "外形框3", nullptr},
    {"纵向滚动条1", Kind::VScrollBar, 141, 80, 18, 144, "外形框3", nullptr},
    {"选择夹2", Kind::TabControl, 2, 35, 224, 165, nullptr, nullptr, {"android", "ios"}},
    {"Notice", Kind::Browser, 226, 35, 0, 0, nullptr, nullptr},
    {"标签_网址", Kind::Label, 3, 10, 0, 0, nullptr, nullptr},
    {"分组框8", Kind::GroupBox, 230, 35, 313, 154, nullptr, "●①.手机参数●"},
    {"分组框9", Kind::GroupBox, 6, 18, 80, 42, "分组框8", "时间"},
    {"分组框10", Kind::GroupBox, 6, 62, 118, 86, "分组框8", "电量"},
    {"分组框6", Kind::GroupBox, 90, 18, 34, 42, "分组框8", "信号"},
    {"分组框5", Kind::GroupBox, 128, 18, 62, 42, "分组框8", "网络"},
    {"分组框3", Kind::GroupBox, 194, 18, 114, 42, "分组框8", "运营商"},
    {"分组框1", Kind::GroupBox, 128, 62, 180, 40, "分组框8", "图标"},
    {"分组框2", Kind::GroupBox, 128, 104, 180, 44, "分组框8", "字体"},
    {"分组框7", Kind::GroupBox, 375, 197, 164, 90, nullptr, "其他"},
    {"分组框4", Kind::GroupBox, 2, 200, 289, 90, nullptr, ""},
}};

const Catalogue kStyle{&maker::StyleChooserWindow, 573, 272, {
    {"按钮1", Kind::Button, 8, 8, 176, 224, nullptr, "苹果(IOS8)"},
    {"标签_客服", Kind::Label, 194, 154, 278, 48, nullptr, nullptr},
    {"标签_客服1", Kind::Label, 184, 8, 376, 32, nullptr, nullptr},
    {"标签_客服2", Kind::Label, 272, 88, 224, 56, nullptr, nullptr},
    {"标签_客服3", Kind::Label, 424, 40, 136, 40, nullptr, nullptr},
    {"标签_客服4", Kind::Label, 362, 196, 0, 0, nullptr, nullptr},
    {"标签1", Kind::Label, 194, 227, 352, 16, nullptr, nullptr},
}};

const Catalogue kPicker{&maker::EmoticonPickerWindow, 293, 188, {
    {"选择夹1", Kind::TabControl, 0, 0, 296, 176, nullptr, nullptr, {"emoji", "QQ表情"}},
    {"超级列表框1", Kind::ListControl, 0, 20, 248, 160, "选择夹1", nullptr},
    {"超级列表框2", Kind::ListControl, 0, 20, 248, 160, "选择夹1", nullptr},
    {"按钮1", Kind::Button, 269, 0, 24, 22, nullptr, nullptr},
}};

const Catalogue kCrop{&maker::CropWindow, 406, 382, {
    {"画板1", Kind::DrawingBoard, 0, 0, 120, 100, nullptr, nullptr},
    {"外形框1", Kind::ShapeBox, 160, 136, 69, 21, nullptr, nullptr},
    {"按钮1", Kind::Button, 1, 1, 20, 19, "外形框1", nullptr},
    {"按钮2", Kind::Button, 20, 1, 48, 19, "外形框1", nullptr},
}};
// clang-format on

// Pairs that the catalogue itself places over each other.
const std::vector<std::pair<std::string, std::string>> kCatalogueOverlaps = {
    {"选择框_IOS8_360", "选择框_IOS8_锁定"},
    {"选择框_IOS8_锁定", "选择框_IOS8_GPS"},
    {"按钮_生成", "按钮_生成2"},
    {"按钮1", "按钮2"},
    {"选择夹1", "按钮1"},
    {"超级列表框1", "超级列表框2"},
    // The site label, as large as its text, reaches into the foot of the advert's box, below its text.
    {"标签_客服", "标签_客服4"}};

std::string className(HWND hwnd) {
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

// The live control is of the kind: its window class, and for buttons and bars its style.
bool isKind(HWND hwnd, Kind kind) {
  const std::string cls = className(hwnd);
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  switch (kind) {
    case Kind::Button:
      return cls == "Button" && (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
    case Kind::CheckBox:
      return cls == "Button" && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
    case Kind::GroupBox:
      return cls == "Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
    case Kind::Edit:
      return cls == "Edit";
    case Kind::Label:
      return cls == "Static";
    case Kind::ComboBox:
      return cls == "ComboBox";
    case Kind::ListControl:
      return cls == WC_LISTVIEWA;
    case Kind::TabControl:
      return cls == WC_TABCONTROLA;
    case Kind::VScrollBar:
      return cls == "ScrollBar" && (style & SBS_VERT);
    case Kind::PictureBox:
      return cls == "OstrelPictureBox";
    case Kind::ShapeBox:
      return cls == "OstrelShapeBox";
    case Kind::Browser:
      return cls == "OstrelBrowser";
    case Kind::DrawingBoard:
      return cls == "OstrelDrawingBoard";
  }
  return false;
}

std::vector<std::string> itemsOf(const char* window, const Expected& c) {
  std::vector<std::string> items;
  HWND hwnd = rt::control_handle(window, c.name);
  char text[128];
  if (c.kind == Kind::ComboBox) {
    const int n = static_cast<int>(SendMessageA(hwnd, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) items.push_back(rt::combo_item(window, c.name, i));
  } else if (c.kind == Kind::TabControl) {
    for (int i = 0; i < TabCtrl_GetItemCount(hwnd); ++i) {
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(hwnd, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
      items.push_back(text);
    }
  } else if (c.kind == Kind::ListControl) {
    for (int i = 0;; ++i) {
      LVCOLUMNA column{};
      column.mask = LVCF_TEXT;
      column.pszText = text;
      column.cchTextMax = sizeof text;
      if (!SendMessageA(hwnd, LVM_GETCOLUMNA, i, reinterpret_cast<LPARAM>(&column))) break;
      items.push_back(text);
    }
  }
  return items;
}

RECT placed(const char* window, const char* name) {
  return rt::geometry(window, name);
}

bool overlap(const RECT& a, const RECT& b) {
  RECT both;
  return IntersectRect(&both, &a, &b) != 0;
}

// The main window's start-up sizes the phone frame, the preview pictures and their scroll bar to the page.
bool laidOutByPreview(const char* window, const std::string& control) {
  static const char* const laidOut[] = {"外形框3", "图片框_头", "图片框_内容", "纵向滚动条1"};
  if (std::string(window) != "MainWindow") return false;
  for (const char* name : laidOut)
    if (control == name) return true;
  return false;
}

bool allowedOverlap(const std::string& a, const std::string& b) {
  for (const auto& [x, y] : kCatalogueOverlaps)
    if ((a == x && b == y) || (a == y && b == x)) return true;
  return false;
}

class CatalogueTest : public test::WindowsTest, public testing::WithParamInterface<const Catalogue*> {};

TEST_P(CatalogueTest, EveryControlIsLiveWithItsKindPlaceParentAndTexts) {
  const Catalogue& cat = *GetParam();
  const char* window = cat.def->name;
  ASSERT_NE(rt::load_window(*cat.def), nullptr);
  RECT client;
  GetClientRect(rt::window_handle(window), &client);
  if (std::string(window) != "CropWindow") {  // sized to the picture it crops when it opens
    EXPECT_EQ(client.right, cat.w);
    EXPECT_EQ(client.bottom, cat.h);
  }
  EXPECT_EQ(cat.def->controls.size(), cat.controls.size()) << "controls beyond the catalogue";
  for (const Expected& c : cat.controls) {
    SCOPED_TRACE(c.name);
    HWND hwnd = rt::control_handle(window, c.name);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(isKind(hwnd, c.kind)) << className(hwnd);
    const RECT r = placed(window, c.name);
    if (laidOutByPreview(window, c.name)) continue;
    EXPECT_EQ(r.left, c.x);
    EXPECT_EQ(r.top, c.y);
    const bool sizedToText = c.kind == Kind::Label && c.w == 0 && c.h == 0;  // see links_test
    if (!sizedToText) {
      EXPECT_EQ(r.right - r.left, c.w);
    }
    if (!sizedToText && c.kind != Kind::ComboBox) {  // the system sizes a closed combo
      EXPECT_EQ(r.bottom - r.top, c.h);
    }
    EXPECT_EQ(GetParent(hwnd), c.parent ? rt::control_handle(window, c.parent) : rt::window_handle(window));
    if (c.text) {
      EXPECT_EQ(rt::text(window, c.name), c.text);
    }
    EXPECT_EQ(itemsOf(window, c), std::vector<std::string>(c.items.begin(), c.items.end()));
  }
}

// Our own placing of the group boxes and what they frame: inside the parent, and clear of each other.
TEST_P(CatalogueTest, NothingOverlapsThatTheCatalogueDoesNotOverlap) {
  const Catalogue& cat = *GetParam();
  const char* window = cat.def->name;
  ASSERT_NE(rt::load_window(*cat.def), nullptr);
  for (size_t i = 0; i < cat.controls.size(); ++i) {
    const Expected& a = cat.controls[i];
    const RECT ra = placed(window, a.name);
    if (a.parent && std::strncmp(a.parent, "分组框", std::strlen("分组框")) == 0) {
      const RECT p = placed(window, a.parent);
      EXPECT_TRUE(ra.right <= p.right - p.left && ra.bottom <= p.bottom - p.top)
          << a.name << " leaves its frame";
    }
    for (size_t j = i + 1; j < cat.controls.size(); ++j) {
      const Expected& b = cat.controls[j];
      if ((a.parent ? a.parent : "") != std::string(b.parent ? b.parent : "")) continue;
      if (allowedOverlap(a.name, b.name)) continue;
      EXPECT_FALSE(overlap(ra, placed(window, b.name))) << a.name << " and " << b.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, CatalogueTest, testing::Values(&kStyle, &kMain, &kPicker, &kCrop),
                         [](const testing::TestParamInfo<const Catalogue*>& p) {
                           return std::string(p.param->def == &maker::MainWindow           ? "Main"
                                              : p.param->def == &maker::StyleChooserWindow ? "StyleChooser"
                                              : p.param->def == &maker::EmoticonPickerWindow
                                                  ? "EmoticonPicker"
                                                  : "Crop");
                         });

using MenusTest = test::WindowsTest;

TEST_F(MenusTest, MainWindowMenusHaveTheirItemsInOrder) {
  ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
  using Items = std::vector<std::string>;
  EXPECT_EQ(test::menu_items("MainWindow", "交易记录_右键"),
            (Items{"修改", "删除", "全部删除", "-", "上移", "下移"}));
  EXPECT_EQ(test::menu_items("MainWindow", "表情右键"), (Items{"添加表情"}));
  EXPECT_EQ(test::menu_items("MainWindow", "头像更换"),
            (Items{"载入图片", "截取图片", "-", "随机", "默认头像"}));
}

TEST_F(MenusTest, ListRightClickAndAvatarButtonPopUpTheirMenus) {
  ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
  std::vector<std::string> shown;
  rt::set_menu_answerer([&](const rt::MenuDef& m) {
    shown.push_back(m.name);
    return -1;
  });
  test::rightClick("MainWindow", "超级列表框1");
  test::click("MainWindow", "按钮9");
  test::rightClick("MainWindow", "编辑框_内容");
  EXPECT_EQ(shown, (std::vector<std::string>{"交易记录_右键", "头像更换", "表情右键"}));
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const base::Bytes& png) {
  if (png.size() < 24 || png[0] != 0x89 || png[1] != 'P') return {0, 0};
  auto be = [&](size_t at) {
    return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
  };
  return {be(16), be(20)};
}

using PicturesTest = test::WindowsTest;

TEST_F(PicturesTest, AvatarAndCropButtonsCarryTheirBuiltInPictures) {
  ASSERT_NE(rt::load_window(maker::MainWindow), nullptr);
  EXPECT_EQ(pngSize(rt::picture("MainWindow", "图片框_头像")), std::make_pair(80, 80));
  ASSERT_NE(rt::load_window(maker::CropWindow), nullptr);
  EXPECT_EQ(pngSize(rt::picture("CropWindow", "按钮1")), std::make_pair(20, 19));  // × cancel
  EXPECT_EQ(pngSize(rt::picture("CropWindow", "按钮2")), std::make_pair(48, 19));  // √ confirm
}

std::string faceOf(const char* window, const char* control) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(rt::control_handle(window, control), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  return font.lfFaceName;
}

TEST_F(PicturesTest, StartWindowUsesItsNamedFonts) {
  ASSERT_NE(rt::load_window(maker::StyleChooserWindow), nullptr);
  EXPECT_EQ(faceOf("StyleChooserWindow", "按钮1"), "黑体");
  std::vector<std::string> faces;
  for (const char* label : {"标签_客服", "标签_客服1", "标签_客服2", "标签_客服3", "标签_客服4", "标签1"})
    faces.push_back(faceOf("StyleChooserWindow", label));
  for (const char* face : {"宋体", "黑体", "华文行楷"})
    EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
}

}  // namespace
