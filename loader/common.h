// Helpers the start program shares: opening a page or file through the shell.
#pragma once

#include <string>

// Opens the text (a web address, a file) with the shell's "open" verb; a failure is not reported.
void ShellOpen(const std::string& text);
