// One running copy per user session: the first start holds a named mutex for its whole run; a
// later start hands its argument text to the running main window through WM_COPYDATA and ends.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "wingui/unique_handle_win32.h"

namespace worldial {

// The text a WM_COPYDATA carries when it is a later start's argument text; nullopt for any other
// data: another tag, an odd size or more than a command line can hold. Ends at its first NUL.
std::optional<std::wstring> HandedOverText(const COPYDATASTRUCT& data);

class SingleInstance {
 public:
  // How long a later start tries to hand its text over to a running copy that is starting or busy.
  static constexpr std::chrono::milliseconds kHandOverWait = std::chrono::seconds(30);

  // Claims the session's one running copy. When another copy runs, hands it the argument text
  // (a settings file's path made absolute, since the running copy has its own current folder),
  // waiting for its window to be ready; when that copy ends meanwhile, this start is the one.
  // When the claim cannot be made at all, this start runs as if it were the only one.
  explicit SingleInstance(const std::wstring& argumentText, std::chrono::milliseconds wait = kHandOverWait);

  // True when this start must end: another copy runs (two clocks would overwrite each other's
  // settings), whether or not it took the argument text.
  bool OtherCopyRuns() const { return otherCopyRuns_; }
  // True when the running copy took the argument text; otherwise this start must say so.
  bool HandedOver() const { return handedOver_; }
  // Tells the user that the running copy did not take the argument text.
  static void SayNotHandedOver(const std::wstring& argumentText);

 private:
  UniqueKernelHandle mutex_;
  bool otherCopyRuns_ = false;
  bool handedOver_ = false;
};

}  // namespace worldial
