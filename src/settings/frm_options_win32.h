// frmOptions: the modal Options dialog (pane count, translucency, start with the system).
#pragma once

#include <windows.h>

#include "common/error_reporter.h"
#include "settings/pane_settings_owner.h"
#include "settings/settings_store.h"

namespace worldial {

// The dialog's control identifiers; tests drive the dialog through them.
namespace options_ids {
// Not IDOK: the dialog has no default button, and the dialog manager turns Enter into IDOK.
inline constexpr int kCmdOK = 101;
// IDCANCEL, so that the Escape key and the close box press it.
inline constexpr int kCmdCancel = IDCANCEL;
inline constexpr int kCmdApply = 102;
inline constexpr int kCheck1 = 103;
inline constexpr int kCombo1 = 104;
inline constexpr int kLabel1 = 105;
inline constexpr int kLabel2 = 106;
inline constexpr int kCheckTrans = 107;
inline constexpr int kSliderTrans = 108;
}  // namespace options_ids

// Shows the Options dialog modally over `owner` and returns when it has closed.
void ShowOptionsDialog(HWND owner, SettingsStore& store, PaneSettingsOwner& mainWindow, ErrorReporter& errors);

}  // namespace worldial
