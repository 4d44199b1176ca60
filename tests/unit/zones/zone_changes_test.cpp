#include "zones/zone_changes.h"

#include <gtest/gtest.h>

#include "support/zone_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

std::string Name(const TimeZoneRule& zone) { return {zone.keyName.begin(), zone.keyName.end()}; }

// UTC+10:30 with half an hour of daylight saving, from the first Sunday of October to the first of
// April, both at 2:00 local time.
TimeZoneRule LordHowe() {
  return {L"Lord Howe Standard Time", L"(UTC+10:30) Lord Howe Island", -630, 0, -30,
          Recurring(4, 0, 1, 2),      Recurring(10, 0, 1, 2)};
}

TEST(NextChange, FindsTheFirstChangeAfterTheInstantInThisYearOrTheNext) {
  struct Case {
    TimeZoneRule zone;
    LocalDateTime after;  // UTC
    ZoneChange change;
  };
  const Case cases[] = {
      // The week before Europe's clocks go back, the last second before, and the instant itself.
      {CentralEurope(), {2026, 10, 18, 12, 0, 0}, {{{2026, 10, 25, 1, 0, 0}}, {2026, 10, 25, 3, 0, 0}, 120, 60}},
      {CentralEurope(), {2026, 10, 25, 0, 59, 59}, {{{2026, 10, 25, 1, 0, 0}}, {2026, 10, 25, 3, 0, 0}, 120, 60}},
      {CentralEurope(), {2026, 10, 25, 1, 0, 0}, {{{2027, 3, 28, 1, 0, 0}}, {2027, 3, 28, 2, 0, 0}, 60, 120}},
      {UsEastern(), {2026, 3, 1, 0, 0, 0}, {{{2026, 3, 8, 7, 0, 0}}, {2026, 3, 8, 2, 0, 0}, -300, -240}},
      {UsEastern(), {2026, 7, 4, 0, 0, 0}, {{{2026, 11, 1, 6, 0, 0}}, {2026, 11, 1, 2, 0, 0}, -240, -300}},
      // In December the next change is in March of the next year.
      {UsEastern(), {2026, 12, 18, 8, 0, 0}, {{{2027, 3, 14, 7, 0, 0}}, {2027, 3, 14, 2, 0, 0}, -300, -240}},
      // The southern hemisphere: forward in October, back in April of the next year.
      {Sydney(), {2026, 6, 1, 0, 0, 0}, {{{2026, 10, 3, 16, 0, 0}}, {2026, 10, 4, 2, 0, 0}, 600, 660}},
      {Sydney(), {2026, 12, 1, 0, 0, 0}, {{{2027, 4, 3, 16, 0, 0}}, {2027, 4, 4, 3, 0, 0}, 660, 600}},
      {LordHowe(), {2026, 9, 1, 0, 0, 0}, {{{2026, 10, 3, 15, 30, 0}}, {2026, 10, 4, 2, 0, 0}, 630, 660}},
  };
  for (const Case& c : cases) {
    const auto change = NextChange(c.zone, {c.after});
    ASSERT_TRUE(change) << Name(c.zone) << " " << c.after.month;
    EXPECT_EQ(*change, c.change) << Name(c.zone) << " " << c.after.month;
    // The change agrees with the offsets the zone's clocks show on either side of it.
    EXPECT_EQ(UtcOffsetMinutes(c.zone, change->at), change->offsetAfter) << Name(c.zone);
    EXPECT_EQ(UtcOffsetMinutes(c.zone, {AddMinutes(change->at.time, -1)}), change->offsetBefore) << Name(c.zone);
  }
  for (const TimeZoneRule& zone : {India(), Nepal(), Tokyo(), Utc()}) {
    EXPECT_FALSE(NextChange(zone, {{2026, 10, 18, 12, 0, 0}})) << Name(zone);
  }
  // Change dates with no difference in offset change nothing.
  TimeZoneRule noDifference = CentralEurope();
  noDifference.daylightBias = 0;
  EXPECT_FALSE(NextChange(noDifference, {{2026, 10, 18, 12, 0, 0}}));
}

TEST(InstantAtWallClock, ReadsSkippedTimesWithTheOldOffsetAndRepeatedTimesAtTheirFirstShowing) {
  struct Case {
    TimeZoneRule zone;
    LocalDateTime wallClock;
    LocalDateTime utc;
  };
  const Case cases[] = {
      {UsEastern(), {2026, 3, 8, 1, 59, 0}, {2026, 3, 8, 6, 59, 0}},
      {UsEastern(), {2026, 3, 8, 2, 30, 0}, {2026, 3, 8, 7, 30, 0}},  // skipped: the clocks show 03:30
      {UsEastern(), {2026, 3, 8, 3, 0, 0}, {2026, 3, 8, 7, 0, 0}},
      {UsEastern(), {2026, 11, 1, 1, 30, 0}, {2026, 11, 1, 5, 30, 0}},  // shown twice: the first
      {UsEastern(), {2026, 11, 1, 2, 0, 0}, {2026, 11, 1, 7, 0, 0}},
      {CentralEurope(), {2026, 3, 29, 2, 0, 0}, {2026, 3, 29, 1, 0, 0}},
      {CentralEurope(), {2026, 10, 25, 2, 59, 59}, {2026, 10, 25, 0, 59, 59}},
      {CentralEurope(), {2026, 10, 25, 3, 0, 0}, {2026, 10, 25, 2, 0, 0}},
      {Sydney(), {2026, 10, 4, 2, 30, 0}, {2026, 10, 3, 16, 30, 0}},
      {Sydney(), {2026, 4, 5, 2, 30, 0}, {2026, 4, 4, 15, 30, 0}},
      {Nepal(), {2026, 1, 1, 0, 0, 0}, {2025, 12, 31, 18, 15, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InstantAtWallClock(c.zone, c.wallClock), UtcInstant{c.utc})
        << Name(c.zone) << " " << c.wallClock.month << "/" << c.wallClock.day << " " << c.wallClock.hour;
  }
}

// Every quarter hour of the two days around each change: reading the shown time back gives the same
// instant, or, in the hour shown twice, the earlier one that shows the same time.
TEST(InstantAtWallClock, ReadsBackWhatTheClocksShowAroundEveryChange) {
  for (const TimeZoneRule& zone : {UsEastern(), CentralEurope(), Sydney(), LordHowe()}) {
    for (const auto& changes : {TransitionsOf(zone, 2026), TransitionsOf(zone, 2027)}) {
      ASSERT_TRUE(changes);
      for (const UtcInstant& change : {changes->daylightBegins, changes->standardBegins}) {
        for (int64_t minutes = -24 * 60; minutes <= 24 * 60; minutes += 15) {
          const UtcInstant at{AddMinutes(change.time, minutes)};
          const LocalDateTime shown = ZoneLocalTime(zone, at);
          const UtcInstant back = InstantAtWallClock(zone, shown);
          EXPECT_EQ(ZoneLocalTime(zone, back), shown) << Name(zone) << " " << minutes;
          EXPECT_LE(back, at) << Name(zone) << " " << minutes;
        }
      }
    }
  }
}

}  // namespace
}  // namespace worldial
