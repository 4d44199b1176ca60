/*
 * Calendar arithmetic turns a date into a serial day number, does plain integer sums on it and,
 * when a date is wanted back, converts the number again. Adding minutes, differences, weekdays and
 * month lengths all share that day count, so leap years are handled in one place. The general date
 * text instead relies on the caller's locale formats.
 */
#include "common/local_date_time.h"

namespace worldial {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (Howard Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day comes last and shifts no later month: 1 March is
  // day 0, 29 February day 365.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing: day 1460 ends year 3, and (1460 - 1) / 365 gives 3
  // where 1460 / 365 would give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// Rounds down where C++ division truncates towards zero, so times before 1970 keep a non-negative
// remainder: FloorDiv(-1, 1440) is -1, leaving minute 1439, or 23:59 the day before.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

LocalDateTime AddMinutes(const LocalDateTime& time, int64_t minutes) {
  const int64_t days = DaysFromCivil(time.year, static_cast<unsigned>(time.month), static_cast<unsigned>(time.day));
  const int64_t total = days * 1440 + time.hour * 60 + time.minute + minutes;
  const int64_t newDays = FloorDiv(total, 1440);
  const int64_t minuteOfDay = total - newDays * 1440;
  // The copy carries the seconds over unchanged.
  LocalDateTime result = time;
  CivilFromDays(newDays, result.year, result.month, result.day);
  result.hour = static_cast<int>(minuteOfDay / 60);
  result.minute = static_cast<int>(minuteOfDay % 60);
  return result;
}

int64_t MinutesBetween(const LocalDateTime& from, const LocalDateTime& to) {
  const auto minutes = [](const LocalDateTime& time) {
    return DaysFromCivil(time.year, static_cast<unsigned>(time.month), static_cast<unsigned>(time.day)) * 1440 +
           time.hour * 60 + time.minute;
  };
  return minutes(to) - minutes(from);
}

int DayOfWeek(int year, int month, int day) {
  // 1970-01-01 was a Thursday (4).
  const int64_t fromSunday = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + 4;
  // 1969-12-27 is day -5, so -1 after the shift, which wraps to 6, Saturday.
  return static_cast<int>(fromSunday - FloorDiv(fromSunday, 7) * 7);
}

int DaysInMonth(int year, int month) {
  const int64_t first = DaysFromCivil(year, static_cast<unsigned>(month), 1);
  const int64_t next =
      month == 12 ? DaysFromCivil(year + 1, 1, 1) : DaysFromCivil(year, static_cast<unsigned>(month + 1), 1);
  return static_cast<int>(next - first);
}

std::wstring GeneralDateText(const LocalDateTime& time, const LocaleFormats& formats) {
  if (time.hour == 0 && time.minute == 0 && time.second == 0) return formats.ShortDate(time);
  return formats.ShortDate(time) + L" " + formats.LongTime(time);
}

}  // namespace worldial
