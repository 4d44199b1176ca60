// One running copy per user session: the first start holds a named mutex for its whole run; a
// later start hands its argument text to the running main window through WM_COPYDATA and ends.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "wingui/unique_handle_win32.h"

namespace worldial {

// The text a WM_COPYDATA carries when it is a later start's argument text; nullopt for any other
// data: another tag, an odd size or more than a command line can hold. Ends at its first NUL.
std::optional<std::wstring> HandedOverText(const COPYDATASTRUCT& data);

class SingleInstance {
 public:
  // Claims the session's one running copy. When another copy runs, hands it the argument text
  // (a settings file's path made absolute, since the running copy has its own current folder).
  // When the claim cannot be made at all, this start runs as if it were the only one.
  explicit SingleInstance(const std::wstring& argumentText);

  // True when this start must end: a running copy took its argument text, or one runs that does
  // not answer (two clocks would overwrite each other's settings).
  bool OtherCopyRuns() const { return otherCopyRuns_; }

 private:
  UniqueKernelHandle mutex_;
  bool otherCopyRuns_ = false;
};

}  // namespace worldial
