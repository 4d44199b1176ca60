// A date and time picked in a place whose clocks change near it: a time they skip as they go
// forward, or show twice as they go back; and what the planner says about it.
#pragma once

#include <optional>
#include <string>

#include "common/local_date_time.h"
#include "zones/zone_changes.h"

namespace worldial {

enum class WallTimeKind { Once, Skipped, Twice };

struct WallTimeReading {
  WallTimeKind kind = WallTimeKind::Once;
  // The instant the time is read as: for a skipped time, read with the offset before the change
  // (the clocks show it later by the change); for a time shown twice, its first showing.
  UtcInstant first;
  UtcInstant second;  // a time shown twice: its second showing
  ZoneChange change;  // the change that skips or repeats it
};

// `wallTime` in a place whose clocks show it first at `first` (as InstantAtWallClock reads it) and
// change by `change` (the place's change nearest to it, if any).
WallTimeReading ReadWallTime(const LocalDateTime& wallTime, const UtcInstant& first,
                             const std::optional<ZoneChange>& change);

// What the planner says about a skipped time or one shown twice, in `place` ("" for the local
// time), the second showing shown when `second`: "2:30 AM does not happen in New York: clocks go
// forward at 2:00 AM. Showing 3:30 AM." or "1:30 AM happens twice in New York: clocks go back at
// 2:00 AM. Showing the earlier one, at UTC-04:00."; "" for a time that happens once.
std::wstring WallTimeNotice(const WallTimeReading& reading, const LocalDateTime& wallTime, bool second,
                            const std::wstring& place, const LocaleFormats& formats);

// The button that shows the other showing of a time shown twice: "&Later one (UTC-05:00)" or
// "&Earlier one (UTC-04:00)"; "" for any other time.
std::wstring OtherShowingText(const WallTimeReading& reading, bool second);

}  // namespace worldial
