/*
 * Words the sun's day for a pane, using the place's own date to ask for the events and moving them
 * from UTC to its clock. One offset serves both events, even on a day when the clocks change.
 */
#include "places/sun_notice.h"

#include <cmath>

#include "places/sun.h"

namespace worldial {
namespace {

LocalDateTime AtMinutes(const LocalDateTime& date, double utcMinutes, int64_t utcOffsetMinutes) {
  // Counting starts at midnight of the place's date: -203.3 minutes with an offset of 540 gives
  // 337, shown as 05:37.
  const LocalDateTime midnight{date.year, date.month, date.day, 0, 0, 0};
  return AddMinutes(midnight, std::llround(utcMinutes) + utcOffsetMinutes);
}

}  // namespace

std::wstring SunNoticeText(double latitude, double longitude, const LocalDateTime& placeTime, int64_t utcOffsetMinutes,
                           const LocaleFormats& formats) {
  const SunTimes sun = SunTimesOn(placeTime.year, placeTime.month, placeTime.day, latitude, longitude);
  switch (sun.day) {
    case SunDay::NeverRises:
      return L"The sun does not rise today";
    case SunDay::NeverSets:
      return L"The sun does not set today";
    case SunDay::RisesAndSets:
      break;
  }
  return L"Sunrise " + formats.ShortTime(AtMinutes(placeTime, sun.sunriseUtcMinutes, utcOffsetMinutes)) + L", sunset " +
         formats.ShortTime(AtMinutes(placeTime, sun.sunsetUtcMinutes, utcOffsetMinutes));
}

}  // namespace worldial
