/*
 * Checks the system zone catalogue against Windows itself. Listed zones are compared between the
 * two list sources, and single zones are looked up by key name and year. The rules found are then
 * evaluated by ZoneLocalTime and UtcOffsetMinutes, whose results must equal the system's own
 * conversion or the running clock. The expected values therefore depend on the zone data installed
 * on the machine.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "zones/zone_catalogue_win32.h"

namespace worldial {
namespace {

// Cuts each character to one byte, which is enough for failure messages; characters beyond ASCII
// come out garbled.
std::string Narrow(const std::wstring& text) { return {text.begin(), text.end()}; }

// Matches the exact case and returns a pointer into the given vector, so it is valid only while
// that vector lives unchanged. Null when no zone has the name.
const TimeZoneRule* Named(const std::vector<TimeZoneRule>& zones, const std::wstring& keyName) {
  const auto found =
      std::find_if(zones.begin(), zones.end(), [&](const auto& zone) { return zone.keyName == keyName; });
  return found == zones.end() ? nullptr : &*found;
}

// The year's rules as the system reads them for the zone of that key name.
TIME_ZONE_INFORMATION SystemRulesFor(const std::wstring& keyName, int year) {
  DYNAMIC_TIME_ZONE_INFORMATION record{};
  // copy adds no terminator; the zeroed record supplies it. The name must be shorter than the 128
  // characters of the field.
  keyName.copy(record.TimeZoneKeyName, keyName.size());
  TIME_ZONE_INFORMATION rules{};
  EXPECT_TRUE(GetTimeZoneInformationForYear(static_cast<USHORT>(year), &record, &rules)) << Narrow(keyName);
  return rules;
}

TEST(SystemZoneCatalogue, ListsTheSystemsZonesWithTheirDisplayNames) {
  const auto zones = SystemZoneCatalogue().Zones();
  ASSERT_FALSE(zones.empty());
  const TimeZoneRule* tokyo = Named(zones, L"Tokyo Standard Time");
  ASSERT_NE(tokyo, nullptr);
  EXPECT_NE(tokyo->displayName.find(L"Osaka, Sapporo, Tokyo"), std::wstring::npos) << Narrow(tokyo->displayName);
  // The bias is what is added to local time to get UTC, in minutes: nine hours ahead gives -540.
  EXPECT_EQ(tokyo->bias, -540);
  for (const auto& zone : zones) EXPECT_FALSE(zone.displayName.empty()) << Narrow(zone.keyName);
}

TEST(SystemZoneCatalogue, TheRegistryTableListsTheSameZonesInTheSameOrder) {
  const auto fromFunction = SystemZoneCatalogue().Zones();
  const auto fromRegistry = SystemZoneCatalogue(SystemZoneCatalogue::ListSource::RegistryTable).Zones();
  // Fatal, because the loop indexes both lists with one counter.
  ASSERT_EQ(fromRegistry.size(), fromFunction.size());
  for (size_t i = 0; i < fromFunction.size(); ++i) {
    EXPECT_EQ(fromRegistry[i].keyName, fromFunction[i].keyName) << i;
    EXPECT_EQ(fromRegistry[i].displayName, fromFunction[i].displayName) << i;
    EXPECT_EQ(fromRegistry[i].bias, fromFunction[i].bias) << Narrow(fromFunction[i].keyName);
  }
}

TEST(SystemZoneCatalogue, FindsAZoneByItsKeyNameInAnyCase) {
  const SystemZoneCatalogue catalogue;
  const auto eastern = catalogue.Find(L"eastern STANDARD time", 2026);
  ASSERT_TRUE(eastern);
  EXPECT_EQ(eastern->bias, 300);
  // The offset has the opposite sign to the bias: 300 becomes -300 in winter, and daylight time
  // adds an hour in July, -240.
  EXPECT_EQ(UtcOffsetMinutes(*eastern, {{2026, 1, 1, 12, 0, 0}}), -300);
  EXPECT_EQ(UtcOffsetMinutes(*eastern, {{2026, 7, 1, 12, 0, 0}}), -240);
  EXPECT_NE(eastern->displayName.find(L"Eastern Time"), std::wstring::npos) << Narrow(eastern->displayName);
  EXPECT_FALSE(catalogue.Find(L"Atlantis Standard Time", 2026));
  EXPECT_FALSE(catalogue.Find(L"", 2026));
  // Longer than the system's 128-character key name field; the lookup must find nothing instead of
  // failing.
  EXPECT_FALSE(catalogue.Find(std::wstring(200, L'x'), 2026));
}

// The core's evaluation of each year's rules gives what the system's own conversion gives.
TEST(SystemZoneCatalogue, RulesGiveTheSystemsLocalTimes) {
  // Covers zones without daylight time, both hemispheres, and offsets that are not whole hours,
  // such as India's 5:30 and Nepal's 5:45.
  const wchar_t* const keyNames[] = {L"Tokyo Standard Time",       L"Eastern Standard Time", L"W. Europe Standard Time",
                                     L"AUS Eastern Standard Time", L"India Standard Time",   L"Nepal Standard Time"};
  // Mostly pairs, one second before a change and the change itself. On 8 March 06:59:59 UTC is
  // 01:59:59 in New York, and 07:00:00 is 03:00:00. The last instant is already 1 January 2027 in
  // Tokyo, so the date must roll over the year.
  const LocalDateTime instants[] = {{2026, 1, 15, 12, 0, 0},  {2026, 3, 8, 6, 59, 59},   {2026, 3, 8, 7, 0, 0},
                                    {2026, 3, 29, 0, 59, 59}, {2026, 3, 29, 1, 0, 0},    {2026, 4, 4, 15, 59, 59},
                                    {2026, 4, 4, 16, 0, 0},   {2026, 7, 15, 12, 0, 0},   {2026, 10, 3, 15, 59, 59},
                                    {2026, 10, 3, 16, 0, 0},  {2026, 10, 25, 0, 59, 59}, {2026, 10, 25, 1, 0, 0},
                                    {2026, 11, 1, 5, 59, 59}, {2026, 11, 1, 6, 0, 0},    {2026, 12, 31, 15, 0, 0}};
  const SystemZoneCatalogue catalogue;
  for (const wchar_t* keyName : keyNames) {
    const auto zone = catalogue.Find(keyName, 2026);
    ASSERT_TRUE(zone) << Narrow(keyName);
    const TIME_ZONE_INFORMATION rules = SystemRulesFor(keyName, 2026);
    for (const auto& utc : instants) {
      // The third field is the weekday, left at 0, so the day comes one place later than in
      // LocalDateTime.
      const SYSTEMTIME universal{static_cast<WORD>(utc.year),
                                 static_cast<WORD>(utc.month),
                                 0,
                                 static_cast<WORD>(utc.day),
                                 static_cast<WORD>(utc.hour),
                                 static_cast<WORD>(utc.minute),
                                 static_cast<WORD>(utc.second),
                                 0};
      SYSTEMTIME local{};
      ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&rules, &universal, &local));
      const LocalDateTime expected{local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
      EXPECT_EQ(ZoneLocalTime(*zone, UtcInstant{utc}), expected)
          << Narrow(keyName) << " at " << utc.month << "/" << utc.day << " " << utc.hour << ":" << utc.minute;
    }
  }
}

// The local zone's rules give the offset between the system's local and UTC clocks.
TEST(SystemZoneCatalogue, TheLocalZoneMatchesTheLocalClock) {
  SYSTEMTIME universal{};
  SYSTEMTIME local{};
  // The clocks are read one after the other, so a second may pass in between, say 12:00:59 and
  // then 13:01:00. Differing seconds reveal that, and both are read again.
  do {
    GetSystemTime(&universal);
    GetLocalTime(&local);
  } while (universal.wSecond != local.wSecond);
  const UtcInstant now{
      {universal.wYear, universal.wMonth, universal.wDay, universal.wHour, universal.wMinute, universal.wSecond}};
  // The rules are picked by the UTC year, the same year the instant is given in.
  const TimeZoneRule zone = SystemZoneCatalogue().Local(universal.wYear);
  EXPECT_EQ(ZoneLocalTime(zone, now),
            (LocalDateTime{local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond}))
      << Narrow(zone.keyName);
  EXPECT_FALSE(zone.displayName.empty());
}

}  // namespace
}  // namespace worldial
