// The keyboard focus of a window that is no dialog, kept as the dialog manager keeps a dialog's:
// the control that had it when the window went inactive gets it back whenever the window is active
// again (after a dialog, a restore from the tray, a switch to another program); at first, and when
// that control is gone, the first control in the focus order gets it.
#pragma once

#include <windows.h>

namespace worldial {

class FocusKeeper {
 public:
  // WM_ACTIVATE: notes the control that has the focus as the window goes inactive.
  void OnActivate(HWND window, WPARAM state);
  // WM_SETFOCUS of the window itself: hands the focus on to the control.
  void OnSetFocus(HWND window);

 private:
  HWND last_ = nullptr;
};

}  // namespace worldial
