// The keyboard focus kept across a modal box or dialog.
#pragma once

#include <windows.h>

namespace base {

// A closing box or common dialog gives the focus to its owner window, not to the control in it that had
// the focus: the user would have to click before typing on. The control gets it back when the object goes,
// unless it went away or cannot take the focus meanwhile.
class KeptFocus {
 public:
  KeptFocus() : had_(GetFocus()) {}
  ~KeptFocus() {
    if (had_ && GetFocus() != had_ && IsWindow(had_) && IsWindowVisible(had_) && IsWindowEnabled(had_))
      SetFocus(had_);
  }
  KeptFocus(const KeptFocus&) = delete;
  KeptFocus& operator=(const KeptFocus&) = delete;

 private:
  HWND had_;
};

}  // namespace base
