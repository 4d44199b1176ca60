// Test doubles shared by the Options dialog's unit and Win32 tests: a main window that records
// SetPaneCount, and an error reporter that answers every report with one choice.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "errors/error_reporter.h"
#include "settings/pane_settings_owner.h"

namespace worldial::options_test {

class FakePanes : public PaneSettingsOwner {
 public:
  explicit FakePanes(int count, std::vector<std::wstring>& journal) : count_(count), journal_(journal) {}

  int PaneCount() const override { return count_; }
  DisplayControl& Pane(int) override { throw std::logic_error("the Options dialog reads no pane"); }
  void SetPaneCount(int16_t newCount) override {
    journal_.push_back(L"SetPaneCount " + std::to_wstring(newCount));
    count_ = newCount;
  }
  void SaveNow() override { throw std::logic_error("the Options dialog saves no pane"); }
  void AutoSaveMsgOff() override { throw std::logic_error("the Options dialog leaves the title alone"); }
  void SetBusyPointer(bool) override {}

 private:
  int count_;
  std::vector<std::wstring>& journal_;
};

class ScriptedReporter : public ErrorReporter {
 public:
  explicit ScriptedReporter(int32_t choice = kChoiceNone) : choice_(choice) {}
  int32_t HandleError(int32_t number, const std::wstring&, int16_t, const std::wstring& module,
                      const std::wstring& proc) override {
    reports.push_back(std::to_wstring(number) + L" " + module + L"." + proc);
    return choice_;
  }
  void EndProgramNow() override { ended = true; }

  std::vector<std::wstring> reports;
  bool ended = false;

 private:
  int32_t choice_;
};

}  // namespace worldial::options_test
