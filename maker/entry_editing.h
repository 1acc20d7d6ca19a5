// Editing the bill list from the main window: insert from the entry editor, and the list's menu (modify,
// delete, delete all, move up and down). Each change rebuilds the list and the preview; nothing is saved
// here.
#pragma once

#include "base/text.h"
#include "maker/bill_entry.h"

namespace maker {

enum class MoveDirection { Up, Down };

// The text shown to the user when a field cannot go into the entry file; empty when every field can.
base::Text unstorable_field_message(const BillEntry& entry);

// The editor's avatar, date, content and amount as a new first row. False, with nothing inserted, when a
// field is empty (the three edits are then cleared) or cannot be stored (the edits are then kept and the user
// told).
bool insert_entry();
// The selected row's content through the input box.
void modify_entry();
void delete_entry(int row);
// After "确认删除？" is answered with OK.
void delete_all_entries();
void move_entry(int row, MoveDirection direction);
// The crop window on the avatar picture; its square becomes the avatar, kept as a new file under Src\FaceImg.
void crop_avatar();

}  // namespace maker
