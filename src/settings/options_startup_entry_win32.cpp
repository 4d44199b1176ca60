#include "settings/options_startup_entry_win32.h"

#include <windows.h>

#include "wingui/app_identity_win32.h"
#include "winservices/registry_win32.h"

namespace worldial {

// Registry failures are not reported: the user sees the box in its new state and SysStart has been
// saved; the next opening of the dialog with the box ticked writes the entry again.
void RunKeyStartupEntry::Write() {
  Registry::RegWriteString(HKEY_CURRENT_USER, kRunKeyPath, kRunValueName, StartupCommandLine(ProgramFolder()));
}

void RunKeyStartupEntry::Remove() { Registry::RegDeleteValueAt(HKEY_CURRENT_USER, kRunKeyPath, kRunValueName); }

}  // namespace worldial
