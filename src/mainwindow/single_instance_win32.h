// One running copy per user session: the first start holds a named mutex for its whole run; a
// later start hands its argument text to the running main window through WM_COPYDATA and ends.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "mainwindow/later_start_queue.h"
#include "wingui/unique_handle_win32.h"

namespace worldial {

// The later start a WM_COPYDATA carries: the process that sent it and its argument text; nullopt for
// any other data: another tag, an odd size or more than a command line can hold. The text ends at
// its first NUL.
std::optional<HandedOverStart> HandedOverStartOf(const COPYDATASTRUCT& data);

class SingleInstance {
 public:
  // How long a later start tries to hand its text over to a running copy that is starting or busy.
  static constexpr std::chrono::milliseconds kHandOverWait = std::chrono::seconds(30);

  // Claims the session's one running copy. When another copy runs, hands it the argument text
  // (a settings file's path made absolute, since the running copy has its own current folder),
  // waiting for its window to be ready, and then for the text's turn there; when that copy ends
  // before either, this start tries again and, when no copy runs any more, is the one. When the
  // claim cannot be made at all, this start runs as if it were the only one.
  explicit SingleInstance(const std::wstring& argumentText, std::chrono::milliseconds wait = kHandOverWait);

  // True when this start must end: another copy runs (two clocks would overwrite each other's
  // settings), whether or not it took the argument text.
  bool OtherCopyRuns() const { return otherCopyRuns_; }
  // True when the running copy took the argument text and its turn came; otherwise this start must say so.
  bool HandedOver() const { return handedOver_; }
  // Tells the user that the running copy did not take the argument text.
  static void SayNotHandedOver(const std::wstring& argumentText);
  // The running copy tells the later start that handed a text over that its turn has come: that
  // start may end now, since its text is acted on here and must not be acted on twice.
  static void TellTurnCame(std::uint32_t laterCopyId);

 private:
  // Waits for the handed-over text's turn (true), or for the running copy to end before it (false).
  bool WaitForTurn(HANDLE runningCopy) const;

  UniqueKernelHandle mutex_;
  UniqueKernelHandle turn_;
  bool otherCopyRuns_ = false;
  bool handedOver_ = false;
};

}  // namespace worldial
