#include "planner/place_clock.h"

namespace worldial {
LocalDateTime PlaceTimeAt(const PlanPlace& place, const UtcInstant& at) {
  return AddMinutes(at.time, place.utcOffsetAt(at));
}

bool IsNightAt(const PlanPlace& place, const UtcInstant& at) {
  if (place.sunDown) return place.sunDown(at);
  return IsWorkingTime(kClockNight, PlaceTimeAt(place, at));
}

PlaceState PlaceStateAt(const PlanPlace& place, const UtcInstant& at) {
  if (IsWorkingTime(place.hours, PlaceTimeAt(place, at))) return PlaceState::kWorking;
  return IsNightAt(place, at) ? PlaceState::kNight : PlaceState::kOff;
}

const wchar_t* PlaceStateWords(PlaceState state) {
  switch (state) {
    case PlaceState::kWorking:
      return L"working hours";
    case PlaceState::kNight:
      return L"night";
    case PlaceState::kOff:
      break;
  }
  return L"off hours";
}

const wchar_t* OutsideHoursWords(const WorkingHours& hours, const LocalDateTime& time) {
  const int minute = time.hour * 60 + time.minute;
  const int today = DayOfWeek(time.year, time.month, time.day);
  const bool yesterdayRunsOver = hours.endMinute <= hours.startMinute && hours.days[(today + 6) % 7];
  // Early on the morning after a span that ran past midnight, that span is over.
  if (minute < hours.startMinute && yesterdayRunsOver) return L"after working hours";
  if (!hours.days[today]) return L"not a working day";
  return minute < hours.startMinute ? L"before working hours" : L"after working hours";
}

}  // namespace worldial
