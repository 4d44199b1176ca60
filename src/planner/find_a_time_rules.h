// The planner's finding of a time: the day strip and the weekly drift line follow the moment the
// panes show, Find Next and Previous step through the times that suit every place (or the best
// compromises) for the call's length, and the planned call becomes a calendar event.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "planner/calendar_event.h"
#include "planner/day_strip.h"
#include "planner/time_finder.h"
#include "planner/weekly_drift.h"

namespace worldial {

// The places as planning sees them: the local time first, then every pane in display order, each
// with its clock and its own working hours (or the default).
class FindATimeHost {
 public:
  virtual ~FindATimeHost() = default;
  virtual std::vector<PlanPlace> Places() const = 0;
};

// The planner's controls for finding a time. Each is told only what changed.
class FindATimeView {
 public:
  virtual ~FindATimeView() = default;
  virtual void ShowStrip(const std::vector<std::wstring>& names, const DayStrip& strip, const UtcInstant& moment,
                         const std::wstring& spoken) = 0;
  virtual void ShowDrift(const std::wstring& text) = 0;
  // What the last Find said of the time it planned; "" once another moment is shown.
  virtual void ShowFound(const std::wstring& text) = 0;
};

class FindATimeRules {
 public:
  FindATimeRules(FindATimeView& view, const FindATimeHost& host, const LocaleFormats& formats, const DayFormats& days)
      : view_(view), host_(host), formats_(formats), days_(days) {}

  // The panes show that moment (planned, or now), or the panes changed: the strip and the drift line
  // follow. Another moment than the one last found takes the Find's words away.
  void MomentShown(const UtcInstant& moment);
  // Find Next (kNext) or Previous from the moment shown: the start to plan. Find Next from the time
  // it found last goes on to the one after.
  UtcInstant Find(const UtcInstant& moment, SearchDirection direction);

  // The call's length, one of kCallLengths by its index.
  void LengthChosen(std::size_t index);
  int LengthMinutes() const { return length_; }

  // The call at the moment, of the chosen length, as a calendar event.
  CalendarEvent EventAt(const UtcInstant& moment, std::wstring uid, const UtcInstant& stamp,
                        std::wstring copiedTimes) const;

 private:
  void ShowFound(const std::wstring& text);

  FindATimeView& view_;
  const FindATimeHost& host_;
  const LocaleFormats& formats_;
  const DayFormats& days_;
  int length_ = kDefaultCallLength;
  std::optional<UtcInstant> found_;
  std::optional<std::wstring> shownFound_, shownDrift_;
};

}  // namespace worldial
