#include "wingui/file_dialog_win32.h"

#include "wingui/lazy_library_win32.h"

namespace worldial {

bool ShowFileDialog(FileDialog kind, OPENFILENAMEW& dialog) {
  // comdlg32 brings the printing chain with it: most runs never open a file dialog.
  static LazyLibrary commonDialogs(L"comdlg32.dll");
  auto* show = commonDialogs.Find<decltype(GetSaveFileNameW)>(kind == FileDialog::Save ? "GetSaveFileNameW"
                                                                                       : "GetOpenFileNameW");
  return show && show(&dialog);
}

}  // namespace worldial
