// Zones with their rules exactly as Windows records them, for tests of the rule evaluation, a zone
// catalogue that serves them and a UTC clock that stands still.
#pragma once

#include <algorithm>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "zones/zone_catalogue.h"
#include "zones/zone_clock.h"

namespace worldial::test_doubles {

// Recurring change dates: month, day of the week (0 = Sunday), week of the month (5 = last), hour.
inline TransitionDate Recurring(int month, int dayOfWeek, int week, int hour) {
  return {0, month, dayOfWeek, week, hour, 0, 0, 0};
}

inline TimeZoneRule UsEastern() {
  return {L"Eastern Standard Time", L"(UTC-05:00) Eastern Time (US & Canada)", 300, 0, -60, Recurring(11, 0, 1, 2),
          Recurring(3, 0, 2, 2)};
}
inline TimeZoneRule CentralEurope() {
  return {L"W. Europe Standard Time",
          L"(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna",
          -60,
          0,
          -60,
          Recurring(10, 0, 5, 3),
          Recurring(3, 0, 5, 2)};
}
inline TimeZoneRule Sydney() {
  return {L"AUS Eastern Standard Time", L"(UTC+10:00) Canberra, Melbourne, Sydney", -600, 0, -60, Recurring(4, 0, 1, 3),
          Recurring(10, 0, 1, 2)};
}
inline TimeZoneRule India() {
  return {L"India Standard Time", L"(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi", -330, 0, -60, {}, {}};
}
inline TimeZoneRule Nepal() { return {L"Nepal Standard Time", L"(UTC+05:45) Kathmandu", -345, 0, -60, {}, {}}; }
inline TimeZoneRule Tokyo() {
  return {L"Tokyo Standard Time", L"(UTC+09:00) Osaka, Sapporo, Tokyo", -540, 0, -60, {}, {}};
}
inline TimeZoneRule Utc() { return {L"UTC", L"(UTC) Coordinated Universal Time", 0, 0, 0, {}, {}}; }
// The two ends of the world, 26 hours apart.
inline TimeZoneRule LineIslands() {
  return {L"Line Islands Standard Time", L"(UTC+14:00) Kiritimati Island", -840, 0, -60, {}, {}};
}
inline TimeZoneRule DatelineWest() {
  return {L"Dateline Standard Time", L"(UTC-12:00) International Date Line West", 720, 0, -60, {}, {}};
}

// Serves a fixed list of zones with the same rules for every year, and a local zone the test sets.
class FakeZoneCatalogue : public ZoneCatalogue {
 public:
  FakeZoneCatalogue(std::vector<TimeZoneRule> zones, TimeZoneRule localZone)
      : list(std::move(zones)), local(std::move(localZone)) {}

  std::vector<TimeZoneRule> Zones() const override { return list; }
  std::optional<TimeZoneRule> Find(const std::wstring& keyName, int) const override {
    ++finds;
    const auto sameLetter = [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); };
    for (const TimeZoneRule& zone : list) {
      if (std::equal(zone.keyName.begin(), zone.keyName.end(), keyName.begin(), keyName.end(), sameLetter)) return zone;
    }
    return std::nullopt;
  }
  TimeZoneRule Local(int) const override {
    ++localLookups;
    return local;
  }

  std::vector<TimeZoneRule> list;
  TimeZoneRule local;  // a test moves the user to another zone by setting it
  mutable int finds = 0;
  mutable int localLookups = 0;
};

// Every zone above, in the order a system lists them (west to east), the user in Central Europe.
inline FakeZoneCatalogue KnownZones() {
  return FakeZoneCatalogue(
      {DatelineWest(), UsEastern(), Utc(), CentralEurope(), India(), Nepal(), Tokyo(), Sydney(), LineIslands()},
      CentralEurope());
}

// A UTC clock that stands still at `now` until the test moves it.
class FakeUtcClock : public UtcClock {
 public:
  explicit FakeUtcClock(LocalDateTime start = {2026, 12, 17, 9, 30, 15}) : now{start} {}
  UtcInstant NowUtc() const override { return now; }
  UtcInstant now;
};

}  // namespace worldial::test_doubles
