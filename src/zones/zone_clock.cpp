#include "zones/zone_clock.h"

namespace worldial {

std::optional<ZoneReading> ZoneClock::Read(const std::wstring& keyName) {
  const UtcInstant now = utc_.NowUtc();
  KnownZone& zone = ZoneOf(keyName, now.time.year);
  if (!zone.rule) return std::nullopt;
  if (!local_) local_ = catalogue_.Local(year_);
  // The clock may also go back: to now from a planned moment, which may lie past the next change.
  if (!zone.nextChangeKnown || now < zone.nextChangeFrom || (zone.nextChange && now >= zone.nextChange->at)) {
    zone.nextChange = NextChange(*zone.rule, now);
    zone.nextChangeKnown = true;
    zone.nextChangeFrom = now;
  }
  return ZoneReading{ZoneLocalTime(*zone.rule, now), OffsetBetween(*zone.rule, *local_, now), now, zone.nextChange};
}

void ZoneClock::Refresh() {
  local_.reset();
  zones_.clear();
}

ZoneClock::KnownZone& ZoneClock::ZoneOf(const std::wstring& keyName, int year) {
  // A new year may bring new rules (GetTimeZoneInformationForYear gives each year its own).
  if (year != year_) {
    Refresh();
    year_ = year;
  }
  const auto found = zones_.find(keyName);
  if (found != zones_.end()) return found->second;
  return zones_.emplace(keyName, KnownZone{catalogue_.Find(keyName, year), std::nullopt, false, {}}).first->second;
}

}  // namespace worldial
