// Stand-ins for what a pane needs from the program: a host that records what the pane asked of it,
// an observer that counts, and a pane wired to them and to the shared clock, formats and reporter.
#pragma once

#include <algorithm>
#include <string>

#include "pane/display_control.h"
#include "support/core_doubles.h"
#include "support/zone_doubles.h"

namespace worldial::test_doubles {

class RecordingHost : public PaneHost {
 public:
  explicit RecordingHost(CallLog& log) : log_(log) {}
  void AutoSaveMsgOn() override {
    log_.push_back(L"AutoSaveMsgOn");
    if (failure) throw *failure;
  }
  long Count() const { return static_cast<long>(std::count(log_.begin(), log_.end(), L"AutoSaveMsgOn")); }
  const AppError* failure = nullptr;

 private:
  CallLog& log_;
};

class CountingObserver : public PaneObserver {
 public:
  void PaneChanged() override { ++count; }
  int count = 0;
};

// A pane with all its stand-ins. One log shared by the host and the reporter shows the order of
// their calls; the reporter answers Ignore unless told otherwise. The local clock and the UTC clock
// agree for a user in Central Europe in winter.
struct PaneRig {
  CallLog log;
  RecordingHost host{log};
  ScriptedReporter reporter{kChoiceIgnore, &log};
  FakeClock clock;
  FakeFormats formats;
  FakeZoneCatalogue zoneCatalogue = KnownZones();
  FakeUtcClock utc{{2024, 3, 1, 11, 0, 0}};
  ZoneClock zones{zoneCatalogue, utc};
  DisplayControl pane{host, reporter, clock, formats, &zones};
};

}  // namespace worldial::test_doubles
