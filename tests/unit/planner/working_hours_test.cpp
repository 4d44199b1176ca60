/*
 * Checks the weekly working hours: the weekday helpers, the test of whether a local time is inside
 * the hours, and the text form in which they are written. IsWorkingTime looks only at the local
 * time it is given, so a pane's time must first be worked out by PaneTimeAt. WorkingHoursText and
 * ParseWorkingHours must mirror each other, and the parser refuses whatever departs from the form.
 */
#include "planner/working_hours.h"

#include <gtest/gtest.h>

#include <vector>

#include "planner/planned_times.h"
#include "support/zone_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

// 14 to 20 December 2026: Monday to Sunday.
LocalDateTime On(int day, int hour, int minute) { return {2026, 12, day, hour, minute, 0}; }
// Days of December 2026, to be passed to On; they are not weekday numbers.
constexpr int kMonday = 14, kFriday = 18, kSaturday = 19, kSunday = 20;

using enum Weekday;
// Start and end are minutes after midnight. An end at or before the start means that the span runs
// into the next day.
WorkingHours Hours(int startMinute, int endMinute, WeekdaySet days) { return {startMinute, endMinute, days}; }
constexpr WeekdaySet kWeekdays = {Monday, Tuesday, Wednesday, Thursday, Friday};

TEST(Weekday, RunsMondayToSundayInDatesAndInIsoNumbers) {
  // 14 December 2026 is a Monday; 1 January 2027 a Friday, 29 February 2028 a Tuesday.
  for (int i = 0; i < 7; ++i) {
    const Weekday day = kWeek[static_cast<std::size_t>(i)];
    EXPECT_EQ(WeekdayOf(On(kMonday + i, 12, 0)), day) << i;
    EXPECT_EQ(IsoNumber(day), i + 1);
    EXPECT_EQ(WeekdayOfIsoNumber(i + 1), day);
    // The modulo wraps the week: for i = 6 it asks for the day before Monday and expects Sunday.
    EXPECT_EQ(DayBefore(kWeek[static_cast<std::size_t>((i + 1) % 7)]), day);
  }
  EXPECT_EQ(WeekdayOf({2027, 1, 1, 0, 0, 0}), Friday);
  EXPECT_EQ(WeekdayOf({2028, 2, 29, 0, 0, 0}), Tuesday);
  // ISO weekday numbers run from 1 to 7, so the neighbours on both sides give no day.
  EXPECT_EQ(WeekdayOfIsoNumber(0), std::nullopt);
  EXPECT_EQ(WeekdayOfIsoNumber(8), std::nullopt);
}

TEST(WorkingHours, AreNineToFiveOnWeekdaysUntilChanged) {
  const WorkingHours hours;
  EXPECT_EQ(WorkingHoursText(hours), L"09:00-17:00 12345");
  struct Case {
    LocalDateTime time;
    bool working;
  };
  // The start minute is inside and the end minute is not: 09:00 and 16:59 are working time, 08:59
  // and 17:00 are not.
  const Case cases[] = {
      {On(kMonday, 9, 0), true},   {On(kMonday, 8, 59), false},   {On(kFriday, 16, 59), true},
      {On(kFriday, 17, 0), false}, {On(kSaturday, 12, 0), false}, {On(kSunday, 12, 0), false},
      {On(kMonday, 0, 0), false},  {On(16, 13, 0), true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWorkingTime(hours, c.time), c.working) << c.time.day << " " << c.time.hour;
}

// After midnight, the day that counts is the one before: Saturday 03:00 is working time because
// Friday is a chosen day, while Monday 03:00 is not because Sunday is missing.
TEST(WorkingHours, ASpanPastMidnightBelongsToTheDayItStarts) {
  struct Case {
    WorkingHours hours;
    LocalDateTime time;
    bool working;
  };
  const WorkingHours nights = Hours(22 * 60, 6 * 60, kWeekdays);
  // Equal start and end mean 24 hours and not an empty span, here from Saturday 00:00 up to but
  // not including Sunday 00:00.
  const WorkingHours saturdays = Hours(0, 0, {Saturday});
  const WorkingHours halfPast = Hours(8 * 60 + 30, 17 * 60 + 30, kWeekdays);
  const Case cases[] = {
      {nights, On(kFriday, 23, 0), true},
      {nights, On(kSaturday, 3, 0), true},  // Friday's night
      {nights, On(kSaturday, 5, 59), true},
      {nights, On(kSaturday, 6, 0), false},
      {nights, On(kSaturday, 22, 0), false},
      {nights, On(kMonday, 3, 0), false},  // Sunday's night: no work
      {nights, On(kMonday, 22, 0), true},
      {nights, On(kMonday, 12, 0), false},
      // A span that ends where it starts lasts the whole day.
      {saturdays, On(kSaturday, 0, 0), true},
      {saturdays, On(kSaturday, 23, 59), true},
      {saturdays, On(kSunday, 0, 0), false},
      {saturdays, On(kFriday, 23, 59), false},
      {halfPast, On(kMonday, 8, 29), false},
      {halfPast, On(kMonday, 8, 30), true},
      {halfPast, On(kMonday, 17, 29), true},
      {halfPast, On(kMonday, 17, 30), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWorkingTime(c.hours, c.time), c.working)
        << WorkingHoursText(c.hours) << " on the " << c.time.day << "th at " << c.time.hour << ":" << c.time.minute;
  }
}

// The working hours apply to the time a pane shows: in Kathmandu (UTC+05:45) and Mumbai (UTC+05:30)
// work starts at a quarter and at half past a UTC hour.
TEST(WorkingHours, ApplyToEachPanesShownTimeInHalfAndQuarterHourZones) {
  const WorkingHours hours;
  const TimeZoneRule local = CentralEurope();
  // The third pane has no zone, and its 4:45 is added to the local time, not to UTC. With the
  // local clock at UTC+1 in December, 03:15 UTC is 04:15 locally and 09:00 in the pane, the same
  // as in Nepal.
  const PaneTimeSource nepal{Nepal(), {}}, india{India(), {}}, fixed{std::nullopt, {4, 45}};
  struct Case {
    const PaneTimeSource* pane;
    LocalDateTime utc;
    bool working;
  };
  const Case cases[] = {
      {&nepal, {2026, 12, 17, 3, 14, 0}, false},  {&nepal, {2026, 12, 17, 3, 15, 0}, true},
      {&nepal, {2026, 12, 17, 11, 15, 0}, false}, {&india, {2026, 12, 17, 3, 29, 0}, false},
      {&india, {2026, 12, 17, 3, 30, 0}, true},   {&fixed, {2026, 12, 17, 3, 15, 0}, true},
      {&fixed, {2026, 12, 17, 3, 14, 0}, false},  {&nepal, {2026, 12, 20, 3, 15, 0}, false},  // a Sunday
  };
  for (const Case& c : cases) {
    // The conversion comes first, so the date is the pane's own as well. 11:15 UTC is 17:00 in
    // Nepal, where work has just ended.
    EXPECT_EQ(IsWorkingTime(hours, PaneTimeAt(*c.pane, local, {c.utc}).time), c.working)
        << c.utc.day << " " << c.utc.hour << ":" << c.utc.minute;
  }
}

TEST(WorkingHoursText, ReadsBackWhatItWrites) {
  const WorkingHours cases[] = {
      {},
      Hours(22 * 60, 6 * 60, {Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}),
      Hours(0, 0, {Sunday}),
      Hours(8 * 60 + 45, 23 * 60 + 59, {Saturday}),
      Hours(9 * 60, 17 * 60, {}),
  };
  // Matches cases row by row, so a new case needs its text at the same position. A lone "-" stands
  // for no days, which keeps the day part from being empty.
  const wchar_t* const texts[] = {L"09:00-17:00 12345", L"22:00-06:00 1234567", L"00:00-00:00 7", L"08:45-23:59 6",
                                  L"09:00-17:00 -"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(WorkingHoursText(cases[i]), texts[i]);
    EXPECT_EQ(ParseWorkingHours(texts[i]), cases[i]) << i;
  }
  // Days in another order read the same.
  EXPECT_EQ(ParseWorkingHours(L"09:00-17:00 54321"), WorkingHours{});
}

// The form needs two digits for each hour and minute, one space, and each day at most once. Some
// literals are split so that an escape does not swallow the digits after it. The text with a NUL
// inside is given its length, since it would otherwise end at the NUL and leave "09:00-17:00 12",
// which is in the right form.
TEST(WorkingHoursText, RejectsAnythingNotExactlyInItsForm) {
  const std::vector<std::wstring> texts = {
      L"",
      L"09:00-17:00",
      L"09:00-17:00 ",
      L"9:00-17:00 12345",
      L"09:00-17:0 12345",
      L"24:00-17:00 12345",
      L"09:60-17:00 12345",
      L"09:00-17:00  12345",
      L"09:00 17:00 12345",
      L"09.00-17:00 12345",
      L"09:00-17:00 12 3",
      L"09:00-17:00 113",
      L"09:00-17:00 8",
      L"09:00-17:00 0",
      L"09:00-17:00 --",
      L"09:00-17:00 -1",
      L"09:00-17:00 12345\n",
      L"09:00\x2013"
      L"17:00 12345",
      L"\xFF10"
      L"9:00-17:00 12345",
      std::wstring(L"09:00-17:00 12\0"
                   L"345",
                   17),
      L"+9:00-17:00 12345",
  };
  for (const std::wstring& text : texts) {
    // Narrowing each character loses those outside the char range, but this affects the failure
    // message only.
    EXPECT_FALSE(ParseWorkingHours(text)) << std::string(text.begin(), text.end());
  }
}

}  // namespace
}  // namespace worldial
