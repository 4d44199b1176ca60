// What the Time Zone dialog lists for a search: the places it finds, each with the zone it follows,
// then the zones whose names hold the text, or that a typed offset ("+5:30", "UTC-3") names.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "zones/time_zone_rule.h"

namespace worldial {

struct ZoneSearchItem {
  std::wstring text;            // "Toronto, Ontario, Canada - (UTC-05:00) Eastern Time (US & Canada)"
  size_t zone = 0;              // the zone it follows: its position in the list searched
  std::optional<size_t> place;  // the place's position in the table; nothing for a zone
};

// The items for the text over `zones` (in the order the list shows them): an empty text lists every
// zone in that order. A place whose Windows zone the list lacks follows one of the list that keeps
// the same rules now, and is left out when there is none.
std::vector<ZoneSearchItem> SearchZonesAndPlaces(const std::vector<TimeZoneRule>& zones, const std::wstring& text);

// The zone of the list that a place of the table follows; nothing when the list has none for it.
std::optional<size_t> ZoneOfPlace(const std::vector<TimeZoneRule>& zones, size_t place);

// The minutes east of UTC that a text typed as an offset names: "+5:30", "-3", "UTC-03:00",
// "gmt+5"; nothing for any other text.
std::optional<int> TypedOffsetMinutes(const std::wstring& text);

}  // namespace worldial
