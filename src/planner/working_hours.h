// Working hours: one span of the day on chosen days of the week, the same for every pane, and
// whether a pane's shown time falls inside it; with the text form the setting is stored in.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "common/local_date_time.h"
#include "planner/weekday.h"

namespace worldial {

struct WorkingHours {
  int startMinute = 9 * 60;  // minute of the day, 0..1439
  int endMinute = 17 * 60;   // 0..1439; at or before the start the span runs past midnight
  // The days work starts on.
  WeekdaySet days = {Weekday::Monday, Weekday::Tuesday, Weekday::Wednesday, Weekday::Thursday, Weekday::Friday};
  auto operator<=>(const WorkingHours&) const = default;
};

// Whether the date and time lies inside a span of working hours. A span belongs to the day it starts
// on: 22:00 to 06:00 on Fridays covers Saturday 03:00 but not Monday 03:00. A span that ends where
// it starts lasts the whole day.
bool IsWorkingTime(const WorkingHours& hours, const LocalDateTime& time);

// What a place is doing at a planned moment, as a pane's mark and the day strip's cells show it.
enum class PlanMark {
  WorkingHours,
  OffHours,
  Night,  // outside working hours, and night there
};

// A pane's mark of it while a moment is planned, and the same in words for the pane's accessible
// name.
std::wstring WorkingMarkText(PlanMark mark);
std::wstring WorkingMarkSpoken(PlanMark mark);

// The stored text: "09:00-17:00 12345", the start and end as HH:MM, then the working days as ISO
// weekday digits (1 = Monday .. 7 = Sunday) in order, or "-" for none.
std::wstring WorkingHoursText(const WorkingHours& hours);

// Reads the stored text; nothing for a text not exactly in that form (the caller keeps the default).
// Days may come in any order, each once.
std::optional<WorkingHours> ParseWorkingHours(std::wstring_view text);

}  // namespace worldial
