// The emoji picker: two lists of pictures whose double-click appends an emoji code to a text control.
#pragma once

#include "base/text.h"
#include "runtime/window.h"

namespace maker {

using base::Text;

constexpr int kEmojiCount = 470;  // Src\表情\emoji\emoji_N.png, code /eNNN
constexpr int kFaceCount = 104;   // Src\表情\qq\Expression_N@2x.png, code /qNNN

// "/e" or "/q" and n in three digits: emoticon_code('e', 1) is "/e001".
Text emoticon_code(char set, int n);

// The text control whose caption receives the codes; the main window's content box until set.
void set_emoticon_target(const char* window, const char* control);
const Text& emoticon_target_window();
const Text& emoticon_target_control();

// Menu 表情右键 "添加表情": shows the picker (loading it once, owned by the main window) with its top-left
// corner at the mouse.
void on_add_emoticon(rt::Event& e);
void open_emoticon_picker();

}  // namespace maker
