#include "wingui/lazy_library_win32.h"

namespace worldial {

LazyLibrary& ShellLibrary() {
  static LazyLibrary shell(L"shell32.dll");
  return shell;
}

}  // namespace worldial
