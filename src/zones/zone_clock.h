// What a pane that follows a time zone reads at every tick: the zone's local date and time and its
// offset from the user's local time, from the zones' rules and the UTC clock.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "zones/time_zone_rule.h"
#include "zones/zone_catalogue.h"
#include "zones/zone_changes.h"

namespace worldial {

// The system's clock in UTC, to the second.
class UtcClock {
 public:
  virtual ~UtcClock() = default;
  virtual UtcInstant NowUtc() const = 0;
};

// A zone as a following pane shows it at one instant.
struct ZoneReading {
  LocalDateTime localTime;
  PaneOffset offset;  // from the user's local zone; the hour may lie beyond -24..24
  UtcInstant at;      // the instant read
  // The zone's next change of its clocks after that instant; none for a zone without them.
  std::optional<ZoneChange> nextChange;
};

class ZoneClock {
 public:
  ZoneClock(const ZoneCatalogue& catalogue, const UtcClock& utc) : catalogue_(catalogue), utc_(utc) {}
  ZoneClock(const ZoneClock&) = delete;
  ZoneClock& operator=(const ZoneClock&) = delete;

  const ZoneCatalogue& Catalogue() const { return catalogue_; }

  // The zone of that key name now; nothing when the system does not know it. Each zone's rules and
  // the local zone's are looked up once a year: the lookup is far too slow for every tick. So is
  // each zone's next change worked out once, and again only once it has passed.
  std::optional<ZoneReading> Read(const std::wstring& keyName);

  // The user changed the system's zone or clock: look every rule up again.
  void Refresh();

 private:
  struct KnownZone {
    std::optional<TimeZoneRule> rule;  // nothing for a zone the system lacks
    std::optional<ZoneChange> nextChange;
    bool nextChangeKnown = false;
    UtcInstant nextChangeFrom;  // the instant the next change was worked out from
  };
  KnownZone& ZoneOf(const std::wstring& keyName, int year);

  const ZoneCatalogue& catalogue_;
  const UtcClock& utc_;
  int year_ = 0;
  std::optional<TimeZoneRule> local_;
  std::map<std::wstring, KnownZone> zones_;
};

}  // namespace worldial
