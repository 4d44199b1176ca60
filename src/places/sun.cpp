/*
 * Works out the sun's declination and the equation of time for a moment, and from them the day's
 * sunrise and sunset or whether the sun is down. Both public functions use PositionAt and the same
 * zenith limit, so they share one model. Times are minutes from 00:00 UTC, longitudes count
 * positive to the east, and degrees become radians before any trigonometry.
 */
#include "places/sun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldial {
namespace {

constexpr double kZenith = 90.833;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The Julian day at 00:00 UTC of a Gregorian date.
double JulianDay(int year, int month, int day) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year. For 18 January 2027 the year is 2026, `leap` is 2 - 20 + 5 = -13
  // and the result 2461423.5.
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int century = year / 100;
  const int leap = 2 - century + century / 4;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + leap - 1524.5;
}

struct SolarPosition {
  double declination;        // radians
  double equationOfTimeMin;  // minutes
};

SolarPosition PositionAt(double julianDay) {
  // Centuries of 36525 days from Julian day 2451545.0; negative for earlier dates.
  const double t = (julianDay - 2451545.0) / 36525.0;
  const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
  const double meanAnomaly = Radians(357.52911 + t * (35999.05029 - 0.0001537 * t));
  const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double centre = std::sin(meanAnomaly) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                        std::sin(2 * meanAnomaly) * (0.019993 - 0.000101 * t) + std::sin(3 * meanAnomaly) * 0.000289;
  const double omega = Radians(125.04 - 1934.136 * t);
  const double apparentLongitude = Radians(meanLongitude + centre - 0.00569 - 0.00478 * std::sin(omega));
  // Seconds inside minutes inside degrees, each division by 60 moving up one unit: about 23.4393
  // degrees at t = 0.
  const double meanObliquity = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
  const double obliquity = Radians(meanObliquity + 0.00256 * std::cos(omega));
  const double y = std::pow(std::tan(obliquity / 2), 2);
  const double l0 = Radians(meanLongitude);
  const double equation = y * std::sin(2 * l0) - 2 * eccentricity * std::sin(meanAnomaly) +
                          4 * eccentricity * y * std::sin(meanAnomaly) * std::cos(2 * l0) -
                          0.5 * y * y * std::sin(4 * l0) -
                          1.25 * eccentricity * eccentricity * std::sin(2 * meanAnomaly);
  // `equation` is in radians; the earth turns one degree in four minutes (1440 / 360), hence the
  // 4.
  return {std::asin(std::sin(obliquity) * std::sin(apparentLongitude)), 4 * Degrees(equation)};
}

// The cosine of the hour angle at which the sun's centre stands at the zenith distance.
double HourAngleCosine(double latitude, double declination) {
  const double phi = Radians(latitude);
  // The result may leave -1..1 when the sun does not cross the limit that day, so the caller tests
  // it before taking the arc cosine. On the equator at declination 0 it gives 90.833 degrees, a
  // day of about 727 minutes.
  return std::cos(Radians(kZenith)) / (std::cos(phi) * std::cos(declination)) - std::tan(phi) * std::tan(declination);
}

}  // namespace

SunTimes SunTimesOn(int year, int month, int day, double latitude, double longitude) {
  const double midnight = JulianDay(year, month, day);
  // The first guess is local noon; each event is then computed again at its own time.
  const double noonGuess = 720 - 4 * longitude;
  SunTimes times;
  double* events[] = {&times.sunriseUtcMinutes, &times.sunsetUtcMinutes};
  for (int event = 0; event < 2; ++event) {
    double minutes = noonGuess;
    for (int pass = 0; pass < 3; ++pass) {
      const SolarPosition sun = PositionAt(midnight + minutes / 1440);
      const double cosine = HourAngleCosine(latitude, sun.declination);
      // Outside -1..1 acos would give NaN. A failure in any pass of either event decides the whole
      // day, and the minutes go back as 0.
      if (cosine > 1) return {.day = SunDay::NeverRises};
      if (cosine < -1) return {.day = SunDay::NeverSets};
      const double hourAngle = Degrees(std::acos(cosine));
      const double noon = 720 - 4 * longitude - sun.equationOfTimeMin;
      // The result is not wrapped into 0..1440. At longitude 140, leaving out the equation of
      // time, noon is 720 - 560 = 160; with an hour angle of 90.833 sunrise is about -203, 20:37
      // UTC the day before.
      minutes = event == 0 ? noon - 4 * hourAngle : noon + 4 * hourAngle;
    }
    *events[event] = minutes;
  }
  return times;
}

bool SunIsDown(const LocalDateTime& utc, double latitude, double longitude) {
  const double minutes = utc.hour * 60 + utc.minute + utc.second / 60.0;
  const SolarPosition sun = PositionAt(JulianDay(utc.year, utc.month, utc.day) + minutes / 1440);
  // Degrees from local solar noon: minute 720 at longitude 0 gives 180 - 180 = 0 when the equation
  // of time is 0. Only the cosine is used, so no wrapping is needed.
  const double hourAngle = Radians((minutes + sun.equationOfTimeMin + 4 * longitude) / 4 - 180);
  const double phi = Radians(latitude);
  const double cosine =
      std::sin(phi) * std::sin(sun.declination) + std::cos(phi) * std::cos(sun.declination) * std::cos(hourAngle);
  // Rounding can push the cosine just past 1; acos would then give NaN, the comparison would be
  // false and the sun would count as up.
  return Degrees(std::acos(std::clamp(cosine, -1.0, 1.0))) > kZenith;
}

}  // namespace worldial
