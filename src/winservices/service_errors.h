// Codes and descriptions of the errors that the window and system services raise.
#pragma once

#include <cstdint>

namespace worldial {

// Raised as ServiceError(code, ExecutableName(), description): number 0x80040000 + code.
inline constexpr int32_t kErrCantSubclass = 13081;
inline constexpr wchar_t kErrCantSubclassText[] = L"Can't subclass window";
inline constexpr int32_t kErrAlreadyAttached = 13082;
inline constexpr wchar_t kErrAlreadyAttachedText[] = L"Message already handled by another class";
inline constexpr int32_t kErrInvalidWindow = 13083;
inline constexpr wchar_t kErrInvalidWindowText[] = L"Invalid window";
inline constexpr int32_t kErrExternalWindow = 13084;
inline constexpr wchar_t kErrExternalWindowText[] = L"Can't modify external window";
inline constexpr int32_t kErrTimerTableFull = 13651;
inline constexpr wchar_t kErrTimerTableFullText[] = L"No more than 10 timers allowed per class";
inline constexpr int32_t kErrCantCreateTimer = 13652;
inline constexpr wchar_t kErrCantCreateTimerText[] = L"Can't create system timer";

}  // namespace worldial
