#include "places/sun_notice.h"

#include <gtest/gtest.h>

#include "support/core_doubles.h"

namespace worldial {
namespace {

using test_doubles::FakeFormats;

// The times are the place's own clock's; published: Toronto 07:48 and 17:06 on 15 January 2027,
// Sydney 05:41 and 20:05 (daylight time, UTC+11) on 21 December 2026, Reykjavik's sunset after
// midnight in June.
TEST(SunNotice, SaysTheDaysSunriseAndSunsetInThePlacesTime) {
  const FakeFormats formats;
  EXPECT_EQ(SunNoticeText(43.70, -79.42, {2027, 1, 15, 12, 0, 0}, -300, formats), L"Sunrise 07:48, sunset 17:06");
  EXPECT_EQ(SunNoticeText(-33.87, 151.21, {2026, 12, 21, 3, 0, 0}, 660, formats), L"Sunrise 05:41, sunset 20:05");
  EXPECT_EQ(SunNoticeText(64.15, -21.94, {2026, 6, 21, 12, 0, 0}, 0, formats), L"Sunrise 02:55, sunset 00:04");
  EXPECT_EQ(SunNoticeText(69.65, 18.96, {2026, 6, 21, 12, 0, 0}, 120, formats), L"The sun does not set today");
  EXPECT_EQ(SunNoticeText(69.65, 18.96, {2026, 12, 21, 12, 0, 0}, 60, formats), L"The sun does not rise today");
}

}  // namespace
}  // namespace worldial
