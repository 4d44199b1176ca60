/*
 * Turns twips and system metrics into pixel sizes at a given DPI for windows, controls and icons.
 * The user32 functions that know about DPI are looked up by name once and kept in function-local
 * statics; where one is missing, an older system-wide call answers.
 */
#include "wingui/dpi_win32.h"
#include "wingui/device_context_win32.h"

namespace worldial {
namespace {

// A function of user32 that older systems lack; nullptr there.
template <typename Function>
Function* User32Function(const char* name) {
  // Through the generic function type, which converts to any other without a warning.
  return reinterpret_cast<Function*>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

int WindowDpi(HWND window) {
  static const auto getDpiForWindow = User32Function<UINT WINAPI(HWND)>("GetDpiForWindow");
  if (getDpiForWindow && window) {
    const UINT dpi = getDpiForWindow(window);
    // Zero means an invalid window; the screen's DPI then answers, as for a null window.
    if (dpi != 0) return static_cast<int>(dpi);
  }
  const WindowDC screen(nullptr);
  const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
  return dpi > 0 ? dpi : 96;
}

int SystemMetricForDpi(int index, int dpi) {
  static const auto forDpi = User32Function<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
  return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

UniqueIcon LoadIconForDpi(int id, int metric, int dpi) {
  const int size = SystemMetricForDpi(metric, dpi);
  // Loaded without LR_SHARED, the icon is the caller's to destroy, hence the owning handle.
  return UniqueIcon(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

void PlaceInTwips(HWND control, const TwipsRect& rect, int dpi) {
  const PixelRect pixels = TwipsToPixelRect(rect, dpi);
  SetWindowPos(control, nullptr, pixels.left, pixels.top, pixels.Width(), pixels.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE OuterSizeForClient(DWORD style, DWORD exStyle, bool hasMenu, double clientWidthTwips, double clientHeightTwips,
                        int dpi) {
  static const auto adjustForDpi =
      User32Function<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, TwipsToPixels(clientWidthTwips, dpi), TwipsToPixels(clientHeightTwips, dpi)};
  const BOOL menu = hasMenu ? TRUE : FALSE;
  // The fallback reckons the frame without regard to `dpi`. Both calls allow for a menu of one row
  // only.
  if (!adjustForDpi || !adjustForDpi(&rect, style, menu, exStyle, static_cast<UINT>(dpi))) {
    AdjustWindowRectEx(&rect, style, menu, exStyle);
  }
  // The frame grows outwards from 0,0, so left can be negative: 8 pixels of border around 400 run
  // from -8 to 408, 416 wide.
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace worldial
