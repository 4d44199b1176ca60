#include "winservices/translucent_wnd_win32.h"

#include "winservices/layered_window_support.h"

namespace worldial::MTranslucentWnd {
namespace {

// Writes the extended style. A zero return is a failure only when the call set an error: the
// previous style may well have been 0.
bool WriteExStyle(HWND window, LONG_PTR exStyle) {
  SetLastError(ERROR_SUCCESS);
  return SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle) != 0 || GetLastError() == ERROR_SUCCESS;
}

LONG_PTR ReadExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

}  // namespace

bool TranslucencySupported() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof(version);
  // The query is deprecated in favour of feature tests, but the rule is about the reported
  // platform and version. Its result is not needed: a failed call leaves the record zeroed.
#ifdef _MSC_VER
#pragma warning(push)
#pragma warning(disable : 4996)
#endif
  GetVersionExW(&version);
#ifdef _MSC_VER
#pragma warning(pop)
#endif
  return LayeredWindowsAvailable(version.dwPlatformId, version.dwMajorVersion);
}

HWND TopVisibleAncestor(HWND window) {
  for (HWND parent = GetParent(window); IsWindowVisible(parent); parent = GetParent(window)) window = parent;
  return window;
}

bool MakeTranslucent(HWND window, uint8_t alpha) {
  if (!TranslucencySupported()) return false;
  const HWND target = TopVisibleAncestor(window);
  // Without its opacity a freshly layered window would not show at all, so stop if the style failed.
  if (!WriteExStyle(target, ReadExStyle(target) | WS_EX_LAYERED)) return false;
  return SetLayeredWindowAttributes(target, 0, alpha, LWA_ALPHA) != 0;
}

bool MakeOpaque(HWND window) {
  if (!TranslucencySupported()) return false;
  const HWND target = TopVisibleAncestor(window);
  // Fully opaque first, so that no translucent frame shows while the window stops being layered.
  SetLayeredWindowAttributes(target, 0, 255, LWA_ALPHA);
  return WriteExStyle(target, ReadExStyle(target) & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
}

}  // namespace worldial::MTranslucentWnd
