/*
 * Converts between a place of the table, its StoredPlace and the stored text. Coordinates are
 * whole hundredths in both the struct and the text, so writing and reading them back loses
 * nothing. Parsing gives a place only when all four fields pass their checks. PlaceToStore and
 * IsAPlacesTitle both shorten names through NameToStore, so a title is compared in the form in
 * which it was stored.
 */
#include "places/stored_place.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "places/place_table.h"
#include "places/place_text.h"

namespace worldial {
namespace {

std::wstring Hundredths(int value) {
  // The sign is written apart because the whole part loses it between -99 and -1: -42 becomes
  // "-0.42". The padding makes 4305 "43.05".
  const int whole = std::abs(value) / 100;
  const int part = std::abs(value) % 100;
  return std::wstring(value < 0 ? L"-" : L"") + std::to_wstring(whole) + L"." + (part < 10 ? L"0" : L"") +
         std::to_wstring(part);
}

// "-79.42": a sign, one to three digits, a point and two digits, within the bound.
std::optional<int> ParseHundredths(std::wstring_view text, int bound) {
  const bool negative = text.starts_with(L'-');
  if (negative) text.remove_prefix(1);
  const auto point = text.find(L'.');
  // At most three digits before the point and exactly two after it also keep the value far from
  // overflowing. "-79.42" leaves "79.42" here, with the point at 2 and a size of 5, and ends as
  // -7942.
  if (point == std::wstring_view::npos || point == 0 || point > 3 || text.size() != point + 3) return std::nullopt;
  int value = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == point) continue;
    if (text[i] < L'0' || text[i] > L'9') return std::nullopt;
    value = value * 10 + (text[i] - L'0');
  }
  if (value > bound) return std::nullopt;
  return negative ? -value : value;
}

// A cut may end the name on a space, which a stored name may not.
std::wstring NameToStore(std::string_view tableName) {
  std::wstring name = WideFromUtf8(tableName).substr(0, kLongestPlaceName);
  // For a name that is empty or all spaces the search gives npos, and npos + 1 is 0, so the whole
  // name is erased.
  name.erase(name.find_last_not_of(L' ') + 1);
  return name;
}

}  // namespace

std::wstring StoredPlaceText(const StoredPlace& place) {
  return place.name + L";" + place.country + L";" + Hundredths(place.latitudeHundredths) + L";" +
         Hundredths(place.longitudeHundredths);
}

std::optional<StoredPlace> ParseStoredPlace(const std::wstring& text) {
  // The name may hold a ';' itself: the other three fields are the last three.
  const auto third = text.rfind(L';');
  // A separator at 0 must be refused before the next search: 0 - 1 would wrap round and search the
  // whole text again.
  if (third == std::wstring::npos || third == 0) return std::nullopt;
  const auto second = text.rfind(L';', third - 1);
  if (second == std::wstring::npos || second == 0) return std::nullopt;
  const auto first = text.rfind(L';', second - 1);
  if (first == std::wstring::npos) return std::nullopt;
  StoredPlace place;
  // "A;B;CA;1.00;2.00" gives the name "A;B". A separator at 0 leaves the name empty, which is
  // refused below.
  place.name = text.substr(0, first);
  place.country = text.substr(first + 1, second - first - 1);
  const auto latitude = ParseHundredths(std::wstring_view(text).substr(second + 1, third - second - 1), 9000);
  const auto longitude = ParseHundredths(std::wstring_view(text).substr(third + 1), 18000);
  // The test for an empty name comes first because front() and back() need a character.
  const bool nameReadable = !place.name.empty() && place.name.size() <= kLongestPlaceName &&
                            place.name.front() != L' ' && place.name.back() != L' ' &&
                            std::none_of(place.name.begin(), place.name.end(), [](wchar_t c) { return c < 0x20; });
  const bool countryReadable =
      (place.country.size() == 2 || place.country.size() == 3) &&
      std::all_of(place.country.begin(), place.country.end(), [](wchar_t c) { return c >= L'A' && c <= L'Z'; });
  if (!nameReadable || !countryReadable || !latitude || !longitude) return std::nullopt;
  place.latitudeHundredths = *latitude;
  place.longitudeHundredths = *longitude;
  return place;
}

StoredPlace PlaceToStore(size_t index) {
  const PlaceRecord place = Place(index);
  return StoredPlace{NameToStore(place.name), WideFromUtf8(place.countryCode),
                     static_cast<int>(std::lround(place.latitude * 100)),
                     static_cast<int>(std::lround(place.longitude * 100))};
}

bool IsAPlacesTitle(const std::wstring& text) {
  if (text.empty() || text.size() > kLongestPlaceName) return false;
  // Walks the table until a name matches, converting each on the way; the comparison is exact, so
  // case and accents count.
  for (size_t i = 0; i < PlaceCount(); ++i) {
    if (NameToStore(Place(i).name) == text) return true;
  }
  return false;
}

}  // namespace worldial
