#include "zones/zone_changes.h"

#include <algorithm>

namespace worldial {
namespace {

// The offsets on either side of the two changes: daylight time begins from standard time, and ends
// back in it.
int64_t StandardOffsetOf(const TimeZoneRule& zone) { return -(int64_t{zone.bias} + zone.standardBias); }
int64_t DaylightOffsetOf(const TimeZoneRule& zone) { return -(int64_t{zone.bias} + zone.daylightBias); }

UtcInstant MinutesBefore(const UtcInstant& at, int64_t minutes) { return {AddMinutes(at.time, -minutes)}; }

}  // namespace

std::optional<ZoneChange> NextChange(const TimeZoneRule& zone, const UtcInstant& after) {
  const int64_t standard = StandardOffsetOf(zone);
  const int64_t daylight = DaylightOffsetOf(zone);
  if (standard == daylight) return std::nullopt;
  std::optional<ZoneChange> next;
  const auto consider = [&](const UtcInstant& at, int64_t before, int64_t afterwards) {
    if (at <= after || (next && next->at <= at)) return;
    next = ZoneChange{at, AddMinutes(at.time, before), before, afterwards};
  };
  // A change late in a zone's local year can fall early in the next UTC year, and the next change can
  // lie in the next year: the three years around the instant hold it.
  for (int year = after.time.year - 1; year <= after.time.year + 1; ++year) {
    const auto changes = TransitionsOf(zone, year);
    if (!changes) continue;
    consider(changes->daylightBegins, standard, daylight);
    consider(changes->standardBegins, daylight, standard);
  }
  return next;
}

UtcInstant InstantAtWallClock(const TimeZoneRule& zone, const LocalDateTime& wallClock) {
  const UtcInstant inStandard = MinutesBefore({wallClock}, StandardOffsetOf(zone));
  const UtcInstant inDaylight = MinutesBefore({wallClock}, DaylightOffsetOf(zone));
  const bool standardHolds = UtcOffsetMinutes(zone, inStandard) == StandardOffsetOf(zone);
  const bool daylightHolds = UtcOffsetMinutes(zone, inDaylight) == DaylightOffsetOf(zone);
  if (standardHolds && daylightHolds) return std::min(inStandard, inDaylight);
  if (standardHolds) return inStandard;
  if (daylightHolds) return inDaylight;
  // Skipped: the clocks went forward over it. The offset in force just before the change reads it.
  return MinutesBefore({wallClock}, UtcOffsetMinutes(zone, std::min(inStandard, inDaylight)));
}

}  // namespace worldial
