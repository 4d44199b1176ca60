#include "wingui/visual_theme_win32.h"

#include <uxtheme.h>

#include "wingui/lazy_library_win32.h"

namespace worldial {

void DrawWithoutTheme(HWND control) {
  // Not one of the system's known DLLs: linked at load time, it would be looked for beside the program.
  static LazyLibrary themes(L"uxtheme.dll");
  // A name that matches no theme turns the theme off; an empty one is refused on some systems.
  if (auto* setTheme = themes.Find<decltype(SetWindowTheme)>("SetWindowTheme")) setTheme(control, L" ", L" ");
}

}  // namespace worldial
