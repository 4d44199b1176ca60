#include "zones/time_zone_rule.h"

#include <gtest/gtest.h>

#include "support/zone_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

std::string Name(const TimeZoneRule& zone) { return {zone.keyName.begin(), zone.keyName.end()}; }

TEST(TransitionsOf, FindsTheChangeInstantsOfTheYear) {
  struct Case {
    TimeZoneRule zone;
    int year;
    LocalDateTime daylightBegins;  // UTC
    LocalDateTime standardBegins;  // UTC
  };
  const Case cases[] = {
      // Second Sunday of March and first of November at 2:00 local time.
      {UsEastern(), 2026, {2026, 3, 8, 7, 0, 0}, {2026, 11, 1, 6, 0, 0}},
      // Last Sunday of March and of October, both at 1:00 UTC; October 2026 has only four Sundays.
      {CentralEurope(), 2026, {2026, 3, 29, 1, 0, 0}, {2026, 10, 25, 1, 0, 0}},
      {CentralEurope(), 2027, {2027, 3, 28, 1, 0, 0}, {2027, 10, 31, 1, 0, 0}},
      // First Sunday of October begins daylight time, first Sunday of April ends it, on the local date.
      {Sydney(), 2026, {2026, 10, 3, 16, 0, 0}, {2026, 4, 4, 16, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto changes = TransitionsOf(c.zone, c.year);
    ASSERT_TRUE(changes) << Name(c.zone);
    EXPECT_EQ(changes->daylightBegins, UtcInstant{c.daylightBegins}) << Name(c.zone) << " " << c.year;
    EXPECT_EQ(changes->standardBegins, UtcInstant{c.standardBegins}) << Name(c.zone) << " " << c.year;
  }
  for (const auto& zone : {India(), Nepal(), Tokyo(), Utc()}) EXPECT_FALSE(TransitionsOf(zone, 2026)) << Name(zone);
}

// The hour before and after each change, and the last second before it and the first at it.
TEST(ZoneLocalTime, FollowsDaylightSavingAroundEveryChange) {
  struct Case {
    TimeZoneRule zone;
    LocalDateTime utc;
    int offset;
    LocalDateTime local;
  };
  const Case cases[] = {
      {UsEastern(), {2026, 3, 8, 6, 0, 0}, -300, {2026, 3, 8, 1, 0, 0}},
      {UsEastern(), {2026, 3, 8, 6, 59, 59}, -300, {2026, 3, 8, 1, 59, 59}},
      {UsEastern(), {2026, 3, 8, 7, 0, 0}, -240, {2026, 3, 8, 3, 0, 0}},
      {UsEastern(), {2026, 3, 8, 8, 0, 0}, -240, {2026, 3, 8, 4, 0, 0}},
      {UsEastern(), {2026, 11, 1, 5, 0, 0}, -240, {2026, 11, 1, 1, 0, 0}},
      {UsEastern(), {2026, 11, 1, 5, 59, 59}, -240, {2026, 11, 1, 1, 59, 59}},
      {UsEastern(), {2026, 11, 1, 6, 0, 0}, -300, {2026, 11, 1, 1, 0, 0}},
      {UsEastern(), {2026, 11, 1, 7, 0, 0}, -300, {2026, 11, 1, 2, 0, 0}},

      {CentralEurope(), {2026, 3, 29, 0, 0, 0}, 60, {2026, 3, 29, 1, 0, 0}},
      {CentralEurope(), {2026, 3, 29, 0, 59, 59}, 60, {2026, 3, 29, 1, 59, 59}},
      {CentralEurope(), {2026, 3, 29, 1, 0, 0}, 120, {2026, 3, 29, 3, 0, 0}},
      {CentralEurope(), {2026, 3, 29, 2, 0, 0}, 120, {2026, 3, 29, 4, 0, 0}},
      {CentralEurope(), {2026, 10, 25, 0, 0, 0}, 120, {2026, 10, 25, 2, 0, 0}},
      {CentralEurope(), {2026, 10, 25, 0, 59, 59}, 120, {2026, 10, 25, 2, 59, 59}},
      {CentralEurope(), {2026, 10, 25, 1, 0, 0}, 60, {2026, 10, 25, 2, 0, 0}},
      {CentralEurope(), {2026, 10, 25, 2, 0, 0}, 60, {2026, 10, 25, 3, 0, 0}},

      // Daylight time spans the new year: summer in January, winter in July.
      {Sydney(), {2026, 1, 15, 0, 0, 0}, 660, {2026, 1, 15, 11, 0, 0}},
      {Sydney(), {2026, 7, 1, 0, 0, 0}, 600, {2026, 7, 1, 10, 0, 0}},
      {Sydney(), {2026, 12, 31, 13, 30, 0}, 660, {2027, 1, 1, 0, 30, 0}},
      {Sydney(), {2026, 4, 4, 15, 0, 0}, 660, {2026, 4, 5, 2, 0, 0}},
      {Sydney(), {2026, 4, 4, 15, 59, 59}, 660, {2026, 4, 5, 2, 59, 59}},
      {Sydney(), {2026, 4, 4, 16, 0, 0}, 600, {2026, 4, 5, 2, 0, 0}},
      {Sydney(), {2026, 4, 4, 17, 0, 0}, 600, {2026, 4, 5, 3, 0, 0}},
      {Sydney(), {2026, 10, 3, 15, 0, 0}, 600, {2026, 10, 4, 1, 0, 0}},
      {Sydney(), {2026, 10, 3, 15, 59, 59}, 600, {2026, 10, 4, 1, 59, 59}},
      {Sydney(), {2026, 10, 3, 16, 0, 0}, 660, {2026, 10, 4, 3, 0, 0}},
      {Sydney(), {2026, 10, 3, 17, 0, 0}, 660, {2026, 10, 4, 4, 0, 0}},

      // No daylight saving: the same offset on the days the others change.
      {India(), {2026, 3, 29, 1, 0, 0}, 330, {2026, 3, 29, 6, 30, 0}},
      {India(), {2026, 10, 25, 20, 0, 0}, 330, {2026, 10, 26, 1, 30, 0}},
      {Nepal(), {2026, 3, 8, 7, 0, 0}, 345, {2026, 3, 8, 12, 45, 0}},
      {Nepal(), {2026, 11, 1, 18, 15, 0}, 345, {2026, 11, 2, 0, 0, 0}},
      {Tokyo(), {2026, 7, 1, 0, 0, 0}, 540, {2026, 7, 1, 9, 0, 0}},
      {Tokyo(), {2026, 12, 31, 15, 0, 0}, 540, {2027, 1, 1, 0, 0, 0}},
      // West of UTC the date moves back.
      {UsEastern(), {2026, 1, 1, 3, 0, 0}, -300, {2025, 12, 31, 22, 0, 0}},
  };
  for (const auto& c : cases) {
    const UtcInstant at{c.utc};
    EXPECT_EQ(UtcOffsetMinutes(c.zone, at), c.offset) << Name(c.zone) << " " << c.utc.month << "/" << c.utc.day;
    EXPECT_EQ(ZoneLocalTime(c.zone, at), c.local) << Name(c.zone) << " " << c.utc.month << "/" << c.utc.day;
    EXPECT_EQ(IsDaylightTime(c.zone, at), c.offset != -c.zone.bias) << Name(c.zone);
  }
}

TEST(OffsetBetween, GivesThePanesHourAndAlwaysAddedMinute) {
  struct Case {
    TimeZoneRule zone;
    TimeZoneRule from;
    LocalDateTime utc;
    PaneOffset offset;
  };
  const LocalDateTime winter{2026, 1, 15, 12, 0, 0};
  const LocalDateTime summer{2026, 7, 15, 12, 0, 0};
  const Case cases[] = {
      {India(), CentralEurope(), winter, {4, 30}},  // UTC+05:30 from UTC+01:00
      {India(), CentralEurope(), summer, {3, 30}},  // ... and from UTC+02:00
      {Utc(), India(), winter, {-6, 30}},           // 5:30 back
      {Nepal(), Tokyo(), winter, {-4, 45}},         // 3:15 back
      {Tokyo(), Nepal(), winter, {3, 15}},
      {Tokyo(), Tokyo(), winter, {0, 0}},
      // Both hemispheres' daylight saving: 16 hours apart in January, 14 in July.
      {Sydney(), UsEastern(), winter, {16, 0}},
      {Sydney(), UsEastern(), summer, {14, 0}},
      {UsEastern(), Sydney(), winter, {-16, 0}},
      // Between the American and the European change the two are an hour closer for three weeks.
      {CentralEurope(), UsEastern(), {2026, 3, 20, 12, 0, 0}, {5, 0}},
      {CentralEurope(), UsEastern(), {2026, 4, 20, 12, 0, 0}, {6, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OffsetBetween(c.zone, c.from, UtcInstant{c.utc}), c.offset) << Name(c.zone) << " from " << Name(c.from);
  }
}

// Rules in the system's other forms: a change at the last millisecond of a day, changes given as
// one absolute date, and change dates that name no day.
TEST(TransitionsOf, ReadsTheOtherFormsOfChangeDates) {
  TimeZoneRule endOfDay = Utc();
  endOfDay.bias = -120;
  endOfDay.daylightBias = -60;
  endOfDay.daylightDate = {0, 2, 4, 5, 23, 59, 59, 999};  // last Thursday of February, end of day
  endOfDay.standardDate = {0, 10, 5, 5, 1, 0, 0, 0};      // last Friday of October, 1:00
  EXPECT_EQ(UtcOffsetMinutes(endOfDay, {{2026, 2, 26, 21, 59, 59}}), 120);
  EXPECT_EQ(ZoneLocalTime(endOfDay, {{2026, 2, 26, 22, 0, 0}}), (LocalDateTime{2026, 2, 27, 1, 0, 0}));

  TimeZoneRule once = Utc();
  once.daylightBias = -60;
  once.daylightDate = {2026, 5, 0, 10, 0, 0, 0, 0};
  once.standardDate = {2026, 9, 0, 1, 0, 0, 0, 0};
  const auto changes = TransitionsOf(once, 2026);
  ASSERT_TRUE(changes);
  EXPECT_EQ(changes->daylightBegins, (UtcInstant{{2026, 5, 10, 0, 0, 0}}));
  EXPECT_EQ(changes->standardBegins, (UtcInstant{{2026, 8, 31, 23, 0, 0}}));

  for (const auto& broken :
       {TransitionDate{0, 13, 0, 1, 2}, TransitionDate{0, 3, 7, 1, 2}, TransitionDate{0, 3, 0, 6, 2},
        TransitionDate{0, 3, 0, 0, 2}, TransitionDate{2026, 2, 0, 29, 2}}) {
    TimeZoneRule zone = UsEastern();
    zone.daylightDate = broken;
    EXPECT_FALSE(TransitionsOf(zone, 2026)) << broken.month << " " << broken.day;
    EXPECT_EQ(UtcOffsetMinutes(zone, {{2026, 7, 1, 0, 0, 0}}), -300);
  }
}

TEST(OffsetBetween, ZonesMoreThanADayApartGiveAnHourBeyondThePanesRange) {
  TimeZoneRule lineIslands = Utc();
  lineIslands.bias = -840;
  TimeZoneRule dateline = Utc();
  dateline.bias = 720;
  EXPECT_EQ(OffsetBetween(lineIslands, dateline, {{2026, 1, 1, 0, 0, 0}}), (PaneOffset{26, 0}));
  EXPECT_EQ(OffsetBetween(dateline, lineIslands, {{2026, 1, 1, 0, 0, 0}}), (PaneOffset{-26, 0}));
}

// Biases come from the registry as any 32-bit numbers; the evaluation must not overflow on them.
TEST(UtcOffsetMinutes, TakesAnyBiasTheRegistryCanHold) {
  TimeZoneRule zone = UsEastern();
  zone.bias = INT32_MIN;
  zone.standardBias = INT32_MIN;
  zone.daylightBias = INT32_MAX;
  const UtcInstant at{{2026, 7, 1, 0, 0, 0}};
  const int64_t offset = UtcOffsetMinutes(zone, at);
  EXPECT_TRUE(offset == -(int64_t{INT32_MIN} * 2) || offset == -(int64_t{INT32_MIN} + INT32_MAX));
  const PaneOffset seenFromUtc = OffsetBetween(zone, Utc(), at);
  EXPECT_EQ(int64_t{seenFromUtc.hour} * 60 + seenFromUtc.minute, offset);
}

}  // namespace
}  // namespace worldial
