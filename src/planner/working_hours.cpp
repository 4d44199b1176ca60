/*
 * Tests whether a date and time falls inside a weekly span of working hours, words the resulting
 * mark, and converts the hours to and from their stored text. The test looks at a span begun today
 * and then at one begun the day before, each counted for the day it starts on. Writer and parser
 * share one fixed layout by character position, so a change to one needs the same change in the
 * other. Nothing here keeps state.
 */
#include "planner/working_hours.h"

namespace worldial {
namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Expects 0..1439: 545 gives hour 9 and minute 5, written 09:05.
std::wstring ClockText(int minuteOfDay) {
  const int hour = minuteOfDay / 60, minute = minuteOfDay % 60;
  return {static_cast<wchar_t>(L'0' + hour / 10), static_cast<wchar_t>(L'0' + hour % 10), L':',
          static_cast<wchar_t>(L'0' + minute / 10), static_cast<wchar_t>(L'0' + minute % 10)};
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// "HH:MM" with two digits each, 00:00 to 23:59; nothing otherwise.
std::optional<int> ParseClock(std::wstring_view text) {
  if (text.size() != 5 || text[2] != L':') return std::nullopt;
  for (const std::size_t i : {0, 1, 3, 4}) {
    if (!IsDigit(text[i])) return std::nullopt;
  }
  const int hour = (text[0] - L'0') * 10 + (text[1] - L'0');
  const int minute = (text[3] - L'0') * 10 + (text[4] - L'0');
  if (hour > 23 || minute > 59) return std::nullopt;
  return hour * 60 + minute;
}

}  // namespace

bool IsWorkingTime(const WorkingHours& hours, const LocalDateTime& time) {
  const int minute = time.hour * 60 + time.minute;
  const Weekday day = WeekdayOf(time);
  // Wraps the length into 1..1440. 22:00 to 06:00 gives (360 - 1320 + 1439) % 1440 + 1 = 480;
  // equal start and end give 1439 + 1 = 1440, a whole day instead of nothing.
  const int length = (hours.endMinute - hours.startMinute + kMinutesPerDay - 1) % kMinutesPerDay + 1;
  // Within a span that started today, or one that started yesterday and runs past midnight.
  const int sinceTodaysStart = minute - hours.startMinute;
  if (sinceTodaysStart >= 0 && sinceTodaysStart < length && hours.days.Contains(day)) return true;
  // Saturday 03:00 with a 22:00 start is 180 - 1320 + 1440 = 300 minutes into Friday's span. The
  // sum stays above zero because a start is at most 1439.
  const int sinceYesterdaysStart = sinceTodaysStart + kMinutesPerDay;
  return sinceYesterdaysStart < length && hours.days.Contains(DayBefore(day));
}

std::wstring WorkingMarkText(PlanMark mark) {
  switch (mark) {
    case PlanMark::WorkingHours:
      return L"Working hours";
    case PlanMark::Night:
      return L"Night";
    case PlanMark::OffHours:
      break;
  }
  return L"Off hours";
}

std::wstring WorkingMarkSpoken(PlanMark mark) {
  switch (mark) {
    case PlanMark::WorkingHours:
      return L"in working hours";
    case PlanMark::Night:
      return L"night, outside working hours";
    case PlanMark::OffHours:
      break;
  }
  return L"outside working hours";
}

std::wstring WorkingHoursText(const WorkingHours& hours) {
  std::wstring text = ClockText(hours.startMinute) + L"-" + ClockText(hours.endMinute) + L" ";
  for (const Weekday day : kWeek) {
    if (hours.days.Contains(day)) text.push_back(static_cast<wchar_t>(L'0' + IsoNumber(day)));
  }
  // The space is still last only when no day was added.
  if (text.back() == L' ') text.push_back(L'-');
  return text;
}

std::optional<WorkingHours> ParseWorkingHours(std::wstring_view text) {
  // Two clocks, two separators and at least one day character make 13; testing the size first
  // keeps the fixed positions below in range.
  if (text.size() < 13 || text[5] != L'-' || text[11] != L' ') return std::nullopt;
  const auto start = ParseClock(text.substr(0, 5));
  const auto end = ParseClock(text.substr(6, 5));
  if (!start || !end) return std::nullopt;
  WorkingHours hours{*start, *end, {}};
  const std::wstring_view days = text.substr(12);
  if (days == L"-") return hours;
  for (const wchar_t digit : days) {
    const auto day = WeekdayOfIsoNumber(digit - L'0');
    // A dash among digits, any other character or a repeated day rejects the whole text.
    if (!day || hours.days.Contains(*day)) return std::nullopt;
    hours.days.Set(*day, true);
  }
  return hours;
}

}  // namespace worldial
