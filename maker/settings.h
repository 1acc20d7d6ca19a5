// The status-bar settings of the main window and their file, Config.ini (section "IOS8").
#pragma once

#include "base/text.h"

namespace maker {

inline constexpr const char* kMainWindow = "MainWindow";

base::Text config_path();
// Only the first page style has settings; any other style loads and saves nothing.
void load_settings(int style = 0);
// False (and a message to the user) when Config.ini or the entry file could not be written; the previous
// files are then left as they were.
bool save_settings(int style = 0);

}  // namespace maker
