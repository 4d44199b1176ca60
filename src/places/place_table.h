// The table of places compiled into the program (made by tools/places/generate.py): each place's
// name, province, country, coordinates and Windows zone, most populous first, and the other names
// some places go by. Constant data, read only when asked.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace worldial {

struct PlaceRecord {
  std::string_view name;         // UTF-8, as the place calls itself ("São Paulo")
  std::string_view province;     // UTF-8; may be empty
  std::string_view countryCode;  // "BR"; three letters where the country has no ISO code
  std::string_view countryName;  // "Brazil"
  double latitude = 0;           // degrees, north positive
  double longitude = 0;          // degrees, east positive
  size_t windowsZone = 0;        // index into WindowsZoneName
};

struct PlaceAlias {
  std::string_view name;  // UTF-8 ("Calcutta")
  size_t place = 0;
};

size_t PlaceCount();
// The place at that position, 0 being the most populous.
PlaceRecord Place(size_t index);
const std::vector<PlaceAlias>& PlaceAliases();

size_t WindowsZoneCount();
// The Windows zone's key name ("Pacific Standard Time").
std::string_view WindowsZoneName(size_t zone);
// The Windows zones that keep the same rules as that one now, that one first, then the others in
// the table's order: a machine without the first follows the next it has.
std::vector<size_t> ZonesWithSameRules(size_t zone);

// The ASCII letter a letter with a mark folds to for searching ('a' for 'ã'); 0 when none.
char FoldedLetter(char32_t letter);

// What the generator made of its sources.
struct PlaceTableReport {
  int sourcePlaces;
  int zonesAddedFromBoundaries;
  int zonesChangedToBoundaries;
  int zonesChangedThatShowAnotherTime;
  int droppedWithoutZone;
  int droppedWithoutWindowsZone;
  int droppedDuplicates;
  int backZonesNotMapped;
};
PlaceTableReport GeneratorReport();

}  // namespace worldial
