/*
 * Finds the DPI for a window and turns twips measurements into pixel places and sizes at that DPI.
 * Creating and moving a child both go through PixelRect, so rounding cannot make them differ.
 */
#include "common/dpi_win32.h"

namespace worldial {

int WindowDpi(HWND window) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  // Looked up at run time, once, because older Windows versions lack the function and a static
  // import would keep the program from starting there.
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow && window) {
    const UINT dpi = getDpiForWindow(window);
    // Zero means the window handle was not valid; the screen's DPI then serves instead.
    if (dpi != 0) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

RECT PixelRect(const TwipsRect& rect, int dpi) {
  const int left = TwipsToPixels(rect.left, dpi);
  const int top = TwipsToPixels(rect.top, dpi);
  // Width and height are converted on their own, not as the difference of two converted edges, so
  // controls of equal twips size get equal pixel size wherever they stand.
  return RECT{left, top, left + TwipsToPixels(rect.width, dpi), top + TwipsToPixels(rect.height, dpi)};
}

void PlaceInTwips(HWND control, const TwipsRect& rect, int dpi) {
  const RECT pixels = PixelRect(rect, dpi);
  SetWindowPos(control, nullptr, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE OuterSizeForClient(DWORD style, DWORD exStyle, bool hasMenu, double clientWidthTwips, double clientHeightTwips,
                        int dpi) {
  RECT rect{0, 0, TwipsToPixels(clientWidthTwips, dpi), TwipsToPixels(clientHeightTwips, dpi)};
  // Grows the rectangle outwards around the client area, which makes left and top negative; hence
  // the subtraction below.
  AdjustWindowRectEx(&rect, style, hasMenu ? TRUE : FALSE, exStyle);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace worldial
