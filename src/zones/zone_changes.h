// A zone's changes between standard and daylight time as instants: the next one after a moment, and
// the instant that a wall-clock time of the zone stands for where a change skips or repeats it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "zones/time_zone_rule.h"

namespace worldial {

// One change of a zone's clocks.
struct ZoneChange {
  UtcInstant at;                  // the first instant of the new offset
  LocalDateTime wallClockBefore;  // what the clocks show as it happens, still in the old offset:
                                  // 03:00 when they go back from 03:00 to 02:00
  int64_t offsetBefore = 0;       // minutes east of UTC
  int64_t offsetAfter = 0;
  auto operator<=>(const ZoneChange&) const = default;
};

// The zone's first change strictly after `after`, by its rules applied to that year and the next;
// nothing for a zone without daylight saving.
std::optional<ZoneChange> NextChange(const TimeZoneRule& zone, const UtcInstant& after);

// The instant at which the zone's clocks show `wallClock`. A time the clocks skip, when they go
// forward, is read with the offset before the change (02:30 on a change at 02:00 is the instant the
// clocks show 03:30); a time they show twice, when they go back, is its first showing.
UtcInstant InstantAtWallClock(const TimeZoneRule& zone, const LocalDateTime& wallClock);

}  // namespace worldial
