/*
 * Tries the quarter-hour starts of a two-week window, nearest the given moment first, and returns
 * at the first one inside everyone's hours. FindTime builds one timeline per place, all counted in
 * minutes from the window's first instant, and keeps two running compromises in case no start
 * suits everyone. FoundTimeText then words the result, reading its indexes against the same list
 * of places, in the same order.
 */
#include "planner/time_finder.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "planner/place_timeline.h"

namespace worldial {
namespace {

constexpr int64_t kQuarter = PlaceTimeline::kQuarter;
constexpr int64_t kStarts = int64_t{kSearchDays} * 24 * 60 / kQuarter;

// The first quarter hour of UTC at or after the instant.
UtcInstant QuarterAtOrAfter(const UtcInstant& at) {
  // 10:07:30 moves on 8 minutes from 10:07 to 10:15; 10:15:20 is no minutes past but has seconds,
  // so it moves a whole quarter to 10:30.
  const int past = at.time.minute % kQuarter;
  LocalDateTime start = at.time;
  start.second = 0;
  if (past == 0 && at.time.second == 0) return {start};
  return {AddMinutes(start, kQuarter - past)};
}

struct Candidate {
  int64_t start;
  std::vector<std::size_t> outside;
};

}  // namespace

FoundTime FindTime(const std::vector<PlanPlace>& places, const UtcInstant& from, int lengthMinutes,
                   SearchDirection direction) {
  // Backward, the window ends at the quarter at or after `from` and its last start lies one
  // quarter earlier, so that start is strictly before `from`: 10:07 gives 10:00, and 10:00 gives
  // 9:45.
  const bool forward = direction == SearchDirection::kNext;
  // The window holds every start tried and the call that follows the last of them.
  const UtcInstant first =
      forward ? QuarterAtOrAfter(from) : UtcInstant{AddMinutes(QuarterAtOrAfter(from).time, -kStarts * kQuarter)};
  std::vector<PlaceTimeline> timelines;
  timelines.reserve(places.size());
  for (const PlanPlace& place : places) timelines.emplace_back(place, first, kStarts * kQuarter + lengthMinutes);

  const auto atNight = [&](const Candidate& c, std::size_t i) {
    return timelines[i].NightDuring(c.start, c.start + lengthMinutes);
  };
  const auto anyAtNight = [&](const Candidate& c) {
    return std::any_of(c.outside.begin(), c.outside.end(), [&](std::size_t i) { return atNight(c, i); });
  };
  std::optional<Candidate> best, bestWithNight;
  Candidate candidate;
  for (int64_t n = 0; n < kStarts; ++n) {
    // Counting down when searching backward puts the start nearest `from` first in both
    // directions, which the early return and the strict comparisons below rely on.
    candidate.start = (forward ? n : kStarts - 1 - n) * kQuarter;
    candidate.outside.clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!timelines[i].WorkingThroughout(candidate.start, candidate.start + lengthMinutes)) {
        candidate.outside.push_back(i);
      }
    }
    if (candidate.outside.empty()) return {{AddMinutes(first.time, candidate.start)}, {}, {}, false};
    // Night is asked only of a start that would do better than the best so far.
    if (!best || candidate.outside.size() < best->outside.size()) {
      if (!anyAtNight(candidate)) best = candidate;
    }
    // Kept whether or not anyone is at night; it is chosen only when `best` stayed empty, which
    // means every start left someone at night.
    if (!bestWithNight || candidate.outside.size() < bestWithNight->outside.size()) bestWithNight = candidate;
  }
  if (!bestWithNight) return {first, {}, {}, false};  // no places: any time suits
  const Candidate& chosen = best ? *best : *bestWithNight;
  FoundTime found{{AddMinutes(first.time, chosen.start)}, chosen.outside, {}, !best};
  std::copy_if(chosen.outside.begin(), chosen.outside.end(), std::back_inserter(found.atNight),
               [&](std::size_t i) { return atNight(chosen, i); });
  return found;
}

std::wstring FoundTimeText(const FoundTime& found, const std::vector<PlanPlace>& places, SearchDirection direction,
                           const LocaleFormats& formats) {
  if (found.outside.empty()) return {};
  const std::wstring days =
      (direction == SearchDirection::kNext ? L"the next " : L"the previous ") + std::to_wstring(kSearchDays) + L" days";
  std::wstring text = L"No time in " + days + L" is inside everyone's working hours.";
  if (found.nightForSomeoneAlways) text += L" Every time in " + days + L" is at night for someone.";
  const wchar_t* separator = L" ";
  for (const std::size_t i : found.outside) {
    const PlanPlace& place = places[i];
    const LocalDateTime time = PlaceTimeAt(place, found.start);
    const bool night = std::find(found.atNight.begin(), found.atNight.end(), i) != found.atNight.end();
    const std::wstring why = night ? L"at night" : OutsideHoursWords(place.hours, time);
    // The day is named only where it is the reason; this test needs the exact words
    // OutsideHoursWords returns.
    const std::wstring day = why == L"not a working day" ? formats.DayAbbreviation(time) + L" " : L"";
    text += separator + place.name + L": " + day + formats.ShortTime(time) + L", " + why;
    separator = L"; ";
  }
  return text + L".";
}

}  // namespace worldial
