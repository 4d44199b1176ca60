/*
 * Checks how a typed wall-clock time is read near a clock change, and what the user is told about
 * it. ReadWallTime takes the time, the instant already worked out for it and the nearby change, if
 * there is one, and says whether the time happens once, twice or not at all. WallTimeNotice and
 * OtherShowingText then turn that reading into the notice and the button text, and both are empty
 * when the time happens once.
 */
#include "planner/wall_time_reading.h"

#include <gtest/gtest.h>

#include "support/core_doubles.h"
#include "support/zone_doubles.h"
#include "zones/zone_changes.h"

namespace worldial {
namespace {

using namespace test_doubles;

// New York in 2027: forward from 02:00 to 03:00 on 14 March, back from 02:00 to 01:00 on 7 November;
// Adelaide back from 03:00 (UTC+10:30) to 02:00 (UTC+09:30) on 4 April.
const ZoneChange kSpring = *NextChange(UsEastern(), {{2027, 3, 1, 0, 0, 0}});
// The search starts in June, after the March change, so that it finds the one in November.
const ZoneChange kAutumn = *NextChange(UsEastern(), {{2027, 6, 1, 0, 0, 0}});
// Written out by hand: the UTC instant, the wall time the clocks reach just before changing, and
// the offsets in minutes before and after. 16:30 UTC plus 630 minutes is 03:00 on 4 April.
const ZoneChange kAdelaide{{{2027, 4, 3, 16, 30, 0}}, {2027, 4, 4, 3, 0, 0}, 630, 570};

// The hour includes its start and excludes its end: 02:00 is skipped but 03:00 is not, and 01:00
// is shown twice but 02:00 is not. The skipped 02:00 and the real 03:00 share the instant 07:00
// UTC, so the kind must come from the wall time and not from the instant alone.
TEST(WallTimeReading, ATimeIsSkippedOrShownTwiceOnlyInsideTheChangesHour) {
  struct Case {
    ZoneChange change;
    LocalDateTime wallTime;
    WallTimeKind kind;
    UtcInstant first, second;
  };
  const Case cases[] = {
      {kSpring, {2027, 3, 14, 1, 59, 0}, WallTimeKind::Once, {{2027, 3, 14, 6, 59, 0}}, {}},
      {kSpring, {2027, 3, 14, 2, 0, 0}, WallTimeKind::Skipped, {{2027, 3, 14, 7, 0, 0}}, {}},
      {kSpring, {2027, 3, 14, 2, 59, 0}, WallTimeKind::Skipped, {{2027, 3, 14, 7, 59, 0}}, {}},
      {kSpring, {2027, 3, 14, 3, 0, 0}, WallTimeKind::Once, {{2027, 3, 14, 7, 0, 0}}, {}},
      {kAutumn, {2027, 11, 7, 0, 59, 0}, WallTimeKind::Once, {{2027, 11, 7, 4, 59, 0}}, {}},
      {kAutumn, {2027, 11, 7, 1, 0, 0}, WallTimeKind::Twice, {{2027, 11, 7, 5, 0, 0}}, {{2027, 11, 7, 6, 0, 0}}},
      {kAutumn, {2027, 11, 7, 1, 59, 0}, WallTimeKind::Twice, {{2027, 11, 7, 5, 59, 0}}, {{2027, 11, 7, 6, 59, 0}}},
      {kAutumn, {2027, 11, 7, 2, 0, 0}, WallTimeKind::Once, {{2027, 11, 7, 7, 0, 0}}, {}},
      {kAdelaide, {2027, 4, 4, 2, 30, 0}, WallTimeKind::Twice, {{2027, 4, 3, 16, 0, 0}}, {{2027, 4, 3, 17, 0, 0}}},
  };
  for (const Case& c : cases) {
    // The first instant as InstantAtWallClock reads it.
    const WallTimeReading reading = ReadWallTime(c.wallTime, c.first, c.change);
    EXPECT_EQ(reading.kind, c.kind) << c.wallTime.month << "/" << c.wallTime.day << " " << c.wallTime.hour << ":"
                                    << c.wallTime.minute;
    EXPECT_EQ(reading.first, c.first) << c.wallTime.hour << ":" << c.wallTime.minute;
    // The second instant has a meaning only for a time shown twice; the other rows leave it empty.
    if (c.kind == WallTimeKind::Twice) {
      EXPECT_EQ(reading.second, c.second) << c.wallTime.hour;
    }
  }
  // No change near: once.
  EXPECT_EQ(ReadWallTime({2027, 3, 14, 2, 30, 0}, {{2027, 3, 14, 7, 30, 0}}, std::nullopt).kind, WallTimeKind::Once);
}

TEST(WallTimeReading, TheNoticeSaysWhatHappensToTheTimeAndTheButtonOffersTheOtherShowing) {
  const FakeFormats formats;
  const LocalDateTime skipped{2027, 3, 14, 2, 30, 0};
  const auto gap = ReadWallTime(skipped, {{2027, 3, 14, 7, 30, 0}}, kSpring);
  // 07:30 UTC is 03:30 by the new offset, so the notice names the time really shown beside the one
  // typed.
  EXPECT_EQ(WallTimeNotice(gap, skipped, false, L"New York", formats),
            L"02:30 does not happen in New York: clocks go forward at 02:00. Showing 03:30.");
  EXPECT_EQ(OtherShowingText(gap, false), L"");

  const LocalDateTime twice{2027, 4, 4, 2, 30, 0};
  const auto repeated = ReadWallTime(twice, {{2027, 4, 3, 16, 0, 0}}, kAdelaide);
  // The flag says whether the later showing is selected. An empty place name is worded as "here".
  EXPECT_EQ(WallTimeNotice(repeated, twice, false, L"", formats),
            L"02:30 happens twice here: clocks go back at 03:00. Showing the earlier one, at "
            L"UTC+10:30.");
  EXPECT_EQ(WallTimeNotice(repeated, twice, true, L"Adelaide", formats),
            L"02:30 happens twice in Adelaide: clocks go back at 03:00. Showing the later one, "
            L"at UTC+09:30.");
  // The button offers the showing not selected, with that showing's offset: 570 minutes is
  // UTC+09:30. The ampersand makes the g the access key in Windows button text.
  EXPECT_EQ(OtherShowingText(repeated, false), L"Later showin&g (UTC+09:30)");
  EXPECT_EQ(OtherShowingText(repeated, true), L"Earlier showin&g (UTC+10:30)");

  // On the day of the change but hours after it: 23:30 UTC plus 9:30 is 09:00, which happens once.
  const auto once = ReadWallTime({2027, 4, 4, 9, 0, 0}, {{2027, 4, 3, 23, 30, 0}}, kAdelaide);
  EXPECT_EQ(WallTimeNotice(once, {2027, 4, 4, 9, 0, 0}, false, L"Adelaide", formats), L"");
  EXPECT_EQ(OtherShowingText(once, false), L"");
}

}  // namespace
}  // namespace worldial
