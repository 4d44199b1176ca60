/*
 * Checks the wording that announces a clock change and the week in which it is announced. Changes
 * come from NextChange on sample zones or are written out by hand, and go through the text
 * functions with fake locale formats, then through the week test with instants around its edges.
 */
#include "zones/change_notice.h"

#include <gtest/gtest.h>

#include "support/core_doubles.h"
#include "support/zone_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

TEST(ChangeNoticeText, SaysWhichWayByHowMuchWhenAndBetweenWhichOffsets) {
  const auto europe = NextChange(CentralEurope(), {{2026, 10, 18, 12, 0, 0}});
  const auto america = NextChange(UsEastern(), {{2026, 3, 1, 0, 0, 0}});
  const auto sydney = NextChange(Sydney(), {{2026, 12, 1, 0, 0, 0}});
  // The three results are dereferenced in the table below, so the test has to stop here if one is
  // empty.
  ASSERT_TRUE(europe && america && sydney);
  // Other amounts, worded in full.
  const ZoneChange halfHour{{{2026, 10, 3, 15, 30, 0}}, {2026, 10, 4, 2, 0, 0}, 630, 660};
  // The last two numbers are the offsets in minutes before and after the change: 660 to 540 is 120
  // less, hence "back 2 hours". The time shown is the local one given in the change, not one
  // worked out from the instant, which here would be 02:30.
  const ZoneChange twoHours{{{2026, 10, 3, 15, 30, 0}}, {2026, 10, 4, 2, 0, 0}, 660, 540};
  const ZoneChange oneAndAHalf{{{2026, 10, 3, 15, 30, 0}}, {2026, 10, 4, 2, 0, 0}, 570, 660};
  const ZoneChange oneMinute{{{2026, 10, 3, 15, 30, 0}}, {2026, 10, 4, 2, 0, 0}, 571, 570};
  struct Case {
    ZoneChange change;
    const wchar_t* notice;
    const wchar_t* mark;
  };
  const Case cases[] = {
      {*europe, L"Clocks go back 1 hour on Sunday 25 October 2026 at 03:00 (UTC+02:00 to UTC+01:00)",
       L"Clocks go back Sun"},
      {*america, L"Clocks go forward 1 hour on Sunday 8 March 2026 at 02:00 (UTC-05:00 to UTC-04:00)",
       L"Clocks go forward Sun"},
      {*sydney, L"Clocks go back 1 hour on Sunday 4 April 2027 at 03:00 (UTC+11:00 to UTC+10:00)",
       L"Clocks go back Sun"},
      {halfHour, L"Clocks go forward 30 minutes on Sunday 4 October 2026 at 02:00 (UTC+10:30 to UTC+11:00)",
       L"Clocks go forward Sun"},
      {twoHours, L"Clocks go back 2 hours on Sunday 4 October 2026 at 02:00 (UTC+11:00 to UTC+09:00)",
       L"Clocks go back Sun"},
      {oneAndAHalf, L"Clocks go forward 1 hour 30 minutes on Sunday 4 October 2026 at 02:00 (UTC+09:30 to UTC+11:00)",
       L"Clocks go forward Sun"},
      {oneMinute, L"Clocks go back 1 minute on Sunday 4 October 2026 at 02:00 (UTC+09:31 to UTC+09:30)",
       L"Clocks go back Sun"},
  };
  const FakeFormats formats;
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeNoticeText(c.change, formats), c.notice);
    EXPECT_EQ(ChangeMarkText(c.change, formats), c.mark);
  }
  // The date and time come from the locale's formats.
  const FakeFormats dayFirst(FakeFormats::Style::DayFirst);
  // Only the date and time parts differ from the first table row; the wording and the UTC offsets
  // do not depend on the locale.
  EXPECT_EQ(ChangeNoticeText(*europe, dayFirst),
            L"Clocks go back 1 hour on day 25 of 10 2026 at 3h0 (UTC+02:00 to UTC+01:00)");
  EXPECT_EQ(ChangeMarkText(*europe, dayFirst), L"Clocks go back d0");
}

TEST(IsChangeNear, HoldsInTheSevenDaysBeforeTheChangeOnly) {
  const auto change = NextChange(CentralEurope(), {{2026, 10, 18, 12, 0, 0}});  // 25 October, 01:00 UTC
  ASSERT_TRUE(change);
  EXPECT_EQ(NoticeWeekBegins(*change), (UtcInstant{{2026, 10, 18, 1, 0, 0}}));
  // The week includes its first instant and excludes the change itself: 18 October 01:00:00 is
  // near and one second earlier is not, while 25 October 00:59:59 is near and 01:00:00 no longer
  // is.
  const std::pair<LocalDateTime, bool> cases[] = {
      {{2026, 10, 1, 0, 0, 0}, false},   {{2026, 10, 18, 0, 59, 59}, false}, {{2026, 10, 18, 1, 0, 0}, true},
      {{2026, 10, 18, 12, 0, 0}, true},  {{2026, 10, 25, 0, 59, 59}, true},  {{2026, 10, 25, 1, 0, 0}, false},
      {{2026, 10, 26, 12, 0, 0}, false},
  };
  for (const auto& [now, near] : cases) EXPECT_EQ(IsChangeNear(*change, {now}), near) << now.day << " " << now.hour;
}

}  // namespace
}  // namespace worldial
