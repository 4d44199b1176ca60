// Weekly drift: a call repeated weekly at the same local system time (as a calendar repeats an event
// in its organiser's zone) falls at another time of day for a place when one of the two changes its
// clocks. One line says when and for whom within the next weeks:
// "Weekly at this time: from Sunday, March 14 it is 1 hour earlier in London (1:00 PM), from
// March 28 back at 2:00 PM."
#pragma once

#include <string>
#include <vector>

#include "common/local_date_time.h"
#include "planner/place_clock.h"

namespace worldial {

inline constexpr int kDriftWeeks = 8;

// The names of days as the locale writes them.
class DayFormats {
 public:
  virtual ~DayFormats() = default;
  virtual std::wstring DayName(const LocalDateTime& day) const = 0;   // "Sunday"
  virtual std::wstring MonthDay(const LocalDateTime& day) const = 0;  // "March 14"
};

// Nothing when no place moves within kDriftWeeks weeks of the planned moment. Each change is dated
// by the clock of the place or organiser that changes, as its clocks show it just before.
std::wstring WeeklyDriftText(const PlanPlace& organiser, const std::vector<PlanPlace>& places,
                             const UtcInstant& planned, const LocaleFormats& formats, const DayFormats& days);

}  // namespace worldial
