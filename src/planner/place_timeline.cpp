#include "planner/place_timeline.h"

#include <algorithm>
#include <limits>

namespace worldial {
namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

struct OffsetPiece {
  int64_t from;
  int64_t offset;
};

// Minutes until the clock, running on from `minuteOfDay`, next shows `target` (a whole day when it
// shows it now).
int64_t MinutesUntil(int minuteOfDay, int target) {
  const int64_t ahead = (target - minuteOfDay + kMinutesPerDay) % kMinutesPerDay;
  return ahead == 0 ? kMinutesPerDay : ahead;
}

}  // namespace

PlaceTimeline::PlaceTimeline(const PlanPlace& place, const UtcInstant& begin, int64_t minutes)
    : place_(place), begin_(begin) {
  const std::vector<Stretch> stretches = Stretches(minutes);
  // Each stretch's working run end and next night, from the last stretch back.
  std::vector<int64_t> runEnd(stretches.size()), nightFrom(stretches.size() + 1, kNever);
  for (std::size_t i = stretches.size(); i-- > 0;) {
    const int64_t end = i + 1 < stretches.size() ? stretches[i + 1].from : minutes;
    const bool runGoesOn = i + 1 < stretches.size() && stretches[i + 1].working;
    runEnd[i] = stretches[i].working ? (runGoesOn ? runEnd[i + 1] : end) : -1;
    nightFrom[i] = stretches[i].night ? stretches[i].from : nightFrom[i + 1];
  }
  const std::size_t quarters = static_cast<std::size_t>((minutes + kQuarter - 1) / kQuarter);
  workingUntil_.resize(quarters);
  clockNightFrom_.resize(quarters);
  std::size_t at = 0;
  for (std::size_t q = 0; q < quarters; ++q) {
    const int64_t minute = static_cast<int64_t>(q) * kQuarter;
    while (at + 1 < stretches.size() && stretches[at + 1].from <= minute) ++at;
    workingUntil_[q] = runEnd[at];
    clockNightFrom_[q] = stretches[at].night ? minute : nightFrom[at + 1];
  }
  if (place_.sunDown) {
    sunDownAtEdge_.assign(quarters / kSunBlock + 2, -1);
    sunChangeInBlock_.assign(quarters / kSunBlock + 1, -1);
  }
}

UtcInstant PlaceTimeline::InstantAt(int64_t minute) const { return {AddMinutes(begin_.time, minute)}; }

std::vector<PlaceTimeline::Stretch> PlaceTimeline::Stretches(int64_t minutes) const {
  // The offset is read once a day; where two readings differ, the change between them is found to
  // the minute, so that a window across a change of the clocks is exact.
  std::vector<OffsetPiece> pieces{{0, place_.utcOffsetAt(InstantAt(0))}};
  for (int64_t day = kMinutesPerDay;; day += kMinutesPerDay) {
    const int64_t reading = std::min(day, minutes);
    const int64_t offset = place_.utcOffsetAt(InstantAt(reading));
    while (offset != pieces.back().offset) {
      int64_t same = std::max(pieces.back().from, reading - kMinutesPerDay), changed = reading;
      while (changed - same > 1) {
        const int64_t middle = same + (changed - same) / 2;
        (place_.utcOffsetAt(InstantAt(middle)) == pieces.back().offset ? same : changed) = middle;
      }
      pieces.push_back({changed, place_.utcOffsetAt(InstantAt(changed))});
    }
    if (reading == minutes) break;
  }
  // Between changes of the offset, the place's state changes only where its clock shows the start or
  // the end of its hours or of its night.
  std::vector<Stretch> stretches;
  std::size_t piece = 0;
  for (int64_t minute = 0; minute < minutes;) {
    while (piece + 1 < pieces.size() && pieces[piece + 1].from <= minute) ++piece;
    const LocalDateTime local = AddMinutes(begin_.time, minute + pieces[piece].offset);
    const bool working = IsWorkingTime(place_.hours, local);
    const bool night = !place_.sunDown && IsClockNight(local);
    if (stretches.empty() || stretches.back().working != working || stretches.back().night != night) {
      stretches.push_back({minute, working, night});
    }
    const int minuteOfDay = local.hour * 60 + local.minute;
    int64_t next = piece + 1 < pieces.size() ? pieces[piece + 1].from : kNever;
    for (const int boundary : {place_.hours.startMinute, place_.hours.endMinute, kNightStartMinute, kNightEndMinute}) {
      next = std::min(next, minute + MinutesUntil(minuteOfDay, boundary));
    }
    minute = next;
  }
  return stretches;
}

bool PlaceTimeline::WorkingThroughout(int64_t from, int64_t to) const {
  const auto quarter = static_cast<std::size_t>(from / kQuarter);
  return quarter < workingUntil_.size() && workingUntil_[quarter] >= to;
}

bool PlaceTimeline::NightDuring(int64_t from, int64_t to) {
  auto quarter = static_cast<std::size_t>(from / kQuarter);
  if (!place_.sunDown) return quarter < clockNightFrom_.size() && clockNightFrom_[quarter] < to;
  for (; quarter < clockNightFrom_.size() && static_cast<int64_t>(quarter) * kQuarter < to; ++quarter) {
    if (SunDownAtQuarter(quarter)) return true;
  }
  return false;
}

bool PlaceTimeline::SunDownAtQuarter(std::size_t quarter) {
  const std::size_t block = quarter / kSunBlock;
  const bool atStart = SunDownAtBlockEdge(block), atEnd = SunDownAtBlockEdge(block + 1);
  if (atStart == atEnd) return atStart;
  signed char& change = sunChangeInBlock_[block];
  if (change < 0) {
    // The first quarter of the block at which the sun is as at its end.
    std::size_t before = 0, after = kSunBlock;
    while (after - before > 1) {
      const std::size_t middle = (before + after) / 2;
      const auto minute = static_cast<int64_t>(block * kSunBlock + middle) * kQuarter;
      (place_.sunDown(InstantAt(minute)) == atEnd ? after : before) = middle;
    }
    change = static_cast<signed char>(after);
  }
  return quarter % kSunBlock < static_cast<std::size_t>(change) ? atStart : atEnd;
}

bool PlaceTimeline::SunDownAtBlockEdge(std::size_t block) {
  signed char& down = sunDownAtEdge_[block];
  if (down < 0) down = place_.sunDown(InstantAt(static_cast<int64_t>(block * kSunBlock) * kQuarter)) ? 1 : 0;
  return down != 0;
}

PlanMark PlaceTimeline::MarkDuring(int64_t from, int64_t to) {
  if (WorkingThroughout(from, to)) return PlanMark::WorkingHours;
  return NightDuring(from, to) ? PlanMark::Night : PlanMark::OffHours;
}

}  // namespace worldial
