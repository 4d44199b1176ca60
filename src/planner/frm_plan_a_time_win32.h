// frmPlanATime: the modeless "Plan a Time" window, beside the main window, through which the panes
// show another moment than now.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "planner/find_a_time_rules.h"
#include "planner/plan_a_time_rules.h"

namespace worldial {

// The window's control identifiers; tests drive the window through them.
namespace plan_a_time_ids {
inline constexpr int kDateLabel = 101;
inline constexpr int kDate = 102;
inline constexpr int kTimeLabel = 103;
inline constexpr int kTime = 104;
inline constexpr int kPlaceLabel = 105;
inline constexpr int kPlace = 106;
inline constexpr int kSliderLabel = 107;
inline constexpr int kSlider = 108;
inline constexpr int kWorkingHoursFrame = 109;
inline constexpr int kWorkFromLabel = 110;
inline constexpr int kWorkFrom = 111;
inline constexpr int kWorkToLabel = 112;
inline constexpr int kWorkTo = 113;
inline constexpr int kMonday = 114;  // the working days' boxes, Monday to Sunday: 114..120
inline constexpr int kCopy = 121;
inline constexpr int kNow = 122;
inline constexpr int kNotice = 123;        // what happens to a time the clocks skip or show twice
inline constexpr int kOtherShowing = 124;  // a time shown twice: its other showing
// IDCANCEL, so that Escape and the close box press it.
inline constexpr int kClose = IDCANCEL;
}  // namespace plan_a_time_ids

// The planner as its owner holds it: at most one window at a time, opened again in front when asked
// while it is open.
class PlanATimeWindow {
 public:
  // `copyAllTimes` runs the "Copy All Times" button; `copiedTimes` gives its lines, which a saved
  // event holds.
  PlanATimeWindow(PlanningHost& host, const FindATimeHost& places, std::function<void()> copyAllTimes,
                  std::function<std::wstring()> copiedTimes);
  ~PlanATimeWindow();
  PlanATimeWindow(const PlanATimeWindow&) = delete;
  PlanATimeWindow& operator=(const PlanATimeWindow&) = delete;

  // Opens the window over `owner`, or brings the open one to the front.
  void Open(HWND owner);
  // Closes it as its Close button does; nothing when it is not open.
  void Close();
  // The window, while it is open: the message loop hands it its dialog messages.
  HWND Handle() const;
  // The panes' titles or count changed.
  void PanesChanged();

 private:
  class Window;
  PlanningHost& host_;
  const FindATimeHost& places_;
  std::function<void()> copyAllTimes_;
  std::function<std::wstring()> copiedTimes_;
  std::unique_ptr<Window> window_;
};

}  // namespace worldial
