// A place as finding a time sees it: its name, its clock as an offset from UTC at any instant (the
// zones' rules there, exact across changes), its own working hours and, for a place with
// coordinates, when its sun is down; and what it is doing at an instant or over a stretch of time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/local_date_time.h"
#include "planner/working_hours.h"
#include "zones/time_zone_rule.h"

namespace worldial {

struct PlanPlace {
  std::wstring name;
  // Minutes east of UTC at the instant.
  std::function<int64_t(const UtcInstant&)> utcOffsetAt;
  WorkingHours hours;
  // Whether the sun is down at the instant; empty for a place without coordinates, whose night is
  // 22:00 to 06:00 of its own clock.
  std::function<bool(const UtcInstant&)> sunDown;
};

// The night of a place without coordinates: 22:00 to 06:00 of its own clock, every day.
inline constexpr int kNightStartMinute = 22 * 60;
inline constexpr int kNightEndMinute = 6 * 60;
bool IsClockNight(const LocalDateTime& time);

// The place's wall-clock date and time at the instant.
LocalDateTime PlaceTimeAt(const PlanPlace& place, const UtcInstant& at);

// Whether it is night at the place at the instant.
bool IsNightAt(const PlanPlace& place, const UtcInstant& at);

// What the place is doing at the instant: inside its working hours, else at night or off.
PlanMark PlanMarkAt(const PlanPlace& place, const UtcInstant& at);

// The words of a mark, as a sentence goes on: "working hours", "off hours", "night".
const wchar_t* PlanMarkWords(PlanMark mark);

// Why a place is outside its hours at a time it was found outside them: "not a working day",
// "before working hours" or "after working hours" (also for a time that runs past their end).
const wchar_t* OutsideHoursWords(const WorkingHours& hours, const LocalDateTime& time);

}  // namespace worldial
