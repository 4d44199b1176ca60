/*
 * Serves the generated constant arrays as records, views and lists. Text lies in pools of
 * NUL-ended strings that are split into views and picked by position; a place's index leads to its
 * province, and the province's to its country. The views point into the constant pools, so they
 * stay valid for the whole run. Indexes are not checked here: callers keep them below PlaceCount
 * or WindowsZoneCount.
 */
#include "places/place_table.h"

#include <algorithm>
#include <iterator>

namespace worldial {
namespace {

#include "places/place_data.inc"

// The starts of the NUL-ended strings of a pool, found once, on first use.
std::vector<std::string_view> Split(const unsigned char* pool, size_t size) {
  std::vector<std::string_view> strings;
  const char* text = reinterpret_cast<const char*>(pool);
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    // An empty string still gets its entry, so positions in the list match the generator's: "A",
    // NUL, NUL, "B", NUL gives "A", "" and "B".
    if (text[i] != '\0') continue;
    strings.emplace_back(text + start, i - start);
    start = i + 1;
  }
  return strings;
}

template <size_t N>
const std::vector<std::string_view>& Strings(const unsigned char (&pool)[N]) {
  static const std::vector<std::string_view> strings = Split(pool, N);
  return strings;
}

}  // namespace

size_t PlaceCount() { return kPlaceCount; }

PlaceRecord Place(size_t index) {
  const size_t province = kPlaceProvince[index];
  // The country is reached only through the province, so even a place whose province name is empty
  // needs a province entry.
  const size_t country = kProvinceCountry[province];
  return {.name = Strings(kPlaceNames)[index],
          .province = Strings(kProvinceNames)[province],
          .countryCode = Strings(kCountryCodes)[country],
          .countryName = Strings(kCountryNames)[country],
          .latitude = kPlaceLatitude[index] / 100.0,
          .longitude = kPlaceLongitude[index] / 100.0,
          .windowsZone = kPlaceWindowsZone[index]};
}

const std::vector<PlaceAlias>& PlaceAliases() {
  static const std::vector<PlaceAlias> aliases = [] {
    std::vector<PlaceAlias> all;
    const auto& names = Strings(kAliasNames);
    for (size_t i = 0; i < names.size(); ++i) all.push_back({names[i], kAliasPlace[i]});
    return all;
  }();
  return aliases;
}

size_t WindowsZoneCount() { return kWindowsZoneCount; }

std::string_view WindowsZoneName(size_t zone) { return Strings(kWindowsZoneNames)[zone]; }

std::vector<size_t> ZonesWithSameRules(size_t zone) {
  std::vector<size_t> zones{zone};
  for (size_t other = 0; other < kWindowsZoneCount; ++other) {
    if (other != zone && kWindowsZoneSameRules[other] == kWindowsZoneSameRules[zone]) zones.push_back(other);
  }
  return zones;
}

char FoldedLetter(char32_t letter) {
  // The binary search needs kFoldFrom in ascending order, with kFoldTo parallel to it. It stops at
  // the first entry not below the letter, hence the test for equality.
  const auto found = std::lower_bound(std::begin(kFoldFrom), std::end(kFoldFrom), letter);
  if (found == std::end(kFoldFrom) || *found != letter) return 0;
  return kFoldTo[found - std::begin(kFoldFrom)];
}

PlaceTableReport GeneratorReport() {
  // Filled by position: the order must follow the fields of PlaceTableReport, all of them int, so
  // a swap would still compile.
  return {kSourcePlaces,       kZonesAddedFromBoundaries,  kZonesChangedToBoundaries, kZonesChangedThatShowAnotherTime,
          kDroppedWithoutZone, kDroppedWithoutWindowsZone, kDroppedDuplicates,        kBackZonesNotMapped};
}

}  // namespace worldial
