/*
 * Runs a modal dialog from an empty in-memory template and builds its contents in code. ShowModal
 * starts the system's modal loop; WM_INITDIALOG leads to Initialise, which sizes and places the
 * window and then calls the derived OnInit for the controls. After that HandleMessage sends
 * commands to OnCommand and the rest to OnMessage, until Close ends the loop with a result.
 */
#include "common/modal_dialog_win32.h"

#include <cmath>

#include "common/dpi_win32.h"

namespace worldial {
namespace {

// An empty dialog template: the controls come from the derived dialog's layout table.
struct alignas(DWORD) EmptyTemplate {
  // The three zero words must directly follow the header, as the template format expects: no menu,
  // the standard dialog class, no title. The system also requires DWORD alignment.
  DLGTEMPLATE header;
  WORD menu = 0;
  WORD windowClass = 0;
  WORD title = 0;
};

}  // namespace

UniqueFont CreateDialogFont(int dpi, bool bold, bool underline) {
  // A negative height asks for the character height rather than the cell height. At 96 DPI, 8.25 *
  // 96 / 72 gives 11; at 120 DPI, 13.75 rounds to 14.
  const int height = -static_cast<int>(std::lround(8.25 * dpi / 72.0));
  return UniqueFont(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline ? TRUE : FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
}

// Returns the value given to Close, or -1 when the dialog could not be created.
INT_PTR ModalDialog::ShowModal(HWND owner) {
  const DialogFrame frame = Frame();
  EmptyTemplate dialogTemplate{};
  dialogTemplate.header.style = frame.style;
  dialogTemplate.header.dwExtendedStyle = frame.exStyle;
  // `this` arrives as the lParam of WM_INITDIALOG. The template may live on the stack because the
  // call returns only after the dialog has ended.
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner, DialogProcedure,
                                 reinterpret_cast<LPARAM>(this));
}

bool ModalDialog::OnCommand(WORD, WORD, HWND) { return false; }

INT_PTR ModalDialog::OnMessage(UINT, WPARAM, LPARAM, bool& handled) {
  handled = false;
  return 0;
}

// Usable from OnInit onwards, when the DPI and the font are set. The returned handles are dropped.
void ModalDialog::AddControls(std::span<const ControlSpec> table) {
  CreateControls(Handle(), table, dpi_, font_.get());
}

// EndDialog only marks the dialog as finished; the window lives until the current message has been
// handled, so code after Close still runs.
void ModalDialog::Close(INT_PTR result) { EndDialog(Handle(), result); }

// The order matters: the font needs the DPI, and OnInit comes last because it needs both and the
// final window size.
bool ModalDialog::Initialise() {
  HWND window = Handle();
  dpi_ = WindowDpi(window);
  font_ = CreateDialogFont(dpi_);
  const DialogFrame frame = Frame();
  SetWindowTextW(window, frame.caption.c_str());
  const SIZE outer =
      OuterSizeForClient(frame.style, frame.exStyle, false, frame.clientWidthTwips, frame.clientHeightTwips, dpi_);
  RECT area{};
  HWND owner = GetWindow(window, GW_OWNER);
  // A hidden or missing owner gives no useful centre, so the work area, the screen without the
  // taskbar, is used.
  if (frame.placement == DialogPlacement::CentreOverOwner && owner && IsWindowVisible(owner)) {
    GetWindowRect(owner, &area);
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  // An area 0..1920 and a dialog 400 wide give left = 760.
  int left = area.left + (area.right - area.left - outer.cx) / 2;
  int top = area.top + (area.bottom - area.top - outer.cy) / 2;
  if (frame.placement == DialogPlacement::FixedClientOrigin) {
    RECT client{0, 0, 0, 0};
    // Adjusting an empty client area yields the frame's thickness as negative left and top; adding
    // them moves from the client origin to the window's outer corner.
    AdjustWindowRectEx(&client, frame.style, FALSE, frame.exStyle);
    left = TwipsToPixels(frame.clientLeftTwips, dpi_) + client.left;
    top = TwipsToPixels(frame.clientTopTwips, dpi_) + client.top;
  }
  SetWindowPos(window, nullptr, left, top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return OnInit();
}

// WM_INITDIALOG and WM_COMMAND never reach OnMessage.
LRESULT ModalDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return Initialise() ? TRUE : FALSE;
  if (message == WM_COMMAND) {
    return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
  }
  bool handled = false;
  const INT_PTR result = OnMessage(message, wParam, lParam, handled);
  // The flag decides, not the value: a handled message may well have the result 0.
  return handled ? result : DefaultHandling(message, wParam, lParam);
}

}  // namespace worldial
