#include "wingui/focus_keeper_win32.h"

namespace worldial {

void FocusKeeper::OnActivate(HWND window, WPARAM state) {
  if (LOWORD(state) != WA_INACTIVE) return;
  HWND focus = GetFocus();
  if (focus && IsChild(window, focus)) last_ = focus;
}

void FocusKeeper::OnSetFocus(HWND window) {
  HWND target = last_;
  if (!target || !IsChild(window, target) || !IsWindowVisible(target)) {
    target = GetNextDlgTabItem(window, nullptr, FALSE);
  } else if (!IsWindowEnabled(target)) {
    // A control that was disabled meanwhile (a pane that now follows a zone): the next one takes it.
    target = GetNextDlgTabItem(window, target, FALSE);
  }
  last_ = target;
  if (target) SetFocus(target);
}

}  // namespace worldial
