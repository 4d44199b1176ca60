// Where a failure stops. Every procedure the system calls, and every procedure of the rules that
// guards its steps, runs them through a FailureBoundary; no failure travels past one. What follows a
// failure is the boundary's policy, chosen by name where the boundary is drawn:
//
// - ReportingTo: the failure is reported with its own number, module and procedure, and the user's
//   choice is followed. Abort ends the program; Ignore skips the failed step and goes on with the
//   next; any other choice leaves the procedure (a handler with a result gives its fallback). A
//   report that itself fails cannot offer a choice: the program ends as after Abort.
// - EndingSilently: the command ends without a word.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "common/app_error.h"
#include "common/error_reporter.h"

namespace worldial {

class FailureBoundary {
 public:
  // The names must outlive the boundary; they are copied only when a failure is reported, so that
  // drawing a boundary around every message costs nothing.
  static FailureBoundary ReportingTo(ErrorReporter& reporter, std::wstring_view moduleName,
                                     std::wstring_view procName) {
    return FailureBoundary(&reporter, moduleName, procName);
  }
  static FailureBoundary EndingSilently() { return FailureBoundary(nullptr, {}, {}); }

  // Runs one step; false once the procedure must be left (this step or an earlier one).
  bool Run(const std::function<void()>& step);
  bool Left() const { return left_; }

  // Runs a handler that gives a result; when it fails, or the procedure was left before, gives
  // `fallback()` instead (for a window procedure, the message's default handling).
  template <typename Handler, typename Fallback>
  auto Call(Handler&& handler, Fallback&& fallback) {
    if (!left_) {
      try {
        return std::forward<Handler>(handler)();
      } catch (...) {
        Failed(std::current_exception());
      }
    }
    return std::forward<Fallback>(fallback)();
  }

 private:
  FailureBoundary(ErrorReporter* reporter, std::wstring_view moduleName, std::wstring_view procName)
      : reporter_(reporter), moduleName_(moduleName), procName_(procName) {}

  // Follows the policy for the failure in flight; the procedure stays open only after Ignore.
  void Failed(const std::exception_ptr& failure) noexcept;

  ErrorReporter* reporter_;  // null: ending silently
  std::wstring_view moduleName_;
  std::wstring_view procName_;
  bool left_ = false;
};

// The failure as the program reports it: an AppError keeps its number; the runtime's own failures
// get the numbers the runtime gives them.
AppError AsAppError(const std::exception_ptr& failure);

}  // namespace worldial
