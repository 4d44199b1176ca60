/*
 * Tests the calendar arithmetic and the date text on fixed values, so no result depends on the
 * current time or the user's regional settings.
 */
#include "common/local_date_time.h"

#include <gtest/gtest.h>

#include "support/core_doubles.h"

namespace worldial {
namespace {

// Seconds pass through unchanged. The last case moves by -210 minutes: 02:00:59 on 1 March goes
// back to 22:30:59 on 28 February, as 2026 has no leap day.
TEST(AddMinutes, MovesAcrossDaysMonthsYearsAndLeapDays) {
  struct Case {
    LocalDateTime from;
    int64_t minutes;
    LocalDateTime to;
  };
  const Case cases[] = {
      {{2026, 12, 17, 10, 0, 7}, 0, {2026, 12, 17, 10, 0, 7}},
      {{2026, 12, 17, 10, 0, 7}, 24 * 60, {2026, 12, 18, 10, 0, 7}},
      {{2026, 12, 17, 10, 0, 7}, -24 * 60, {2026, 12, 16, 10, 0, 7}},
      {{2026, 12, 31, 23, 30, 0}, 45, {2027, 1, 1, 0, 15, 0}},
      {{2027, 1, 1, 0, 15, 0}, -45, {2026, 12, 31, 23, 30, 0}},
      {{2024, 2, 28, 22, 0, 0}, 3 * 60, {2024, 2, 29, 1, 0, 0}},
      {{2100, 2, 28, 22, 0, 0}, 3 * 60, {2100, 3, 1, 1, 0, 0}},
      {{2026, 3, 1, 2, 0, 59}, -4 * 60 + 30, {2026, 2, 28, 22, 30, 59}},
  };
  for (const auto& c : cases) EXPECT_EQ(AddMinutes(c.from, c.minutes), c.to);
}

// Weekdays count from 0 for Sunday, so 1 January 1970, a Thursday, is 4. Of the century years,
// 2000 is a leap year because 400 divides it, and 2100 is not; a rule of every fourth year would
// fail there.
TEST(Calendar, GivesWeekdaysAndMonthLengthsAcrossLeapYears) {
  EXPECT_EQ(DayOfWeek(1970, 1, 1), 4);
  EXPECT_EQ(DayOfWeek(1969, 12, 28), 0);
  EXPECT_EQ(DayOfWeek(2026, 3, 1), 0);
  EXPECT_EQ(DayOfWeek(2026, 12, 19), 6);
  EXPECT_EQ(DayOfWeek(2000, 2, 29), 2);
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2026, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DaysInMonth(2026, 4), 30);
  EXPECT_EQ(DaysInMonth(2026, 12), 31);
}

TEST(GeneralDateText, ShowsTheDateAloneOnlyAtMidnightExactly) {
  const test_doubles::FakeFormats formats(test_doubles::FakeFormats::Style::DayFirst);
  EXPECT_EQ(GeneralDateText({2026, 12, 17, 0, 0, 0}, formats), L"17/12/2026");
  // One second past midnight is enough to bring the time back. The missing leading zeros come from
  // the fake formats.
  EXPECT_EQ(GeneralDateText({2026, 12, 17, 0, 0, 1}, formats), L"17/12/2026 0:0:1");
  EXPECT_EQ(GeneralDateText({2026, 12, 17, 17, 5, 9}, formats), L"17/12/2026 17:5:9");
}

}  // namespace
}  // namespace worldial
