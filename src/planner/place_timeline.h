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
  PlanMark MarkDuring(int64_t from, int64_t to);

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
  // Whether the sun is down at a quarter: asked at the ends of the three hours around it, and only
  // where the two differ, where it rises or sets in between (a night or a day shorter than three
  // hours, beyond the 62nd parallels, may go unseen).
  static constexpr std::size_t kSunBlock = 12;  // quarters
  bool SunDownAtQuarter(std::size_t quarter);
  bool SunDownAtBlockEdge(std::size_t block);
  // By the sun: whether it is down at each block's start (-1: not asked yet), and the first quarter
  // of each block at which it is as at the block's end (-1: not found yet).
  std::vector<signed char> sunDownAtEdge_;
  std::vector<signed char> sunChangeInBlock_;
};

}  // namespace worldial
