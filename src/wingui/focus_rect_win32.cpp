#include "wingui/focus_rect_win32.h"
#include "wingui/device_context_win32.h"

#include <commctrl.h>

namespace worldial {

bool HandleFocusRectMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
      InvalidateRect(control, nullptr, TRUE);
      return false;
    case WM_PAINT: {
      // The whole control is repainted under the rectangle, so that its dotted lines are drawn once
      // over fresh pixels. Hidden while the user works with the mouse only.
      const bool focused = GetFocus() == control && !(SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
      if (focused) InvalidateRect(control, nullptr, FALSE);
      result = DefSubclassProc(control, message, wParam, lParam);
      if (focused) {
        RECT client{};
        GetClientRect(control, &client);
        const WindowDC dc(control);
        DrawFocusRect(dc.get(), &client);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace worldial
