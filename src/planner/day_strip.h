// The day at a glance: one row per place, 24 one-hour cells lined up under the same instants, so
// that one column is one moment everywhere; each cell says whether the place is inside its working
// hours for that whole hour, at night for some part of it, or off; and the columns where every
// place is at work.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/local_date_time.h"
#include "planner/place_clock.h"

namespace worldial {

inline constexpr int kStripHours = 24;

struct StripRow {
  std::array<PlanMark, kStripHours> cells{};
  std::array<LocalDateTime, kStripHours> cellStarts{};  // the place's clock at each cell's start
  bool operator==(const StripRow&) const = default;
};

struct DayStrip {
  UtcInstant first;  // the instant the first column starts at
  std::vector<StripRow> rows;
  std::array<bool, kStripHours> everyoneWorking{};
  bool operator==(const DayStrip&) const = default;
};

// The strip's first instant for a planned moment: midnight of its day by the organiser's clock
// (the local system time).
UtcInstant StripFirstHour(const PlanPlace& organiser, const UtcInstant& planned);

DayStrip StripOfDay(const std::vector<PlanPlace>& places, const UtcInstant& first);

// The column a moment falls in, and the minutes into it (for the planned moment's line); -1 for a
// moment outside the strip.
int StripColumnOf(const DayStrip& strip, const UtcInstant& at, int* minutesIn = nullptr);

// The instant a column starts at, which a click or a key on it plans.
UtcInstant StripColumnStart(const DayStrip& strip, int column);

// What a screen reader hears of the strip: the planned moment and, for each place, its time and
// state: "Monday 18 January 2027: Local System Time 2:00 PM, working hours; Tokyo 11:00 PM, night".
std::wstring StripAccessibleValue(const std::vector<PlanPlace>& places, const UtcInstant& planned,
                                  const LocaleFormats& formats);

}  // namespace worldial
