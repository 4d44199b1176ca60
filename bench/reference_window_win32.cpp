/*
 * Creates one hidden top-level window, sizes it for the full pane grid at its own DPI, lets the
 * caller fill it, then shows it and pumps messages until it is destroyed. The caller's tick
 * function reaches the window procedure through the window's user data, so timer messages can run
 * it without a global. Destroying the window posts the quit message that ends the loop.
 */
#include "reference_window_win32.h"

#include "wingui/dpi_win32.h"
#include "wingui/window_base_win32.h"
#include "mainwindow/grid_geometry.h"
#include "settings/settings_store.h"

namespace worldial::bench {
namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT kClockInterval = 10;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      // The pointer is null until RunReferenceWindow stores it, and the function behind it may be
      // empty; either way the tick does nothing.
      if (const auto* tick = reinterpret_cast<const std::function<void()>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
          tick && *tick) {
        (*tick)();
      }
      return 0;
    case WM_SETFOCUS:
      // As Worldial's main window: the focus goes on to the first control that takes it (a pane's
      // title box, whose caret then blinks as in Worldial).
      if (HWND first = GetNextDlgTabItem(window, nullptr, FALSE); first && first != window) SetFocus(first);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int RunReferenceWindow(const ReferenceWindow& reference) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!RegisterFaceWindowClass(reference.className, WindowProcedure)) return 1;
  HWND window = CreateWindowExW(0, reference.className, reference.className, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, reference.menu, instance, nullptr);
  if (!window) return 1;
  // The DPI is read from the window itself, so the final size can be set only after creation.
  const int dpi = WindowDpi(window);
  const double width = grid::WindowWidth(kMaxPanes);
  const SIZE outer = OuterSizeForClient(kWindowStyle, 0, reference.menu != nullptr, grid::ClientWidth(width),
                                        grid::kClientHeight, dpi);
  SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Only the address is kept, so `reference` must outlive the message loop.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&reference.tick));
  if (reference.fill) reference.fill(window, dpi);
  ShowWindow(window, SW_SHOW);
  if (reference.clockTimer) SetTimer(window, 1, kClockInterval, nullptr);

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab and other dialog keys; a message it has processed must not be dispatched again.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace worldial::bench
