// The rules of zones by year, each looked up once: the system's lookup is far too slow to repeat
// whenever a planned moment moves.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "zones/zone_catalogue.h"

namespace worldial {

class ZoneRuleBook {
 public:
  explicit ZoneRuleBook(const ZoneCatalogue& catalogue) : catalogue_(catalogue) {}
  ZoneRuleBook(const ZoneRuleBook&) = delete;
  ZoneRuleBook& operator=(const ZoneRuleBook&) = delete;

  // The zone of that key name with its rules for the year; nothing when the system does not know it.
  const std::optional<TimeZoneRule>& Zone(const std::wstring& keyName, int year);
  // The user's local zone with its rules for the year.
  const TimeZoneRule& Local(int year);
  // The user changed the system's zone or clock: look every rule up again.
  void Forget();

 private:
  const ZoneCatalogue& catalogue_;
  std::map<std::pair<std::wstring, int>, std::optional<TimeZoneRule>> zones_;
  std::map<int, TimeZoneRule> local_;
};

}  // namespace worldial
