// The text a pane keeps of its place: what the program needs to know the place again, its name,
// its country's code and its coordinates in hundredths of a degree: "Toronto;CA;43.70;-79.42".
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace worldial {

// A settings file keeps 49 characters of a value: a name this long still fits with the rest.
inline constexpr size_t kLongestPlaceName = 30;

struct StoredPlace {
  std::wstring name;            // 1..64 characters, none of them a control character
  std::wstring country;         // two or three capital letters
  int latitudeHundredths = 0;   // -9000..9000
  int longitudeHundredths = 0;  // -18000..18000
  double Latitude() const { return latitudeHundredths / 100.0; }
  double Longitude() const { return longitudeHundredths / 100.0; }
  bool operator==(const StoredPlace&) const = default;
};

std::wstring StoredPlaceText(const StoredPlace& place);

// The place a stored text holds; nothing for a text that is not one StoredPlaceText writes.
std::optional<StoredPlace> ParseStoredPlace(const std::wstring& text);

// What a pane keeps of the table's place at that position: its name cut to kLongestPlaceName, the
// name that also titles the pane.
StoredPlace PlaceToStore(size_t index);

// Whether the text is the name some place of the table gives a pane's title ("Toronto", "São
// Paulo"), whatever the pane follows now: the program tells the titles it wrote by their text.
bool IsAPlacesTitle(const std::wstring& text);

}  // namespace worldial
