/*
 * Converts between UTC instants and the wall times of the local zone and the panes. A pane with a
 * zone needs that zone's rules alone, while a fixed pane is reckoned from the local time in both
 * directions. PlanTimes first finds the instant, then works out every shown time from it.
 */
#include "planner/planned_times.h"

#include "zones/zone_changes.h"

namespace worldial {
namespace {

// The minute is added even to a negative hour: hour -4 with minute 30 gives -240 + 30 = -210.
int64_t FixedOffsetMinutes(const PaneOffset& offset) { return int64_t{offset.hour} * 60 + offset.minute; }

PaneTimeSource SourceOf(ZoneRuleBook& rules, const PlanPane& pane, int year) {
  if (pane.zoneKey.empty()) return {std::nullopt, pane.offset};
  return {rules.Zone(pane.zoneKey, year), pane.offset};
}

}  // namespace

ShownTime LocalTimeAt(const TimeZoneRule& local, const UtcInstant& at) {
  const int64_t offset = UtcOffsetMinutes(local, at);
  return {AddMinutes(at.time, offset), offset};
}

ShownTime PaneTimeAt(const PaneTimeSource& pane, const TimeZoneRule& local, const UtcInstant& at) {
  if (pane.zone) return LocalTimeAt(*pane.zone, at);
  // A fixed pane moves the local wall-clock time, so its offset from UTC moves with the local zone's.
  const int64_t offset = UtcOffsetMinutes(local, at) + FixedOffsetMinutes(pane.offset);
  // With the local zone at +60 and a pane offset of 150, the sum is 210, so 12:00 UTC shows as
  // 15:30.
  return {AddMinutes(at.time, offset), offset};
}

UtcInstant InstantOfLocalTime(const TimeZoneRule& local, const LocalDateTime& planned) {
  return InstantAtWallClock(local, planned);
}

UtcInstant InstantOfPaneTime(const PaneTimeSource& pane, const TimeZoneRule& local, const LocalDateTime& planned) {
  if (pane.zone) return InstantAtWallClock(*pane.zone, planned);
  // Undoes PaneTimeAt: 15:30 less 150 minutes is 13:00 local, which at +60 is 12:00 UTC.
  return InstantAtWallClock(local, AddMinutes(planned, -FixedOffsetMinutes(pane.offset)));
}

PlannedTimes PlanTimes(ZoneRuleBook& rules, const std::vector<PlanPane>& panes, const LocalDateTime& planned,
                       std::optional<std::size_t> inPane) {
  PlannedTimes plan;
  {
    const TimeZoneRule& local = rules.Local(planned.year);
    plan.instant = inPane && *inPane < panes.size()
                       ? InstantOfPaneTime(SourceOf(rules, panes[*inPane], planned.year), local, planned)
                       : InstantOfLocalTime(local, planned);
  }
  // The instant may lie in another year than the planned time (a new year's eve in another zone).
  const int year = plan.instant.time.year;
  // 1 January 2025 05:00 in a zone at UTC+9 is 31 December 2024 20:00 UTC, so the 2024 rules serve
  // every pane.
  const TimeZoneRule& local = rules.Local(year);
  plan.local = LocalTimeAt(local, plan.instant);
  plan.panes.reserve(panes.size());
  for (const PlanPane& pane : panes) plan.panes.push_back(PaneTimeAt(SourceOf(rules, pane, year), local, plan.instant));
  return plan;
}

}  // namespace worldial
