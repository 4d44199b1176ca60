// Sunrise and sunset by NOAA's solar-position method: the sun is up while its centre is less than
// 90.833 degrees from the zenith (the refraction at the horizon and the sun's radius taken in).
#pragma once

#include "common/local_date_time.h"

namespace worldial {

enum class SunDay { RisesAndSets, NeverRises, NeverSets };

struct SunTimes {
  SunDay day = SunDay::RisesAndSets;
  // Minutes from 00:00 UTC of the date asked for; below 0 or past 1440 for a place far from
  // Greenwich. Meaningful only when the sun rises and sets.
  double sunriseUtcMinutes = 0;
  double sunsetUtcMinutes = 0;
};

// The sun's day at that place on that date (the place's local date).
SunTimes SunTimesOn(int year, int month, int day, double latitude, double longitude);

// Whether the sun is below the horizon at that place at that UTC time.
bool SunIsDown(const LocalDateTime& utc, double latitude, double longitude);

}  // namespace worldial
