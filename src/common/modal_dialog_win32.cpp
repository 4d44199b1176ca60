#include "common/modal_dialog_win32.h"

#include <cmath>

#include "common/dpi_win32.h"

namespace worldial {
namespace {

// An empty dialog template: the controls come from the derived dialog's layout table.
struct alignas(DWORD) EmptyTemplate {
  DLGTEMPLATE header;
  WORD menu = 0;
  WORD windowClass = 0;
  WORD title = 0;
};

}  // namespace

UniqueFont CreateDialogFont(int dpi, bool bold, bool underline) {
  const int height = -static_cast<int>(std::lround(8.25 * dpi / 72.0));
  return UniqueFont(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline ? TRUE : FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
}

INT_PTR ModalDialog::ShowModal(HWND owner) {
  const DialogFrame frame = Frame();
  EmptyTemplate dialogTemplate{};
  dialogTemplate.header.style = frame.style;
  dialogTemplate.header.dwExtendedStyle = frame.exStyle;
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner, DialogProc,
                                 reinterpret_cast<LPARAM>(this));
}

bool ModalDialog::OnCommand(WORD, WORD, HWND) { return false; }

INT_PTR ModalDialog::OnMessage(UINT, WPARAM, LPARAM, bool& handled) {
  handled = false;
  return 0;
}

HWND ModalDialog::AddControl(const wchar_t* className, const std::wstring& text, DWORD style, const TwipsRect& rect,
                             int id, DWORD exStyle) {
  HWND control = CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | style, TwipsToPixels(rect.left, dpi_),
                                 TwipsToPixels(rect.top, dpi_), TwipsToPixels(rect.width, dpi_),
                                 TwipsToPixels(rect.height, dpi_), window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  return control;
}

void ModalDialog::Close(INT_PTR result) { EndDialog(window_, result); }

bool ModalDialog::Initialise(HWND window) {
  window_ = window;
  dpi_ = WindowDpi(window);
  font_ = CreateDialogFont(dpi_);
  const DialogFrame frame = Frame();
  SetWindowTextW(window, frame.caption.c_str());
  const SIZE outer = OuterSizeForClient(frame.style, frame.exStyle, false, frame.clientWidthTwips,
                                        frame.clientHeightTwips, dpi_);
  RECT area{};
  HWND owner = GetWindow(window, GW_OWNER);
  if (frame.placement == DialogPlacement::CentreOverOwner && owner && IsWindowVisible(owner)) {
    GetWindowRect(owner, &area);
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  int left = area.left + (area.right - area.left - outer.cx) / 2;
  int top = area.top + (area.bottom - area.top - outer.cy) / 2;
  if (frame.placement == DialogPlacement::FixedClientOrigin) {
    RECT client{0, 0, 0, 0};
    AdjustWindowRectEx(&client, frame.style, FALSE, frame.exStyle);
    left = TwipsToPixels(frame.clientLeftTwips, dpi_) + client.left;
    top = TwipsToPixels(frame.clientTopTwips, dpi_) + client.top;
  }
  SetWindowPos(window, nullptr, left, top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return OnInit();
}

INT_PTR CALLBACK ModalDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ModalDialog*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return self->Initialise(window) ? TRUE : FALSE;
  }
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!self) return FALSE;
  if (message == WM_COMMAND) {
    return self->OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
  }
  bool handled = false;
  const INT_PTR result = self->OnMessage(message, wParam, lParam, handled);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, DWLP_USER, 0);
    self->window_ = nullptr;
  }
  return handled ? result : FALSE;
}

}  // namespace worldial
