// The common dialogs the main window uses: open, save, several files, font. No state between calls.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "base/text.h"

namespace first {

struct ChosenFont {
  base::Text face;
  int points = 0;
  bool bold = false;
  bool italic = false;
  COLORREF colour = 0;
};

// The Windows calls the dialogs go through; tests put their own in place to answer them.
struct DialogCalls {
  BOOL(WINAPI* open)(LPOPENFILENAMEA) = nullptr;
  BOOL(WINAPI* save)(LPOPENFILENAMEA) = nullptr;
  BOOL(WINAPI* openPreview)(LPOPENFILENAMEA) = nullptr;
  BOOL(WINAPI* savePreview)(LPOPENFILENAMEA) = nullptr;
  BOOL(WINAPI* font)(LPCHOOSEFONTA) = nullptr;
};
DialogCalls& dialogCalls();

// What a file dialog is given; every part may be left out.
struct FileOptions {
  bool preview = false;
  base::Text title;  // empty: the method's default title
  base::Text fileName;
  base::Text filter;  // "text|pattern|text|pattern"
  base::Text directory;
  base::Text defaultExtension;
  bool createPrompt = false;
  bool fileMustExist = false;
  bool pathMustExist = false;
  bool noChangeDir = false;
  // Asks before a file that is there is replaced; "否" returns to the dialog.
  bool overwritePrompt = false;
};

class FileDialog {
 public:
  using FileOptions = first::FileOptions;

  void Finalize() {}
  FileDialog& CopyFrom(const FileDialog&) { return *this; }
  // The chosen path, or "" when the user cancels. The control that had the focus has it again after each
  // dialog.
  base::Text OpenFile(const FileOptions& options = {});
  base::Text SaveFile(const FileOptions& options = {});
  // Full paths joined by "|"; "" on cancel.
  base::Text OpenFiles(const FileOptions& options = {});
  // False when cancelled; `chosen` is then untouched.
  bool ChooseFont(ChosenFont& chosen, const base::Text& face = "宋体", int points = 10);

  // The filter as the dialog takes it: every "|" a zero byte, two zero bytes at the end.
  static base::Text DialogFilter(const base::Text& filter);
};

}  // namespace first
