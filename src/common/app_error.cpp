/*
 * Builds the program's standard failures, each as an AppError value with its number, source and
 * description fixed here, for the caller to throw or return.
 */
#include "common/app_error.h"

#include "common/app_identity.h"

namespace worldial {

AppError TypeMismatchError() { return AppError(kErrorTypeMismatch, kAppTitle, L"Type mismatch"); }

AppError OverflowError() { return AppError(kErrorOverflow, kAppTitle, L"Overflow"); }

AppError OutOfMemoryError() { return AppError(kErrorOutOfMemory, L"Worldial", L"Out of memory"); }

AppError InternalError() { return AppError(kErrorInternal, L"Worldial", L"Internal error"); }

AppError ServiceError(int32_t code, const std::wstring& executableName, std::wstring description) {
  // Added as unsigned: the base is negative as int32_t, and unsigned wraps without undefined
  // behaviour. Code 5 gives 0x80040005.
  return AppError(static_cast<int32_t>(static_cast<uint32_t>(kObjectErrorBase) + static_cast<uint32_t>(code)),
                  executableName + L".WindowProc", std::move(description));
}

}  // namespace worldial
