/*
 * Connects system windows and dialogs to their C++ objects. The message that carries the object's
 * pointer, WM_NCCREATE for a window or WM_INITDIALOG for a dialog, binds the two; from then on
 * Dispatch finds the object in the window's slot and passes messages to HandleMessage, until
 * WM_NCDESTROY unties them. WM_DPICHANGED goes to ChangeDpi instead.
 */
#include "wingui/window_base_win32.h"

namespace worldial {

bool RegisterFaceWindowClass(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The system takes a colour index plus one here, so that index 0 is not mistaken for no brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className;
  return RegisterClassExW(&windowClass) != 0;
}

LRESULT CALLBACK WindowBase::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    Bind(window, GWLP_USERDATA,
         static_cast<WindowBase*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams));
  }
  return Dispatch(window, GWLP_USERDATA, message, wParam, lParam);
}

INT_PTR CALLBACK WindowBase::DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<WindowBase*>(lParam);
    // Set before Dispatch runs, as it decides whether an unhandled message gets FALSE or
    // DefWindowProcW.
    self->dialog_ = true;
    Bind(window, DWLP_USER, self);
  }
  return Dispatch(window, DWLP_USER, message, wParam, lParam);
}

void WindowBase::Bind(HWND window, int slot, WindowBase* self) {
  self->window_ = window;
  SetWindowLongPtrW(window, slot, reinterpret_cast<LONG_PTR>(self));
}

LRESULT WindowBase::Dispatch(HWND window, int slot, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<WindowBase*>(GetWindowLongPtrW(window, slot));
  // Messages before the binding (a window's WM_GETMINMAXINFO, a dialog's WM_SETFONT).
  if (!self) return slot == DWLP_USER ? FALSE : DefWindowProcW(window, message, wParam, lParam);
  const LRESULT result = AtBoundary(
      self->moduleName_, self->dialog_ ? L"DialogProc" : L"WindowProc",
      [&]() -> LRESULT {
        if (message != WM_DPICHANGED) return self->HandleMessage(message, wParam, lParam);
        // The low word is the new DPI, 144 at 150 %, and lParam points to the outer rectangle the
        // system suggests.
        self->ChangeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        // Handled: the dialog manager must not scale the dialog a second time its own way.
        return self->dialog_ ? TRUE : 0;
      },
      [&] { return self->DefaultHandling(message, wParam, lParam); });
  // Unbound only after the handler has seen this last message; the object must live until then.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, slot, 0);
    self->window_ = nullptr;
  }
  return result;
}

void WindowBase::ChangeDpi(int dpi, const RECT& suggested) {
  if (dpi <= 0) return;
  dpi_ = dpi;
  // dpi_ is already set, as the new layout is computed from it.
  PlaceAtNewDpi(suggested);
  LayOutAtNewDpi();
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void WindowBase::PlaceAtNewDpi(const RECT& suggested) {
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT WindowBase::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const {
  // FALSE makes the dialog manager do its own default handling.
  return dialog_ ? FALSE : DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace worldial
