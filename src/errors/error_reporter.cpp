/*
 * Carries a step's AppError to the reporter and turns the returned choice into going on or leaving
 * for good.
 */
#include "errors/error_reporter.h"

namespace worldial {

int32_t ReportFailure(ErrorReporter& reporter, const AppError& error, const std::wstring& moduleName,
                      const std::wstring& procName) {
  const int32_t choice = reporter.HandleError(error.Number(), error.Description(), 0, moduleName, procName);
  if (choice == kChoiceAbort) reporter.EndProgramNow();
  return choice;
}

bool GuardedProcedure::Run(const std::function<void()>& step) {
  if (left_) return false;
  try {
    step();
    return true;
  } catch (const AppError& error) {
    // Other exception types pass through to the caller unreported, with left_ unchanged.
    const int32_t choice = ReportFailure(reporter_, error, moduleName_, procName_);
    if (choice == kChoiceIgnore) return true;
    left_ = true;
    return false;
  }
}

}  // namespace worldial
