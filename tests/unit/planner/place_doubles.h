// Places for tests of finding a time: zones with their rules as Windows records them (the same
// every year), and fixed offsets.
#pragma once

#include <string>

#include "planner/place_clock.h"
#include "support/zone_doubles.h"

namespace worldial::test_doubles {

inline TimeZoneRule London() {
  return {L"GMT Standard Time", L"(UTC+00:00) Dublin, Edinburgh, Lisbon, London", 0, 0, -60, Recurring(10, 0, 5, 2),
          Recurring(3, 0, 5, 1)};
}
// Half an hour of daylight saving.
inline TimeZoneRule LordHowe() {
  return {L"Lord Howe Standard Time", L"(UTC+10:30) Lord Howe Island", -630, 0, -30,
          Recurring(4, 0, 1, 2),      Recurring(10, 0, 1, 2)};
}
inline TimeZoneRule Perth() { return {L"W. Australia Standard Time", L"(UTC+08:00) Perth", -480, 0, -60, {}, {}}; }

// Working hours by their stored text, "09:00-17:00 12345".
inline WorkingHours Hours(const wchar_t* text) { return ParseWorkingHours(text).value(); }

inline PlanPlace ZonePlace(std::wstring name, TimeZoneRule rule, WorkingHours hours = {}) {
  return {std::move(name), [rule](const UtcInstant& at) { return UtcOffsetMinutes(rule, at); }, hours, {}};
}

inline PlanPlace FixedPlace(std::wstring name, int64_t offsetMinutes, WorkingHours hours = {}) {
  return {std::move(name), [offsetMinutes](const UtcInstant&) { return offsetMinutes; }, hours, {}};
}

inline UtcInstant At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return {{year, month, day, hour, minute, second}};
}

}  // namespace worldial::test_doubles
