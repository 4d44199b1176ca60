// The one failure report (HandleError) and the guarded-step helper every guarded procedure uses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/app_error.h"

namespace worldial {

inline constexpr int32_t kChoiceNone = 0;
inline constexpr int32_t kChoiceAbort = 3;
inline constexpr int32_t kChoiceIgnore = 5;

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Shows the failure to the user and returns the choice: Abort (3), Ignore (5) or the previous one.
  virtual int32_t HandleError(int32_t errorNumber, const std::wstring& errorDescription, int16_t errorLine = 0,
                              const std::wstring& moduleName = {}, const std::wstring& procName = {}) = 0;
  // Ends the process at once: no window gets its closing or unload handling.
  virtual void EndProgramNow() = 0;
};

// Reports `error` from the given module and procedure and ends the program when the answer is
// Abort; returns the answer. Guarded procedures and the window boundary both report this way.
int32_t ReportFailure(ErrorReporter& reporter, const AppError& error, const std::wstring& moduleName,
                      const std::wstring& procName);

// Runs the steps of one guarded procedure. Each failing step is reported; then Abort ends the
// program, Ignore goes on with the next step and any other choice leaves the procedure.
class GuardedProcedure {
 public:
  GuardedProcedure(ErrorReporter& reporter, std::wstring moduleName, std::wstring procName)
      : reporter_(reporter), moduleName_(std::move(moduleName)), procName_(std::move(procName)) {}

  // Runs one step; false once the procedure must be left (this step or an earlier one).
  bool Run(const std::function<void()>& step);
  bool Left() const { return left_; }

 private:
  ErrorReporter& reporter_;
  std::wstring moduleName_;
  std::wstring procName_;
  bool left_ = false;
};

}  // namespace worldial
