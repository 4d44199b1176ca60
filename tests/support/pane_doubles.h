// Stand-ins for what a pane needs from the program: a host that records what the pane asked of it,
// an observer that counts, and a pane wired to them and to the shared clock, formats and reporter.
#pragma once

#include <algorithm>
#include <string>

#include "../test_doubles.h"
#include "pane/display_control.h"

namespace worldial::pane_test {

class RecordingHost : public PaneHost {
 public:
  explicit RecordingHost(test_doubles::CallLog& log) : log_(log) {}
  void AutoSaveMsgOn() override {
    log_.push_back(L"AutoSaveMsgOn");
    if (failure) throw *failure;
  }
  long Count() const { return static_cast<long>(std::count(log_.begin(), log_.end(), L"AutoSaveMsgOn")); }
  const AppError* failure = nullptr;

 private:
  test_doubles::CallLog& log_;
};

class CountingObserver : public PaneObserver {
 public:
  void PaneChanged() override { ++count; }
  int count = 0;
};

// A pane with all its stand-ins. One log shared by the host and the reporter shows the order of
// their calls; the reporter answers Ignore unless told otherwise.
struct PaneRig {
  test_doubles::CallLog log;
  RecordingHost host{log};
  test_doubles::ScriptedReporter reporter{kChoiceIgnore, &log};
  test_doubles::FakeClock clock;
  test_doubles::FakeFormats formats;
  DisplayControl pane{host, reporter, clock, formats};
};

}  // namespace worldial::pane_test
