// DialogError: the error dialog. It shows an unexpected failure's log, lets the user save the log
// and e-mail the maker, and returns the user's choice. One object serves the whole run, keeping
// the last choice and the last log file.
#pragma once

#include <windows.h>

#include <string>

#include "common/local_date_time.h"
#include "common/error_reporter.h"

namespace worldial {

class DialogError : public ErrorReporter {
 public:
  // The log's date and time come from `clock` in the user's `formats`.
  DialogError(const Clock& clock, const LocaleFormats& formats) : clock_(clock), formats_(formats) {}
  // The main window, which owns the dialog. No window of the program takes input while it is open.
  void SetOwner(HWND owner) { owner_ = owner; }

  // Shows the log modally and returns the choice: Ignore (5) after Continue, which only error 13
  // offers, Abort (3) after Exit, or the previous choice when the dialog is closed otherwise. A
  // report that arrives while the dialog is already open gets no dialog of its own and returns 0,
  // so that its procedure is left without going past the failure.
  int32_t HandleError(int32_t errorNumber, const std::wstring& errorDescription, int16_t errorLine = 0,
                      const std::wstring& moduleName = {}, const std::wstring& procName = {}) override;
  // Ends the process at once: no window gets its closing or unload handling.
  void EndProgramNow() override;

  int32_t ErrorChoice() const { return errorChoice_; }
  // The file the last Save Log wrote to.
  const std::wstring& LogFilePath() const { return logFilePath_; }

 private:
  const Clock& clock_;
  const LocaleFormats& formats_;
  HWND owner_ = nullptr;
  int32_t errorChoice_ = kChoiceNone;
  std::wstring logFilePath_;
  bool open_ = false;
};

}  // namespace worldial
