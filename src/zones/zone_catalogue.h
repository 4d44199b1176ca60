// The system's time zones: the list the user chooses from, one zone by its key name, the local zone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zones/time_zone_rule.h"

namespace worldial {

class ZoneCatalogue {
 public:
  virtual ~ZoneCatalogue() = default;
  // Every zone of the system, in the system's order, with the rules the system lists it with.
  virtual std::vector<TimeZoneRule> Zones() const = 0;
  // The zone of that key name (upper and lower case alike) with its rules for the year; nothing when
  // the system does not know it.
  virtual std::optional<TimeZoneRule> Find(const std::wstring& keyName, int year) const = 0;
  // The user's local zone with its rules for the year, as the system's clock applies them.
  virtual TimeZoneRule Local(int year) const = 0;
};

}  // namespace worldial
