// A failure as the program reports it: a number, a source and a description.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace worldial {

inline constexpr int32_t kErrorOverflow = 6;
inline constexpr int32_t kErrorOutOfMemory = 7;
inline constexpr int32_t kErrorTypeMismatch = 13;
// A failure of the runtime's own that carries no number of the program's.
inline constexpr int32_t kErrorInternal = 51;
// Errors raised by the window and system services: the object-error base plus a code.
inline constexpr int32_t kObjectErrorBase = static_cast<int32_t>(0x80040000u);

class AppError : public std::runtime_error {
 public:
  AppError(int32_t number, std::wstring source, std::wstring description)
      : std::runtime_error("Worldial error"),
        number_(number),
        source_(std::move(source)),
        description_(std::move(description)) {}

  int32_t Number() const { return number_; }
  const std::wstring& Source() const { return source_; }
  const std::wstring& Description() const { return description_; }

 private:
  int32_t number_;
  std::wstring source_;
  std::wstring description_;
};

AppError TypeMismatchError();
AppError OverflowError();
AppError OutOfMemoryError();
AppError InternalError();
// A service error: number kObjectErrorBase + code, source "<exe name>.WindowProc".
AppError ServiceError(int32_t code, const std::wstring& executableName, std::wstring description);

}  // namespace worldial
