#include "pane/pane_menu_win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include "pane/pane_window_win32.h"

namespace worldial {
namespace {

constexpr UINT_PTR kMenuKeySubclassId = 2;

// A menu asked for from the keyboard comes without a place: both coordinates are -1.
bool FromKeyboard(LPARAM screenPoint) { return GET_X_LPARAM(screenPoint) == -1 && GET_Y_LPARAM(screenPoint) == -1; }

// A box shows its own edit menu on a right-click, but Shift+F10 and the menu key open the pane's.
LRESULT CALLBACK MenuKeyProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
  return AtBoundary(
      L"DisplayControl", L"ContextMenu",
      [&] {
        if (message == WM_CONTEXTMENU && FromKeyboard(lParam)) {
          return SendMessageW(GetParent(edit), message, wParam, lParam);
        }
        if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, MenuKeyProc, id);
        return DefSubclassProc(edit, message, wParam, lParam);
      },
      [&] { return DefSubclassProc(edit, message, wParam, lParam); });
}

}  // namespace

void SendMenuKeysToPane(HWND box) { SetWindowSubclass(box, MenuKeyProc, kMenuKeySubclassId, 0); }

void PaneWindow::ShowPaneMenu(LPARAM screenPoint) {
  if (!menuHandler_) return;
  POINT at{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
  if (FromKeyboard(screenPoint)) {
    // From the keyboard: below the box that has the focus, or at the pane's corner.
    RECT box{};
    HWND focus = GetFocus();
    GetWindowRect(focus && IsChild(Handle(), focus) ? focus : Handle(), &box);
    at = {box.left, box.bottom};
  }
  menuHandler_(at);
}

}  // namespace worldial
