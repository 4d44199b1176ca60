// The common Open and Save dialogs, whose DLL is loaded the first time one is shown.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

namespace worldial {

enum class FileDialog { Open, Save };

// Shows the dialog; false when the user cancelled it or it could not be shown.
bool ShowFileDialog(FileDialog kind, OPENFILENAMEW& dialog);

}  // namespace worldial
