// The system's time zones, from EnumDynamicTimeZoneInformation or, where the system lacks it, from
// the registry's time-zone table, with each year's rules from GetTimeZoneInformationForYear.
#pragma once

#include "zones/zone_catalogue.h"

namespace worldial {

class SystemZoneCatalogue : public ZoneCatalogue {
 public:
  // Where the list comes from: the system's function when it has one, or the registry's table.
  enum class ListSource { SystemFunction, RegistryTable };

  explicit SystemZoneCatalogue(ListSource source = ListSource::SystemFunction) : source_(source) {}

  std::vector<TimeZoneRule> Zones() const override;
  std::optional<TimeZoneRule> Find(const std::wstring& keyName, int year) const override;
  TimeZoneRule Local(int year) const override;

 private:
  ListSource source_;
};

}  // namespace worldial
