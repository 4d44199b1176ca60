#include "zones/time_zone_rule.h"

namespace worldial {
namespace {

// The wall-clock time of a change in the given year; nothing for a date that names no real day.
std::optional<LocalDateTime> ChangeWallClock(const TransitionDate& date, int year) {
  if (date.month < 1 || date.month > 12) return std::nullopt;
  int day = date.day;
  if (date.year != 0) {
    year = date.year;
    if (day < 1 || day > DaysInMonth(year, date.month)) return std::nullopt;
  } else {
    if (date.day < 1 || date.day > 5 || date.dayOfWeek < 0 || date.dayOfWeek > 6) return std::nullopt;
    const int first = 1 + (date.dayOfWeek - DayOfWeek(year, date.month, 1) + 7) % 7;
    day = first + 7 * (date.day - 1);
    // Week 5 means the last such day, which is the fourth in a month that has only four.
    if (day > DaysInMonth(year, date.month)) day -= 7;
  }
  // A change at 23:59:59.999 takes effect, for a clock counting whole seconds, at the next second.
  const int64_t minutes = int64_t{date.hour} * 60 + date.minute;
  const int secondsRoundedUp = date.second + (date.milliseconds > 0 ? 1 : 0);
  LocalDateTime midnight{year, date.month, day, 0, 0, 0};
  LocalDateTime change = AddMinutes(midnight, minutes + secondsRoundedUp / 60);
  change.second = secondsRoundedUp % 60;
  return change;
}

// The biases are summed wide: the registry can hold any 32-bit numbers.
int64_t StandardBiasOf(const TimeZoneRule& zone) { return int64_t{zone.bias} + zone.standardBias; }
int64_t DaylightBiasOf(const TimeZoneRule& zone) { return int64_t{zone.bias} + zone.daylightBias; }

}  // namespace

std::optional<YearTransitions> TransitionsOf(const TimeZoneRule& zone, int year) {
  const auto daylightWallClock = ChangeWallClock(zone.daylightDate, year);
  const auto standardWallClock = ChangeWallClock(zone.standardDate, year);
  if (!daylightWallClock || !standardWallClock) return std::nullopt;
  // Each change is given in the wall-clock time in force just before it.
  YearTransitions changes{{AddMinutes(*daylightWallClock, StandardBiasOf(zone))},
                          {AddMinutes(*standardWallClock, DaylightBiasOf(zone))}};
  if (changes.daylightBegins == changes.standardBegins) return std::nullopt;
  return changes;
}

bool IsDaylightTime(const TimeZoneRule& zone, const UtcInstant& at) {
  const int localYear = AddMinutes(at.time, -StandardBiasOf(zone)).year;
  const auto changes = TransitionsOf(zone, localYear);
  if (!changes) return false;
  if (changes->daylightBegins < changes->standardBegins) {
    return at >= changes->daylightBegins && at < changes->standardBegins;
  }
  return at < changes->standardBegins || at >= changes->daylightBegins;
}

int64_t UtcOffsetMinutes(const TimeZoneRule& zone, const UtcInstant& at) {
  return -(IsDaylightTime(zone, at) ? DaylightBiasOf(zone) : StandardBiasOf(zone));
}

LocalDateTime ZoneLocalTime(const TimeZoneRule& zone, const UtcInstant& at) {
  return AddMinutes(at.time, UtcOffsetMinutes(zone, at));
}

PaneOffset OffsetBetween(const TimeZoneRule& zone, const TimeZoneRule& from, const UtcInstant& at) {
  const int64_t minutes = UtcOffsetMinutes(zone, at) - UtcOffsetMinutes(from, at);
  // The hour rounds down so that the minute, always added, stays within 0..59.
  const int64_t hour = minutes >= 0 ? minutes / 60 : -((-minutes + 59) / 60);
  return {static_cast<int>(hour), static_cast<int>(minutes - hour * 60)};
}

}  // namespace worldial
