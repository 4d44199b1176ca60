#include "wingui/window_boundary_win32.h"

namespace worldial {
namespace {

// Before the program installs its reporter: a failure is left where it happened, unseen.
class UnseenFailures final : public ErrorReporter {
 public:
  int32_t HandleError(int32_t, const std::wstring&, int16_t, const std::wstring&, const std::wstring&) override {
    return kChoiceNone;
  }
  void EndProgramNow() override {}
};

// The system calls its procedures without any context of the program's, so the reporter they hand
// failures to is one for the whole process.
ErrorReporter*& Installed() {
  static UnseenFailures unseen;
  static ErrorReporter* installed = &unseen;
  return installed;
}

}  // namespace

ScopedBoundaryReporter::ScopedBoundaryReporter(ErrorReporter& reporter) : previous_(Installed()) {
  Installed() = &reporter;
}

ScopedBoundaryReporter::~ScopedBoundaryReporter() { Installed() = previous_; }

ErrorReporter& BoundaryReporter() { return *Installed(); }

}  // namespace worldial
