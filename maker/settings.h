// The status-bar settings of the main window and their file, Config.ini (section "IOS8").
#pragma once

#include "base/text.h"

namespace maker {

inline constexpr const char* kMainWindow = "MainWindow";

base::Text config_path();
// Only the first page style has settings; any other style loads and saves nothing. Text settings are held to
// a length the status bar has room for, when read and when typed.
void load_settings(int style = 0);
// Writes Config.ini and the entry file. Empty when both were saved (or had nothing to lose); else what was
// not saved and why, for the user: the previous files are then left as they were, and what could not go
// into them is put in files of their own beside them. A Config.ini that was not read at start takes only the
// settings changed since, and only once it can be read; one that is read-only is not replaced. Settings left
// as they were at start lose nothing when Config.ini cannot take them.
base::Text save_settings(int style = 0);

}  // namespace maker
