#include "common/failure_boundary.h"

#include <new>

namespace worldial {

AppError AsAppError(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const AppError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return OutOfMemoryError();
  } catch (...) {
    return InternalError();
  }
}

bool FailureBoundary::Run(const std::function<void()>& step) {
  return Call(
      [&] {
        step();
        return true;
      },
      // After Ignore the procedure goes on with its next step.
      [this] { return !left_; });
}

void FailureBoundary::Failed(const std::exception_ptr& failure) noexcept {
  left_ = true;
  if (reporter_ == nullptr) return;
  int32_t choice = kChoiceAbort;
  try {
    const AppError error = AsAppError(failure);
    choice = reporter_->HandleError(error.Number(), error.Description(), 0, std::wstring(moduleName_),
                                    std::wstring(procName_));
  } catch (...) {
    // The report could not be made, so no choice was: Abort, as the report's Exit would.
  }
  if (choice == kChoiceAbort) reporter_->EndProgramNow();
  left_ = choice != kChoiceIgnore;
}

}  // namespace worldial
