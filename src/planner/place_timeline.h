// A place's working hours and nights over a window of time, worked out once, so that a search may
// ask about thousands of stretches of it at almost no cost. Times count in minutes from the
// window's start; every stretch asked about starts on a quarter hour from it.
#pragma once

#include <cstdint>
#include <vector>

#include "planner/place_clock.h"

namespace worldial {

class PlaceTimeline {
 public:
  static constexpr int kQuarter = 15;

  PlaceTimeline(const PlanPlace& place, const UtcInstant& begin, int64_t minutes);

  // Whether the place is inside its working hours for the whole of [from, to).
  bool WorkingThroughout(int64_t from, int64_t to) const;
  // Whether any part of [from, to) is night at the place: to the minute by its clock, or by its sun
  // at each quarter hour (asked once each, and only when needed).
  bool NightDuring(int64_t from, int64_t to);
  // Working throughout, else at night in some part, else off.
  PlaceState StateDuring(int64_t from, int64_t to);

 private:
  struct Stretch {
    int64_t from;
    bool working;
    bool night;
  };
  std::vector<Stretch> Stretches(int64_t minutes) const;
  UtcInstant InstantAt(int64_t minute) const;

  const PlanPlace& place_;
  UtcInstant begin_;
  // For each quarter: the end of the working run it starts in (-1 when it starts outside), and the
  // first minute of night by the clock at or after its start.
  std::vector<int64_t> workingUntil_;
  std::vector<int64_t> clockNightFrom_;
  // For each quarter, by the sun: -1 not asked yet, else whether it is down.
  std::vector<signed char> sunDown_;
};

}  // namespace worldial
