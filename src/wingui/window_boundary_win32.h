// The boundary between the platform's message dispatch and the program's handlers. Every window,
// dialog and subclass procedure runs its handling through AtBoundary: a failure never unwinds into
// the platform; it is reported with the failure's own number, module and procedure, then the
// message gets its default handling (unless the report's answer ended the program).
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "common/app_error.h"

namespace worldial {

// Reports a failure that reached a boundary and follows the user's choice. The program installs
// one before it creates its first window.
using BoundaryReport =
    std::function<void(const AppError& failure, const std::wstring& moduleName, const std::wstring& procName)>;

// Installs `report` for the life of this object, putting back the one before.
class ScopedBoundaryReport {
 public:
  explicit ScopedBoundaryReport(BoundaryReport report);
  ~ScopedBoundaryReport();
  ScopedBoundaryReport(const ScopedBoundaryReport&) = delete;
  ScopedBoundaryReport& operator=(const ScopedBoundaryReport&) = delete;

 private:
  BoundaryReport previous_;
};

// Hands the exception in flight to the installed report, as an AppError with its own number.
void ReportAtBoundary(const std::exception_ptr& failure, const std::wstring& moduleName, const std::wstring& procName);

// Runs `handler`; when it fails, reports the failure and returns `fallback()`, the message's
// default handling.
template <typename Handler, typename Fallback>
auto AtBoundary(const wchar_t* moduleName, const wchar_t* procName, Handler&& handler, Fallback&& fallback) {
  try {
    return std::forward<Handler>(handler)();
  } catch (...) {
    ReportAtBoundary(std::current_exception(), moduleName, procName);
  }
  return std::forward<Fallback>(fallback)();
}

}  // namespace worldial
