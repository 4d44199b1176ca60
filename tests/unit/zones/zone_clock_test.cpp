#include "zones/zone_clock.h"

#include <gtest/gtest.h>

#include "support/zone_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

struct ZoneClockTest : testing::Test {
  FakeZoneCatalogue catalogue = KnownZones();  // the user in Central Europe
  FakeUtcClock utc{{2026, 7, 1, 22, 30, 15}};  // summer in Europe, winter in Sydney
  ZoneClock clock{catalogue, utc};
};

TEST_F(ZoneClockTest, ReadsTheZonesLocalTimeAndItsOffsetFromTheUsersZone) {
  struct Case {
    const wchar_t* keyName;
    LocalDateTime localTime;
    PaneOffset offset;
  };
  const Case cases[] = {
      {L"Tokyo Standard Time", {2026, 7, 2, 7, 30, 15}, {7, 0}},
      {L"india standard time", {2026, 7, 2, 4, 0, 15}, {3, 30}},
      {L"Nepal Standard Time", {2026, 7, 2, 4, 15, 15}, {3, 45}},
      {L"Eastern Standard Time", {2026, 7, 1, 18, 30, 15}, {-6, 0}},
      {L"AUS Eastern Standard Time", {2026, 7, 2, 8, 30, 15}, {8, 0}},
      {L"UTC", {2026, 7, 1, 22, 30, 15}, {-2, 0}},
  };
  for (const Case& c : cases) {
    const auto reading = clock.Read(c.keyName);
    ASSERT_TRUE(reading) << c.keyName;
    EXPECT_EQ(reading->localTime, c.localTime) << c.keyName;
    EXPECT_EQ(reading->offset, c.offset) << c.keyName;
  }
  EXPECT_FALSE(clock.Read(L"Atlantis Standard Time"));
  EXPECT_FALSE(clock.Read(L""));
}

TEST_F(ZoneClockTest, FollowsEitherZoneIntoAndOutOfDaylightSaving) {
  // Europe leaves daylight saving on 25 October 2026 at 1:00 UTC: Tokyo is an hour further ahead.
  utc.now = {{2026, 10, 25, 0, 59, 59}};
  EXPECT_EQ(clock.Read(L"Tokyo Standard Time")->offset, (PaneOffset{7, 0}));
  utc.now = {{2026, 10, 25, 1, 0, 0}};
  EXPECT_EQ(clock.Read(L"Tokyo Standard Time")->offset, (PaneOffset{8, 0}));
  // Sydney enters daylight saving on 4 October 2026 (3 October, 16:00 UTC).
  utc.now = {{2026, 10, 3, 15, 59, 59}};
  EXPECT_EQ(clock.Read(L"AUS Eastern Standard Time")->offset, (PaneOffset{8, 0}));
  utc.now = {{2026, 10, 3, 16, 0, 0}};
  EXPECT_EQ(clock.Read(L"AUS Eastern Standard Time")->offset, (PaneOffset{9, 0}));
}

TEST_F(ZoneClockTest, GivesTheNextChangeAfterTheInstantReadUntilItPasses) {
  utc.now = {{2026, 10, 25, 0, 59, 59}};
  auto reading = clock.Read(L"W. Europe Standard Time");
  EXPECT_EQ(reading->at, utc.now);
  ASSERT_TRUE(reading->nextChange);
  EXPECT_EQ(reading->nextChange->at, (UtcInstant{{2026, 10, 25, 1, 0, 0}}));
  utc.now = {{2026, 10, 25, 1, 0, 0}};
  reading = clock.Read(L"W. Europe Standard Time");
  ASSERT_TRUE(reading->nextChange);
  EXPECT_EQ(reading->nextChange->at, (UtcInstant{{2027, 3, 28, 1, 0, 0}}));
  EXPECT_FALSE(clock.Read(L"Tokyo Standard Time")->nextChange);
}

TEST_F(ZoneClockTest, GivesTheNextChangeAgainWhenTheClockGoesBack) {
  // A planned moment past the change, then now again before it.
  utc.now = {{2026, 10, 26, 12, 0, 0}};
  EXPECT_EQ(clock.Read(L"W. Europe Standard Time")->nextChange->at, (UtcInstant{{2027, 3, 28, 1, 0, 0}}));
  utc.now = {{2026, 10, 24, 12, 0, 0}};
  EXPECT_EQ(clock.Read(L"W. Europe Standard Time")->nextChange->at, (UtcInstant{{2026, 10, 25, 1, 0, 0}}));
}

TEST_F(ZoneClockTest, LooksRulesUpOncePerYearUntilTheSystemChanges) {
  for (int second = 0; second < 3; ++second) {
    utc.now.time.second = second;
    clock.Read(L"Tokyo Standard Time");
    clock.Read(L"Atlantis Standard Time");
  }
  EXPECT_EQ(catalogue.finds, 2);
  EXPECT_EQ(catalogue.localLookups, 1);

  // The user moves the system to Tokyo: after the change notice the offset is seen from there.
  catalogue.local = Tokyo();
  EXPECT_EQ(clock.Read(L"Tokyo Standard Time")->offset, (PaneOffset{7, 0}));
  clock.Refresh();
  EXPECT_EQ(clock.Read(L"Tokyo Standard Time")->offset, (PaneOffset{0, 0}));
  EXPECT_EQ(catalogue.localLookups, 2);

  // A new year asks for that year's rules.
  utc.now = {{2027, 1, 1, 0, 0, 0}};
  clock.Read(L"Tokyo Standard Time");
  EXPECT_EQ(catalogue.finds, 4);
  EXPECT_EQ(catalogue.localLookups, 3);
}

}  // namespace
}  // namespace worldial
