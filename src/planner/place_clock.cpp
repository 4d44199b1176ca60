#include "planner/place_clock.h"

namespace worldial {
bool IsClockNight(const LocalDateTime& time) {
  const int minute = time.hour * 60 + time.minute;
  return minute >= kNightStartMinute || minute < kNightEndMinute;
}

LocalDateTime PlaceTimeAt(const PlanPlace& place, const UtcInstant& at) {
  return AddMinutes(at.time, place.utcOffsetAt(at));
}

bool IsNightAt(const PlanPlace& place, const UtcInstant& at) {
  if (place.sunDown) return place.sunDown(at);
  return IsClockNight(PlaceTimeAt(place, at));
}

PlanMark PlanMarkAt(const PlanPlace& place, const UtcInstant& at) {
  if (IsWorkingTime(place.hours, PlaceTimeAt(place, at))) return PlanMark::WorkingHours;
  return IsNightAt(place, at) ? PlanMark::Night : PlanMark::OffHours;
}

const wchar_t* PlanMarkWords(PlanMark mark) {
  switch (mark) {
    case PlanMark::WorkingHours:
      return L"working hours";
    case PlanMark::Night:
      return L"night";
    case PlanMark::OffHours:
      break;
  }
  return L"off hours";
}

const wchar_t* OutsideHoursWords(const WorkingHours& hours, const LocalDateTime& time) {
  const int minute = time.hour * 60 + time.minute;
  // A day is a working day when work starts on it: at its start, a span is always on.
  LocalDateTime start = time;
  start.hour = hours.startMinute / 60;
  start.minute = hours.startMinute % 60;
  start.second = 0;
  const bool worksToday = IsWorkingTime(hours, start);
  const bool yesterdayRunsOver =
      hours.endMinute <= hours.startMinute && IsWorkingTime(hours, AddMinutes(start, -24 * 60));
  // Early on the morning after a span that ran past midnight, that span is over.
  if (minute < hours.startMinute && yesterdayRunsOver) return L"after working hours";
  if (!worksToday) return L"not a working day";
  return minute < hours.startMinute ? L"before working hours" : L"after working hours";
}

}  // namespace worldial
