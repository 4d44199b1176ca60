#include "zones/zone_clock.h"

namespace worldial {

std::optional<ZoneReading> ZoneClock::Read(const std::wstring& keyName) {
  const UtcInstant now = utc_.NowUtc();
  const std::optional<TimeZoneRule>& zone = RuleOf(keyName, now.time.year);
  if (!zone) return std::nullopt;
  if (!local_) local_ = catalogue_.Local(year_);
  return ZoneReading{ZoneLocalTime(*zone, now), OffsetBetween(*zone, *local_, now)};
}

void ZoneClock::Refresh() {
  local_.reset();
  zones_.clear();
}

const std::optional<TimeZoneRule>& ZoneClock::RuleOf(const std::wstring& keyName, int year) {
  // A new year may bring new rules (GetTimeZoneInformationForYear gives each year its own).
  if (year != year_) {
    Refresh();
    year_ = year;
  }
  const auto found = zones_.find(keyName);
  if (found != zones_.end()) return found->second;
  return zones_.emplace(keyName, catalogue_.Find(keyName, year)).first->second;
}

}  // namespace worldial
