// A time zone's rules in the form the system keeps them, and what they give at an instant: whether
// daylight saving is in force, the offset from UTC, the local date and time, the offset between two
// zones as a pane shows it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "common/local_date_time.h"

namespace worldial {

// When a zone changes between standard and daylight time, as the system's records give it.
// With year 0 it recurs every year: `day` is the week of the month (1..5, 5 = the last one) in which
// the change falls on `dayOfWeek`. With a year it is that one date, `day` being the day of the month.
// A month of 0 means the zone has no such change.
struct TransitionDate {
  int year = 0;
  int month = 0;      // 1..12; 0 = none
  int dayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday; used when year is 0
  int day = 0;        // week 1..5 when year is 0, otherwise the day of the month
  int hour = 0;
  int minute = 0;
  int second = 0;
  int milliseconds = 0;
};

// A zone's rules for one year, with its names. Biases are in minutes, signed as the system signs
// them: UTC = local time + bias + standardBias (or daylightBias while daylight saving is in force).
struct TimeZoneRule {
  std::wstring keyName;      // the system's name for the zone, e.g. "Tokyo Standard Time"
  std::wstring displayName;  // e.g. "(UTC+09:00) Osaka, Sapporo, Tokyo"
  int bias = 0;
  int standardBias = 0;
  int daylightBias = 0;
  TransitionDate standardDate;  // daylight time ends: a wall-clock time of daylight time
  TransitionDate daylightDate;  // daylight time begins: a wall-clock time of standard time
};

// An instant, as the date and time of day in UTC, to the second.
struct UtcInstant {
  LocalDateTime time;
  auto operator<=>(const UtcInstant&) const = default;
};

// The two changes of a zone in one year, as instants.
struct YearTransitions {
  UtcInstant daylightBegins;
  UtcInstant standardBegins;
};

// A whole offset as a pane holds it: the minute is always added, so -6 hours 30 minutes is 5:30 back.
struct PaneOffset {
  int hour = 0;    // -24..24 for any two zones less than a day apart
  int minute = 0;  // 0..59
  auto operator<=>(const PaneOffset&) const = default;
};

// The zone's changes in that year; nothing when the zone has no daylight saving or its change dates
// name no real day. A change given with a year falls on that date, whatever year is asked.
std::optional<YearTransitions> TransitionsOf(const TimeZoneRule& zone, int year);

// Whether daylight saving is in force at the instant, by the rules of the zone's local year; where
// daylight time spans the new year (the southern hemisphere) it runs from its beginning in one year
// to its end in the next.
bool IsDaylightTime(const TimeZoneRule& zone, const UtcInstant& at);

// The zone's offset from UTC at the instant in minutes, east positive (UTC+05:30 gives 330).
int64_t UtcOffsetMinutes(const TimeZoneRule& zone, const UtcInstant& at);

// The zone's wall-clock date and time at the instant.
LocalDateTime ZoneLocalTime(const TimeZoneRule& zone, const UtcInstant& at);

// The offset of `zone` as seen from `from` at the instant, in the pane's form: UTC+05:30 seen from
// UTC+01:00 is hour 4, minute 30; UTC seen from UTC+05:30 is hour -6, minute 30. Zones more than a
// day apart (UTC+14 and UTC-12) give an hour beyond 24 that no pane can hold.
PaneOffset OffsetBetween(const TimeZoneRule& zone, const TimeZoneRule& from, const UtcInstant& at);

}  // namespace worldial
