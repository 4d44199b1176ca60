// The local wall-clock time, calendar arithmetic on it, and the clock and locale seams.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace worldial {

struct LocalDateTime {
  int year = 1;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  auto operator<=>(const LocalDateTime&) const = default;
};

// Plain calendar addition of minutes (negative moves back); no time zone or daylight saving.
LocalDateTime AddMinutes(const LocalDateTime& time, int64_t minutes);

// The whole minutes from one wall-clock time to another (seconds aside); negative when `to` is earlier.
int64_t MinutesBetween(const LocalDateTime& from, const LocalDateTime& to);

// The day of the week of a date, 0 = Sunday .. 6 = Saturday.
int DayOfWeek(int year, int month, int day);

// The number of days of a month (1..12) in a year of the Gregorian calendar.
int DaysInMonth(int year, int month);

// The local clock, to the second.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The user's locale formats.
class LocaleFormats {
 public:
  virtual ~LocaleFormats() = default;
  virtual std::wstring ShortDate(const LocalDateTime& time) const = 0;
  virtual std::wstring LongTime(const LocalDateTime& time) const = 0;
  // The date with the month's name, as the locale writes it in full ("Sunday, 25 October 2026").
  virtual std::wstring LongDate(const LocalDateTime& time) const = 0;
  // The time of day without seconds ("17:05", "5:05 PM").
  virtual std::wstring ShortTime(const LocalDateTime& time) const = 0;
  // The day of the week, abbreviated ("Thu").
  virtual std::wstring DayAbbreviation(const LocalDateTime& time) const = 0;
};

// The general date-and-time text: short date, a space, long time; the date alone at 00:00:00.
std::wstring GeneralDateText(const LocalDateTime& time, const LocaleFormats& formats);

}  // namespace worldial
