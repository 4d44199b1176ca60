// A planned moment across the panes: the instant a planned date and time stands for, read in the
// local time or in one pane, and what the "Local System Time" label and each pane show at it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/local_date_time.h"
#include "zones/time_zone_rule.h"
#include "zones/zone_rule_book.h"

namespace worldial {

// How a pane tells time: by a followed zone's rules, or as the local time moved by a fixed offset.
struct PaneTimeSource {
  std::optional<TimeZoneRule> zone;  // the followed zone's rules; none for a fixed offset
  PaneOffset offset;                 // the fixed offset: the hour, then the minute always added
};

// A date and time as shown, with the offset from UTC it is shown in (minutes, east positive).
struct ShownTime {
  LocalDateTime time;
  int64_t utcOffsetMinutes = 0;
  auto operator<=>(const ShownTime&) const = default;
};

// What the local label shows at the instant, by the local zone's rules.
ShownTime LocalTimeAt(const TimeZoneRule& local, const UtcInstant& at);

// What a pane shows at the instant: a following pane its zone's time, a fixed pane the local time
// moved by its offset.
ShownTime PaneTimeAt(const PaneTimeSource& pane, const TimeZoneRule& local, const UtcInstant& at);

// The instant of a date and time read in the local time. Where the local clocks skip or repeat it,
// InstantAtWallClock decides.
UtcInstant InstantOfLocalTime(const TimeZoneRule& local, const LocalDateTime& planned);

// The instant of a date and time read in a pane: in its zone, or in the local time moved by its
// fixed offset.
UtcInstant InstantOfPaneTime(const PaneTimeSource& pane, const TimeZoneRule& local, const LocalDateTime& planned);

// What a pane holds, as the planner needs it: the key name of the zone it follows ("" for none),
// and its fixed offset, used when it follows no zone or the system does not know that zone.
struct PlanPane {
  std::wstring zoneKey;
  PaneOffset offset;
};

// The planned moment and what everything shows at it; `panes` in the order given.
struct PlannedTimes {
  UtcInstant instant;
  ShownTime local;
  std::vector<ShownTime> panes;
};

// The planned date and time read in the local time (`inPane` none) or in pane `inPane`, and what the
// label and every pane show at that instant, each zone by its rules for the year of that instant.
// A pane index beyond `panes` reads the time as local.
PlannedTimes PlanTimes(ZoneRuleBook& rules, const std::vector<PlanPane>& panes, const LocalDateTime& planned,
                       std::optional<std::size_t> inPane);

}  // namespace worldial
