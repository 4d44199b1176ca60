// The stored working hours, read from whatever the registry holds: never crashes, reads only the
// exact form, what it reads is written back to a text that reads the same, and work falls on the
// days it names; any working hours written read back unchanged. A pane's own hours are read by the
// same rule, and what cannot be read leaves the pane on the default.
#include <string>

#include "fuzz_input.h"
#include "planner/place_hours.h"
#include "planner/working_hours.h"

namespace worldial::fuzz {
void FuzzOne(FuzzedDataProvider& data) {
  const std::wstring text = ConsumeFormText(data, L"0123456789:- ", 24);
  if (const auto hours = ParseWorkingHours(text)) {
    Check(hours->startMinute >= 0 && hours->startMinute < 1440, "a start outside the day");
    Check(hours->endMinute >= 0 && hours->endMinute < 1440, "an end outside the day");
    Check(ParseWorkingHours(WorkingHoursText(*hours)) == hours, "read hours did not read back");
    // Work is on at the start of a working day's span, and never on a day without work whose eve
    // has none either (21 December 2026 is a Monday).
    for (int date = 21; date <= 27; ++date) {
      const LocalDateTime start{2026, 12, date, hours->startMinute / 60, hours->startMinute % 60, 0};
      const Weekday day = WeekdayOf(start);
      if (hours->days.Contains(day)) Check(IsWorkingTime(*hours, start), "no work at a span's start");
      const bool idle = !hours->days.Contains(day) && !hours->days.Contains(DayBefore(day));
      if (idle) Check(!IsWorkingTime(*hours, start), "work on a day without it");
    }
  }
  const WorkingHours defaults = ParseWorkingHours(L"07:00-15:00 67").value();
  const auto own = ReadOwnHours(text);
  Check(own == (text.empty() ? std::nullopt : ParseWorkingHours(text)), "own hours read another way");
  Check(HoursOfPane(text, defaults) == own.value_or(defaults), "unreadable own hours left the default");
  WorkingHours any{data.ConsumeIntegralInRange<int>(0, 1439), data.ConsumeIntegralInRange<int>(0, 1439), {}};
  for (const Weekday day : kWeek) any.days.Set(day, data.ConsumeBool());
  Check(ParseWorkingHours(WorkingHoursText(any)) == any, "written hours did not read back");
}

}  // namespace worldial::fuzz
