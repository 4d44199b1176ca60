#include "places/sun.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

// Published sunrise and sunset for 2026 (the US Naval Observatory's method: upper limb, 34' of
// refraction), in minutes from 00:00 UTC of the date; below 0 is the evening before.
TEST(Sun, RisesAndSetsWithinTwoMinutesOfPublishedTimes) {
  const struct {
    const char* place;
    double latitude, longitude;
    int month;
    double sunrise, sunset;
  } cases[] = {
      {"Reykjavik, June", 64.1466, -21.9426, 6, 2 * 60 + 55.3, 24 * 60 + 3.9},  // sets after midnight
      {"Reykjavik, December", 64.1466, -21.9426, 12, 11 * 60 + 22.3, 15 * 60 + 29.5},
      {"Singapore, June", 1.2897, 103.8501, 6, -60 + 0.5, 11 * 60 + 12.3},
      {"Singapore, December", 1.2897, 103.8501, 12, -60 + 1.0, 11 * 60 + 4.1},
      {"Sydney, June", -33.8688, 151.2093, 6, -3 * 60 - 0.0, 6 * 60 + 53.8},
      {"Sydney, December", -33.8688, 151.2093, 12, -5 * 60 - 19.4, 9 * 60 + 5.4},
  };
  for (const auto& c : cases) {
    const SunTimes times = SunTimesOn(2026, c.month, 21, c.latitude, c.longitude);
    ASSERT_EQ(times.day, SunDay::RisesAndSets) << c.place;
    EXPECT_NEAR(times.sunriseUtcMinutes, c.sunrise, 2) << c.place;
    EXPECT_NEAR(times.sunsetUtcMinutes, c.sunset, 2) << c.place;
  }
}

TEST(Sun, KnowsPolarDayAndNight) {
  EXPECT_EQ(SunTimesOn(2026, 6, 21, 69.6496, 18.9560).day, SunDay::NeverSets);  // Tromsø
  EXPECT_EQ(SunTimesOn(2026, 12, 21, 69.6496, 18.9560).day, SunDay::NeverRises);
  EXPECT_EQ(SunTimesOn(2026, 12, 21, -77.85, 166.67).day, SunDay::NeverSets);  // McMurdo
  EXPECT_EQ(SunTimesOn(2026, 3, 20, 69.6496, 18.9560).day, SunDay::RisesAndSets);
}

TEST(Sun, IsDownAtNightAndUpAtNoon) {
  // Toronto (UTC-5 in January): 12:00 local is 17:00 UTC, 23:00 local is 04:00 UTC the next day.
  EXPECT_FALSE(SunIsDown({2027, 1, 15, 17, 0, 0}, 43.70, -79.42));
  EXPECT_TRUE(SunIsDown({2027, 1, 16, 4, 0, 0}, 43.70, -79.42));
  // Either side of Reykjavik's December sunrise (11:22 UTC).
  EXPECT_TRUE(SunIsDown({2026, 12, 21, 11, 18, 0}, 64.1466, -21.9426));
  EXPECT_FALSE(SunIsDown({2026, 12, 21, 11, 27, 0}, 64.1466, -21.9426));
  // Midnight sun.
  EXPECT_FALSE(SunIsDown({2026, 6, 21, 23, 0, 0}, 69.6496, 18.9560));
}

}  // namespace
}  // namespace worldial
