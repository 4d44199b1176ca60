// Stand-ins for what a pane needs from the program: a settable clock, fixed locale formats, a host
// and an error reporter that record what the pane asked of them, and an observer that counts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "pane/display_control.h"

namespace worldial::pane_test {

class FakeClock : public Clock {
 public:
  LocalDateTime Now() const override {
    ++reads;
    return now;
  }
  LocalDateTime now{2024, 3, 1, 12, 0, 0};
  mutable int reads = 0;
};

// ISO-like texts with padding, so that expected labels are easy to read.
class FakeFormats : public LocaleFormats {
 public:
  std::wstring ShortDate(const LocalDateTime& t) const override {
    return std::to_wstring(t.year) + L"-" + TwoDigits(t.month) + L"-" + TwoDigits(t.day);
  }
  std::wstring LongTime(const LocalDateTime& t) const override {
    return TwoDigits(t.hour) + L":" + TwoDigits(t.minute) + L":" + TwoDigits(t.second);
  }

 private:
  static std::wstring TwoDigits(int value) { return (value < 10 ? L"0" : L"") + std::to_wstring(value); }
};

// One log shared by the host and the reporter shows the order of their calls.
using CallLog = std::vector<std::wstring>;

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

class ScriptedReporter : public ErrorReporter {
 public:
  explicit ScriptedReporter(CallLog& log) : log_(log) {}
  int32_t HandleError(int32_t number, const std::wstring& description, int16_t line, const std::wstring& module,
                      const std::wstring& proc) override {
    log_.push_back(L"HandleError");
    reports.push_back({number, description, line, module, proc});
    return choice;
  }
  void EndProgramNow() override { ++endCalls; }

  struct Report {
    int32_t number;
    std::wstring description;
    int16_t line;
    std::wstring module;
    std::wstring proc;
  };
  std::vector<Report> reports;
  int32_t choice = kChoiceIgnore;
  int endCalls = 0;

 private:
  CallLog& log_;
};

class CountingObserver : public PaneObserver {
 public:
  void PaneChanged() override { ++count; }
  int count = 0;
};

// A pane with all its stand-ins.
struct PaneRig {
  CallLog log;
  RecordingHost host{log};
  ScriptedReporter reporter{log};
  FakeClock clock;
  FakeFormats formats;
  DisplayControl pane{host, reporter, clock, formats};
};

}  // namespace worldial::pane_test
