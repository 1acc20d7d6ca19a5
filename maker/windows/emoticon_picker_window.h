// EmoticonPickerWindow: the emoji and face pictures, one list per tab.
#pragma once

#include "runtime/window.h"

namespace maker {

extern const rt::WindowDef EmoticonPickerWindow;

void on_picker_created(rt::Event& e);
void on_emoji_double_click(rt::Event& e);    // 超级列表框1
void on_face_double_click(rt::Event& e);     // 超级列表框2
void on_picker_close_clicked(rt::Event& e);  // 按钮1
void on_picker_resized(rt::Event& e);

}  // namespace maker
