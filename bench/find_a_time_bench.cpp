// How long finding a time takes: Find Next and Previous over twelve places (zones with daylight
// saving in both hemispheres, half- and quarter-hour offsets, fixed offsets, each place's own hours)
// and two weeks, where no time suits everyone so that the best compromise is searched for too, and
// where every start leaves someone at night, which asks about the night at every start; with night
// by the clock and by the sun. Prints
// the median, the 99th percentile, the slowest and the first of many runs; the budget is 1 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "places/sun.h"
#include "planner/time_finder.h"

namespace worldial {
namespace {

TransitionDate Recurring(int month, int week, int hour) { return {0, month, 0, week, hour, 0, 0, 0}; }

TimeZoneRule Zone(int bias, int daylightBias, TransitionDate standard, TransitionDate daylight) {
  return {L"", L"", bias, 0, daylightBias, standard, daylight};
}

PlanPlace ZonePlace(const wchar_t* name, TimeZoneRule rule, WorkingHours hours = {}) {
  return {name, [rule](const UtcInstant& at) { return UtcOffsetMinutes(rule, at); }, hours, {}};
}

PlanPlace FixedPlace(const wchar_t* name, int64_t offset, WorkingHours hours = {}) {
  return {name, [offset](const UtcInstant&) { return offset; }, hours, {}};
}

std::vector<PlanPlace> TwelvePlaces() {
  const WorkingHours early = ParseWorkingHours(L"07:00-15:00 12345").value();
  const WorkingHours late = ParseWorkingHours(L"11:30-19:00 1234").value();
  return {
      ZonePlace(L"Local System Time", Zone(-60, -60, Recurring(10, 5, 3), Recurring(3, 5, 2))),
      ZonePlace(L"London", Zone(0, -60, Recurring(10, 5, 2), Recurring(3, 5, 1))),
      ZonePlace(L"New York", Zone(300, -60, Recurring(11, 1, 2), Recurring(3, 2, 2))),
      ZonePlace(L"Los Angeles", Zone(480, -60, Recurring(11, 1, 2), Recurring(3, 2, 2)), late),
      ZonePlace(L"Sydney", Zone(-600, -60, Recurring(4, 1, 3), Recurring(10, 1, 2))),
      ZonePlace(L"Lord Howe", Zone(-630, -30, Recurring(4, 1, 2), Recurring(10, 1, 2)), early),
      ZonePlace(L"Kolkata", Zone(-330, 0, {}, {})),
      ZonePlace(L"Kathmandu", Zone(-345, 0, {}, {})),
      ZonePlace(L"Tokyo", Zone(-540, 0, {}, {})),
      ZonePlace(L"Santiago", Zone(240, -60, Recurring(4, 1, 0), Recurring(9, 1, 0))),
      FixedPlace(L"Chatham", 12 * 60 + 45),
      FixedPlace(L"Honolulu", -10 * 60, early),
  };
}

template <typename Run>
void Measure(const char* what, Run run) {
  constexpr int kRuns = 400;
  std::vector<double> micros;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run(i);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  const double first = micros.front();
  std::sort(micros.begin(), micros.end());
  std::printf("%-58s median %6.1f us, 99th percentile %6.1f us, slowest %6.1f us, first %6.1f us (%d runs)\n", what,
              micros[kRuns / 2], micros[kRuns * 99 / 100], micros.back(), first, kRuns);
}

int Run() {
  const std::vector<PlanPlace> places = TwelvePlaces();
  std::size_t outside = 0;
  // From moments spread over a year, so that every season's changes of the clocks are crossed.
  const auto from = [](int i) { return UtcInstant{AddMinutes({2027, 1, 1, 0, 0, 0}, int64_t{i} * 1307)}; };
  Measure("Find Next, 12 places, 14 days, with the compromise:",
          [&](int i) { outside += FindTime(places, from(i), 60, SearchDirection::kNext).outside.size(); });
  Measure("Find Previous, 12 places, 14 days, with the compromise:",
          [&](int i) { outside += FindTime(places, from(i), 120, SearchDirection::kPrevious).outside.size(); });
  // The same places with coordinates: their night is when their sun is down.
  std::vector<PlanPlace> sunny = places;
  const double coordinates[][2] = {{48.86, 2.35},    {51.51, -0.13},   {40.71, -74.01},   {34.05, -118.24},
                                   {-33.87, 151.21}, {-31.55, 159.08}, {22.57, 88.36},    {27.72, 85.32},
                                   {35.69, 139.75},  {-33.45, -70.67}, {-43.95, -176.56}, {21.31, -157.86}};
  for (std::size_t i = 0; i < sunny.size(); ++i) {
    sunny[i].sunDown = [latitude = coordinates[i][0], longitude = coordinates[i][1]](const UtcInstant& at) {
      return SunIsDown(at.time, latitude, longitude);
    };
  }
  Measure("Find Next, 12 places with their sun, with the compromise:",
          [&](int i) { outside += FindTime(sunny, from(i), 60, SearchDirection::kNext).outside.size(); });
  // Clocks three hours apart all round the world: someone is always at night.
  std::vector<PlanPlace> round;
  for (int i = 0; i < 12; ++i) round.push_back(FixedPlace(L"Round", (i * 3 - 12) * 60 % (24 * 60)));
  Measure("Find Next, 12 places, someone at night at every start:",
          [&](int i) { outside += FindTime(round, from(i), 60, SearchDirection::kNext).outside.size(); });
  // The same round of places, each with its sun on its own meridian.
  for (std::size_t i = 0; i < round.size(); ++i) {
    round[i].sunDown = [longitude = (static_cast<double>(i) * 3 - 12) * 15](const UtcInstant& at) {
      return SunIsDown(at.time, 45.0, longitude);
    };
  }
  Measure("Find Next, 12 places by their sun, night at every start:",
          [&](int i) { outside += FindTime(round, from(i), 60, SearchDirection::kNext).outside.size(); });
  return outside > 0 ? 0 : 1;  // every run found a compromise, and the work was not optimised away
}

}  // namespace
}  // namespace worldial

int main() { return worldial::Run(); }
