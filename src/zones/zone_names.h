// What the program makes of a zone's display name: the city part that titles a pane, the order the
// user sees the zones in, and the search that narrows that list as the user types.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zones/time_zone_rule.h"

namespace worldial {

// The display name without its leading "(UTC...)" part: "(UTC+09:00) Osaka, Sapporo, Tokyo" gives
// "Osaka, Sapporo, Tokyo". A name without that part is returned trimmed.
std::wstring CityPart(const std::wstring& displayName);

// The zone's standard offset from UTC as its name shows it ("(UTC+05:30) ..." is 330 minutes east,
// "(UTC) ..." none), else as its bias gives it. The list is read by the names, and a system's name
// may still show an offset that the zone's rules have since left.
int ShownMinutesEast(const TimeZoneRule& zone);

// The zones in the order the system's own settings list them: west to east by the standard offset
// from UTC that their display names show (by their bias when a name shows none), and zones of one
// offset by display name, upper and lower case alike.
std::vector<TimeZoneRule> InListOrder(std::vector<TimeZoneRule> zones);

// The positions, in order, of the zones whose display name contains the text, upper and lower case
// alike (Latin, Greek and Cyrillic letters); an empty text keeps every zone.
std::vector<size_t> FilterZones(const std::vector<TimeZoneRule>& zones, const std::wstring& text);

}  // namespace worldial
