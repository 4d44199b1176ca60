#include "zones/zone_catalogue_win32.h"

#include <windows.h>

#include <cstring>
#include <iterator>

#include "winservices/registry_win32.h"

namespace worldial {
namespace {

const wchar_t kZonesKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

// The layout of a zone's "TZI" value in the registry's table.
struct RegistryZoneRecord {
  LONG bias;
  LONG standardBias;
  LONG daylightBias;
  SYSTEMTIME standardDate;
  SYSTEMTIME daylightDate;
};

using EnumZonesFunction = DWORD(WINAPI*)(DWORD, PDYNAMIC_TIME_ZONE_INFORMATION);

// Present from Windows 8 on; looked up so that the program still starts on Windows 7.
EnumZonesFunction SystemEnumFunction() {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"advapi32.dll"), "EnumDynamicTimeZoneInformation");
  return reinterpret_cast<EnumZonesFunction>(reinterpret_cast<void*>(found));
}

std::wstring ZoneKeyPath(const std::wstring& keyName) { return std::wstring(kZonesKey) + L"\\" + keyName; }

std::vector<DYNAMIC_TIME_ZONE_INFORMATION> RecordsFromSystem(EnumZonesFunction enumZones) {
  std::vector<DYNAMIC_TIME_ZONE_INFORMATION> records;
  DYNAMIC_TIME_ZONE_INFORMATION record{};
  for (DWORD index = 0; enumZones(index, &record) == ERROR_SUCCESS; ++index) records.push_back(record);
  return records;
}

std::vector<DYNAMIC_TIME_ZONE_INFORMATION> RecordsFromRegistry() {
  std::vector<DYNAMIC_TIME_ZONE_INFORMATION> records;
  for (const std::wstring& keyName : Registry::RegSubkeyNames(HKEY_LOCAL_MACHINE, kZonesKey)) {
    const std::vector<BYTE> data = Registry::RegReadBinary(HKEY_LOCAL_MACHINE, ZoneKeyPath(keyName), L"TZI");
    // A key name longer than the record holds, or a value of the wrong size, is no zone we can use.
    DYNAMIC_TIME_ZONE_INFORMATION record{};
    if (data.size() != sizeof(RegistryZoneRecord) || keyName.size() >= std::size(record.TimeZoneKeyName)) continue;
    RegistryZoneRecord stored;
    std::memcpy(&stored, data.data(), sizeof(stored));
    record.Bias = stored.bias;
    record.StandardBias = stored.standardBias;
    record.DaylightBias = stored.daylightBias;
    record.StandardDate = stored.standardDate;
    record.DaylightDate = stored.daylightDate;
    keyName.copy(record.TimeZoneKeyName, keyName.size());
    records.push_back(record);
  }
  return records;
}

std::vector<DYNAMIC_TIME_ZONE_INFORMATION> RecordsFrom(SystemZoneCatalogue::ListSource source) {
  const EnumZonesFunction enumZones =
      source == SystemZoneCatalogue::ListSource::SystemFunction ? SystemEnumFunction() : nullptr;
  return enumZones ? RecordsFromSystem(enumZones) : RecordsFromRegistry();
}

TransitionDate TransitionFrom(const SYSTEMTIME& date) {
  return {date.wYear, date.wMonth,  date.wDayOfWeek, date.wDay,
          date.wHour, date.wMinute, date.wSecond,    date.wMilliseconds};
}

// The display name in the user's language where the system has one, else as the table stores it.
std::wstring DisplayNameOf(const std::wstring& keyName) {
  if (keyName.empty()) return {};
  const std::wstring path = ZoneKeyPath(keyName);
  std::wstring name = Registry::RegReadMuiText(HKEY_LOCAL_MACHINE, path, L"MUI_Display");
  if (!name.empty()) return name;
  const auto stored = Registry::RegReadValue(HKEY_LOCAL_MACHINE, path, L"Display", std::wstring());
  return std::holds_alternative<std::wstring>(stored) ? std::get<std::wstring>(stored) : std::wstring();
}

// Both of the system's zone records carry the rules under the same names.
template <typename ZoneRecord>
TimeZoneRule RuleFrom(const ZoneRecord& rules, std::wstring keyName, std::wstring displayName) {
  return {std::move(keyName),
          std::move(displayName),
          static_cast<int>(rules.Bias),
          static_cast<int>(rules.StandardBias),
          static_cast<int>(rules.DaylightBias),
          TransitionFrom(rules.StandardDate),
          TransitionFrom(rules.DaylightDate)};
}

// The zone's rules for the year as the system reads them for its key name.
std::optional<TimeZoneRule> RuleForYear(DYNAMIC_TIME_ZONE_INFORMATION record, int year) {
  TIME_ZONE_INFORMATION yearRules{};
  if (!GetTimeZoneInformationForYear(static_cast<USHORT>(year), &record, &yearRules)) return std::nullopt;
  return RuleFrom(yearRules, record.TimeZoneKeyName, DisplayNameOf(record.TimeZoneKeyName));
}

}  // namespace

std::vector<TimeZoneRule> SystemZoneCatalogue::Zones() const {
  const auto records = RecordsFrom(source_);
  std::vector<TimeZoneRule> zones;
  zones.reserve(records.size());
  for (const auto& record : records) {
    zones.push_back(RuleFrom(record, record.TimeZoneKeyName, DisplayNameOf(record.TimeZoneKeyName)));
  }
  return zones;
}

std::optional<TimeZoneRule> SystemZoneCatalogue::Find(const std::wstring& keyName, int year) const {
  DYNAMIC_TIME_ZONE_INFORMATION record{};
  if (keyName.empty() || keyName.size() >= std::size(record.TimeZoneKeyName)) return std::nullopt;
  // Only a zone of the system's table; the registry compares key names in any case.
  const auto stored = Registry::RegReadBinary(HKEY_LOCAL_MACHINE, ZoneKeyPath(keyName), L"TZI");
  if (stored.size() != sizeof(RegistryZoneRecord)) return std::nullopt;
  keyName.copy(record.TimeZoneKeyName, keyName.size());
  return RuleForYear(record, year);
}

TimeZoneRule SystemZoneCatalogue::Local(int year) const {
  DYNAMIC_TIME_ZONE_INFORMATION local{};
  GetDynamicTimeZoneInformation(&local);
  // With the yearly rules turned off the clock follows the record as it is, which holds no daylight
  // dates when the user has turned daylight saving off; a zone the table lacks has only the record.
  std::optional<TimeZoneRule> zone;
  if (!local.DynamicDaylightTimeDisabled) zone = RuleForYear(local, year);
  if (!zone) zone = RuleFrom(local, local.TimeZoneKeyName, DisplayNameOf(local.TimeZoneKeyName));
  if (zone->displayName.empty()) zone->displayName = local.StandardName;
  return *zone;
}

}  // namespace worldial
