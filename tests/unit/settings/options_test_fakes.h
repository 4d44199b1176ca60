// A main window that records SetPaneCount, shared by the Options dialog's unit and Win32 tests.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/pane_settings_owner.h"

namespace worldial::options_test {

// Holds the journal by reference, so the caller's vector must outlive this object. Calls the
// dialog has no reason to make throw logic_error, which turns an unexpected use into a test
// failure.
class FakePanes : public PaneSettingsOwner {
 public:
  explicit FakePanes(int count, std::vector<std::wstring>& journal) : count_(count), journal_(journal) {}

  int PaneCount() const override { return count_; }
  DisplayControl& Pane(int) override { throw std::logic_error("the Options dialog reads no pane"); }
  void SetPaneCount(int16_t newCount) override {
    // Every call is recorded, even one that repeats the current count, so tests can see a layout
    // that was requested without a change.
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

}  // namespace worldial::options_test
