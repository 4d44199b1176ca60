#include "wingui/dialog_base_win32.h"

#include "wingui/dpi_win32.h"
#include "common/layout_fit.h"
#include "wingui/system_colours_win32.h"

namespace worldial {
namespace {

// An empty dialog template: the controls come from the derived dialog's layout table.
struct alignas(DWORD) EmptyTemplate {
  DLGTEMPLATE header;
  WORD menu = 0;
  WORD windowClass = 0;
  WORD title = 0;
};

// The work area of the monitor that shows `window`, or of the one nearest to `fallback` when
// there is no such window.
PixelRect WorkAreaNear(HWND window, const RECT& fallback) {
  HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                            : MonitorFromRect(&fallback, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
  return ToPixelRect(info.rcWork);
}

// The dialog's outer rectangle on the screen: first where its placement puts it, then moved into
// the work area of its owner's monitor.
PixelRect DialogRect(const DialogFrame& frame, HWND owner, int dpi) {
  const SIZE outer =
      OuterSizeForClient(frame.style, frame.exStyle, false, frame.clientWidthTwips, frame.clientHeightTwips, dpi);
  RECT ownerRect{};
  if (owner) GetWindowRect(owner, &ownerRect);
  // Without an owner, the primary screen's: the one that holds the point (0, 0).
  const PixelRect workArea = WorkAreaNear(owner, ownerRect);
  const bool ownerShown = owner && IsWindowVisible(owner);
  const bool overOwner = frame.placement == DialogPlacement::CentreOverOwner && ownerShown;
  PixelRect placed{};
  if (frame.placement == DialogPlacement::FixedClientOrigin) {
    RECT client{0, 0, 0, 0};
    AdjustWindowRectEx(&client, frame.style, FALSE, frame.exStyle);
    placed.left = TwipsToPixels(frame.clientLeftTwips, dpi) + client.left;
    placed.top = TwipsToPixels(frame.clientTopTwips, dpi) + client.top;
  } else {
    // Centred over the owner, or over the screen that shows the owner.
    const PixelRect area = overOwner ? ToPixelRect(ownerRect) : workArea;
    placed.left = area.left + (area.Width() - outer.cx) / 2;
    placed.top = area.top + (area.Height() - outer.cy) / 2;
  }
  placed.right = placed.left + outer.cx;
  placed.bottom = placed.top + outer.cy;
  return MoveInside(placed, workArea);
}

}  // namespace

INT_PTR DialogBase::ShowModal(HWND owner) {
  const DialogFrame frame = Frame();
  EmptyTemplate dialogTemplate{};
  dialogTemplate.header.style = frame.style;
  dialogTemplate.header.dwExtendedStyle = frame.exStyle;
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner, DialogProcedure,
                                 reinterpret_cast<LPARAM>(this));
}

bool DialogBase::ShowModeless(HWND owner) {
  const DialogFrame frame = Frame();
  EmptyTemplate dialogTemplate{};
  dialogTemplate.header.style = frame.style;
  dialogTemplate.header.dwExtendedStyle = frame.exStyle;
  modeless_ = true;
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner, DialogProcedure,
                                           reinterpret_cast<LPARAM>(this));
  if (!dialog) return false;
  ShowWindow(dialog, SW_SHOW);
  return true;
}

bool DialogBase::OnCommand(WORD, WORD, HWND) { return false; }

INT_PTR DialogBase::OnMessage(UINT, WPARAM, LPARAM, bool& handled) {
  handled = false;
  return 0;
}

void DialogBase::Close(INT_PTR result) {
  if (modeless_) {
    DestroyWindow(Handle());
  } else {
    EndDialog(Handle(), result);
  }
}

bool DialogBase::Initialise() {
  HWND window = Handle();
  SetDpi(WindowDpi(window));
  layout_ = TwipsLayout(Dpi());
  const DialogFrame frame = Frame();
  SetWindowTextW(window, frame.caption.c_str());
  const PixelRect placed = DialogRect(frame, GetWindow(window, GW_OWNER), Dpi());
  SetWindowPos(window, nullptr, placed.left, placed.top, placed.Width(), placed.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  return OnInit();
}

void DialogBase::LayOutAtNewDpi() {
  layout_.Rescale(Handle(), Dpi());
  OnLayOut();
}

LRESULT DialogBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return Initialise() ? TRUE : FALSE;
  if (message == WM_COMMAND) {
    return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
  }
  bool handled = false;
  const INT_PTR result = OnMessage(message, wParam, lParam, handled);
  if (handled) return result;
  // Labels, frame captions and read-only boxes show on the face: its own text colour reads there,
  // where the window text colour the system would give them need not.
  if (message == WM_CTLCOLORSTATIC) return reinterpret_cast<INT_PTR>(UseFaceColours(reinterpret_cast<HDC>(wParam)));
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace worldial
