// The boundary of the procedures the system calls: window, dialog, subclass and timer procedures
// and the system's other callbacks. The system calls them without any context of the program's, so
// their failures go to the reporter installed for the process (the error dialog), and the user's
// choice is followed; the message then gets its default handling.
#pragma once

#include <utility>

#include "common/failure_boundary.h"

namespace worldial {

// Installs `reporter` for the procedures the system calls, for the life of this object, putting
// back the one before. The program installs one before it creates its first window.
class ScopedBoundaryReporter {
 public:
  explicit ScopedBoundaryReporter(ErrorReporter& reporter);
  ~ScopedBoundaryReporter();
  ScopedBoundaryReporter(const ScopedBoundaryReporter&) = delete;
  ScopedBoundaryReporter& operator=(const ScopedBoundaryReporter&) = delete;

 private:
  ErrorReporter* previous_;
};

// The installed reporter; before any is installed, one that shows nothing and leaves the procedure.
ErrorReporter& BoundaryReporter();

// Runs `handler` for a procedure the system calls, reporting a failure under the module and
// procedure names; gives `fallback()`, the message's default handling, after a failure.
template <typename Handler, typename Fallback>
auto AtBoundary(const wchar_t* moduleName, const wchar_t* procName, Handler&& handler, Fallback&& fallback) {
  return FailureBoundary::ReportingTo(BoundaryReporter(), moduleName, procName)
      .Call(std::forward<Handler>(handler), std::forward<Fallback>(fallback));
}

}  // namespace worldial
