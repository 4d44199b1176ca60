#include "wingui/window_boundary_win32.h"

#include <new>

namespace worldial {
namespace {

// The platform calls window procedures without any context of the program's, so the report they
// hand failures to is one for the whole process.
BoundaryReport& InstalledReport() {
  static BoundaryReport report;
  return report;
}

// The failure as the program reports it: an AppError keeps its number; the runtime's own
// failures get the numbers the runtime gives them.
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

}  // namespace

ScopedBoundaryReport::ScopedBoundaryReport(BoundaryReport report) : previous_(std::move(InstalledReport())) {
  InstalledReport() = std::move(report);
}

ScopedBoundaryReport::~ScopedBoundaryReport() { InstalledReport() = std::move(previous_); }

void ReportAtBoundary(const std::exception_ptr& failure, const std::wstring& moduleName, const std::wstring& procName) {
  const AppError error = AsAppError(failure);
  if (const BoundaryReport& report = InstalledReport()) report(error, moduleName, procName);
}

}  // namespace worldial
