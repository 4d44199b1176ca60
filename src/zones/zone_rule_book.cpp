/*
 * Keeps whatever the catalogue answers, a missing zone's empty answer included, under its key name
 * and year, so a repeated question costs a map search; the references handed out stay valid until
 * Forget empties both maps.
 */
#include "zones/zone_rule_book.h"

namespace worldial {

const std::optional<TimeZoneRule>& ZoneRuleBook::Zone(const std::wstring& keyName, int year) {
  auto key = std::make_pair(keyName, year);
  const auto found = zones_.find(key);
  if (found != zones_.end()) return found->second;
  return zones_.emplace(std::move(key), catalogue_.Find(keyName, year)).first->second;
}

const TimeZoneRule& ZoneRuleBook::Local(int year) {
  const auto found = local_.find(year);
  if (found != local_.end()) return found->second;
  return local_.emplace(year, catalogue_.Local(year)).first->second;
}

void ZoneRuleBook::Forget() {
  zones_.clear();
  local_.clear();
}

}  // namespace worldial
