#include "common/control_table_win32.h"

#include <commctrl.h>

#include "common/dpi_win32.h"

namespace worldial {
namespace {

HWND CreateToolTipWindow(HWND parent) {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
  InitCommonControlsEx(&classes);
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

void AddToolTip(HWND toolTips, HWND parent, HWND control, const wchar_t* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // accepted by every version of the common controls
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = parent;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text);
  SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

std::vector<HWND> CreateControls(HWND parent, std::span<const ControlSpec> table, int dpi, HFONT font) {
  std::vector<HWND> controls;
  controls.reserve(table.size());
  HWND toolTips = nullptr;
  for (const ControlSpec& entry : table) {
    // Created where it belongs: a control made empty and moved afterwards costs a second round of
    // size and position messages.
    const RECT place = PixelRect(entry.rect, dpi);
    HWND control = CreateWindowExW(entry.exStyle, entry.className, entry.text, WS_CHILD | entry.style, place.left,
                                   place.top, place.right - place.left, place.bottom - place.top, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), GetModuleHandleW(nullptr),
                                   nullptr);
    // A control may change the size it was made with (an up-down control narrows itself by a
    // pixel); that one is placed again.
    RECT made{};
    GetWindowRect(control, &made);
    if (made.right - made.left != place.right - place.left || made.bottom - made.top != place.bottom - place.top) {
      PlaceInTwips(control, entry.rect, dpi);
    }
    controls.push_back(control);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!entry.toolTip) continue;
    if (!toolTips) toolTips = CreateToolTipWindow(parent);
    AddToolTip(toolTips, parent, control, entry.toolTip);
  }
  return controls;
}

}  // namespace worldial
