// The planner's controls for finding a time, beside the ones for planning a moment: "Default" in
// the working-hours frame, the day strip, the call's length, Find Next and Previous, Save as Event,
// and the lines that say what a find found and how a weekly call drifts.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/twips.h"
#include "planner/day_strip_control_win32.h"
#include "planner/find_a_time_rules.h"
#include "planner/plan_a_time_rules.h"
#include "planner/user_day_formats_win32.h"
#include "wingui/control_table_win32.h"
#include "wingui/local_clock_win32.h"

namespace worldial {

namespace plan_a_time_ids {
inline constexpr int kHoursOwner = 130;  // whose hours the frame shows
inline constexpr int kDefaultHours = 131;
inline constexpr int kDayStrip = 132;
inline constexpr int kLengthLabel = 133;
inline constexpr int kLength = 134;
inline constexpr int kFindNext = 135;
inline constexpr int kFindPrevious = 136;
inline constexpr int kFound = 137;
inline constexpr int kDrift = 138;
inline constexpr int kSaveEvent = 139;
}  // namespace plan_a_time_ids

// Where the panel lies in the planner, in twips: the working-hours frame grows by a row for
// "Default", and the strip and the find controls come between it and the buttons.
namespace find_a_time_layout {
inline constexpr double kFrameHeight = 1470;
inline constexpr double kButtonsTop = 8805;
inline constexpr double kClientHeight = 9300;
}  // namespace find_a_time_layout

class FindATimePanel final : private FindATimeView {
 public:
  // `copiedTimes` gives the Copy All Times lines of the moment shown, for an event's description.
  FindATimePanel(PlanATimeRules& rules, const FindATimeHost& places, std::function<std::wstring()> copiedTimes);

  // The panel's controls, which the planner adds to its own; then Create makes the strip and sets
  // them up, in tab order after `previous`.
  static std::span<const ControlSpec> Controls();
  void Create(HWND dialog, HWND previous);
  // The planner was laid out again at a new DPI.
  void LayOut(int dpi);
  // Whether the control is one of the panel's, and a command of one.
  static bool Owns(int id) { return id >= plan_a_time_ids::kHoursOwner && id <= plan_a_time_ids::kSaveEvent; }
  void OnCommand(WORD id, WORD notifyCode);
  // The moment shown or the panes may have changed: the strip and the lines follow.
  void Follow();
  // The working-hours frame shows the hours of the place chosen: whose they are, and whether
  // "Default" has anything to give back.
  void ShowHoursOwner(const std::wstring& whose, bool own);

 private:
  void ShowStrip(const std::vector<std::wstring>& names, const DayStrip& strip, const UtcInstant& moment,
                 const std::wstring& spoken) override;
  void ShowDrift(const std::wstring& text) override;
  void ShowFound(const std::wstring& text) override;
  void Find(SearchDirection direction);
  void PlaceStrip();
  void SaveEvent();
  HWND Item(int id) const { return GetDlgItem(dialog_, id); }

  PlanATimeRules& rules_;
  std::function<std::wstring()> copiedTimes_;
  UserLocaleFormats formats_;
  UserDayFormats days_;
  FindATimeRules find_;
  DayStripControl strip_;
  HWND dialog_ = nullptr;
  int dpi_ = 96;
};

}  // namespace worldial
