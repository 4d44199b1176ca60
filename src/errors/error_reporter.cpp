#include "errors/error_reporter.h"

namespace worldial {

bool GuardedProcedure::Run(const std::function<void()>& step) {
  if (left_) return false;
  try {
    step();
    return true;
  } catch (const AppError& error) {
    const int32_t choice = reporter_.HandleError(error.Number(), error.Description(), 0, moduleName_, procName_);
    if (choice == kChoiceAbort) reporter_.EndProgramNow();
    if (choice == kChoiceIgnore) return true;
    left_ = true;
    return false;
  }
}

}  // namespace worldial
