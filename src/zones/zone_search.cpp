/*
 * Answers a typed search with matching places first and zones after them. The text is first tried
 * as a UTC offset, and places are looked up only when it is none. Each place found is tied to a
 * zone of the caller's list or dropped, and then zones match by name or by the typed offset. Zones
 * are handed back as positions in that list, so results hold only while its order stays the same.
 */
#include "zones/zone_search.h"

#include <algorithm>

#include "places/place_search.h"
#include "places/place_table.h"
#include "places/place_text.h"
#include "zones/zone_names.h"

namespace worldial {
namespace {

// The zones of the list by the Windows zones of the table (key names in any case), each looked up
// once, when a place first needs it.
class ListedWindowsZones {
 public:
  explicit ListedWindowsZones(const std::vector<TimeZoneRule>& zones) : found_(WindowsZoneCount()) {
    // Keys keep the order of the list, so a key's position is also its zone's position.
    keys_.reserve(zones.size());
    for (const TimeZoneRule& zone : zones) keys_.push_back(FoldedForSearch(zone.keyName));
  }

  // The zone of the list a place follows: its own, or the first with the same rules now.
  std::optional<size_t> Of(size_t place) {
    for (const size_t candidate : ZonesWithSameRules(Place(place).windowsZone)) {
      if (const auto zone = Listed(candidate)) return zone;
    }
    return std::nullopt;
  }

 private:
  std::optional<size_t> Listed(size_t windows) {
    auto& found = found_[windows];
    if (!found) {
      const auto key = std::find(keys_.begin(), keys_.end(), FoldedForSearch(WindowsZoneName(windows)));
      // The outer optional says whether the lookup was made, the inner one what it gave. A zone
      // the list lacks is stored as an empty inner value, so it is not searched for again.
      found = key == keys_.end() ? std::nullopt : std::optional<size_t>(key - keys_.begin());
    }
    return *found;
  }

  std::vector<std::string> keys_;
  std::vector<std::optional<std::optional<size_t>>> found_;
};

std::wstring PlaceText(const PlaceRecord& place, const TimeZoneRule& zone) {
  std::wstring text = WideFromUtf8(place.name);
  // A province named like the place itself is left out, so the name does not appear twice.
  if (!place.province.empty() && place.province != place.name) text += L", " + WideFromUtf8(place.province);
  return text + L", " + WideFromUtf8(place.countryName) + L" - " + zone.displayName;
}

std::wstring Trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

std::optional<size_t> ZoneOfPlace(const std::vector<TimeZoneRule>& zones, size_t place) {
  return ListedWindowsZones(zones).Of(place);
}

std::optional<int> TypedOffsetMinutes(const std::wstring& typed) {
  std::wstring text = Trimmed(typed);
  for (const wchar_t* prefix : {L"UTC", L"utc", L"Utc", L"GMT", L"gmt", L"Gmt"}) {
    if (text.starts_with(prefix)) text = Trimmed(text.substr(3));
  }
  // 0x2212 is the typographic minus sign, taken like the hyphen.
  if (text.size() < 2 || (text[0] != L'+' && text[0] != L'-' && text[0] != 0x2212)) return std::nullopt;
  const auto digits = [&](size_t from, size_t to) {
    int value = 0;
    for (size_t i = from; i < to; ++i) {
      if (text[i] < L'0' || text[i] > L'9') return -1;
      value = value * 10 + (text[i] - L'0');
    }
    return value;
  };
  const auto colon = text.find(L':');
  const size_t hoursEnd = colon == std::wstring::npos ? text.size() : colon;
  // The sign takes position 0, so an end of 2 or 3 means one or two digits of hours; "+530" ends
  // at 4 and is refused.
  if (hoursEnd < 2 || hoursEnd > 3) return std::nullopt;
  const int hours = digits(1, hoursEnd);
  // Without a colon the minutes are 0; with one, exactly two digits must follow. "-3:30" gives 3 *
  // 60 + 30 = 210, returned as -210.
  const int minutes =
      colon == std::wstring::npos ? 0 : (text.size() == colon + 3 ? digits(colon + 1, text.size()) : -1);
  if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return std::nullopt;
  const int east = hours * 60 + minutes;
  return text[0] == L'+' ? east : -east;
}

std::vector<ZoneSearchItem> SearchZonesAndPlaces(const std::vector<TimeZoneRule>& zones, const std::wstring& text) {
  std::vector<ZoneSearchItem> items;
  const auto offset = TypedOffsetMinutes(text);
  if (!offset) {
    const std::vector<size_t> places = FindPlaces(text);
    if (!places.empty()) {
      // Each Windows zone is looked up in the list once, however many places follow it.
      ListedWindowsZones listed(zones);
      for (const size_t place : places) {
        if (const auto zone = listed.Of(place)) {
          items.push_back({PlaceText(Place(place), zones[*zone]), *zone, place});
        }
      }
    }
  }
  const std::vector<size_t> named = FilterZones(zones, text);
  for (size_t zone = 0; zone < zones.size(); ++zone) {
    // FilterZones gives ascending positions, which the binary search needs. A zone that matches by
    // both name and offset is still listed once.
    const bool byName = std::binary_search(named.begin(), named.end(), zone);
    if (byName || (offset && ShownMinutesEast(zones[zone]) == *offset)) {
      items.push_back({zones[zone].displayName, zone, std::nullopt});
    }
  }
  return items;
}

}  // namespace worldial
