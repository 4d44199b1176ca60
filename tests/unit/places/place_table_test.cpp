#include "places/place_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "places/place_text.h"

namespace worldial {
namespace {

std::optional<PlaceRecord> Named(std::string_view name, std::string_view country) {
  for (size_t i = 0; i < PlaceCount(); ++i) {
    const PlaceRecord place = Place(i);
    if (place.name == name && place.countryCode == country) return place;
  }
  return std::nullopt;
}

// What the generator changed, dropped and could not map in the pinned sources; a regeneration that
// moves one of these has changed the data the program finds, and says so here.
TEST(PlaceTable, HoldsWhatTheGeneratorMadeOfItsSources) {
  const PlaceTableReport report = GeneratorReport();
  EXPECT_EQ(report.sourcePlaces, 7329);
  EXPECT_EQ(report.zonesAddedFromBoundaries, 42);
  EXPECT_EQ(report.zonesChangedToBoundaries, 85);
  EXPECT_EQ(report.zonesChangedThatShowAnotherTime, 33);
  EXPECT_EQ(report.droppedWithoutZone, 6);
  EXPECT_EQ(report.droppedWithoutWindowsZone, 2);
  EXPECT_EQ(report.droppedDuplicates, 1);
  EXPECT_EQ(report.backZonesNotMapped, 0);
  EXPECT_EQ(PlaceCount(), 7329u - 6 - 2 - 1);
}

TEST(PlaceTable, EveryPlaceHasANameACountryCoordinatesAndAWindowsZone) {
  for (size_t i = 0; i < PlaceCount(); ++i) {
    const PlaceRecord place = Place(i);
    ASSERT_FALSE(place.name.empty()) << i;
    ASSERT_FALSE(place.countryName.empty()) << place.name;
    ASSERT_TRUE(place.countryCode.size() == 2 || place.countryCode.size() == 3) << place.name;
    ASSERT_LE(std::abs(place.latitude), 90) << place.name;
    ASSERT_LE(std::abs(place.longitude), 180) << place.name;
    ASSERT_LT(place.windowsZone, WindowsZoneCount()) << place.name;
  }
}

// The places the sources got wrong or left without a zone, and those named by an older zone id.
TEST(PlaceTable, MapsEachPlaceToTheWindowsZoneOfItsClocks) {
  const struct {
    std::string_view name, country, zone;
  } cases[] = {
      {"Toronto", "CA", "Eastern Standard Time"},
      {"Mumbai", "IN", "India Standard Time"},              // CLDR: Asia/Calcutta
      {"Kyiv", "UA", "FLE Standard Time"},                  // CLDR: Europe/Kiev
      {"Ho Chi Minh City", "VN", "SE Asia Standard Time"},  // CLDR: Asia/Saigon
      {"Kathmandu", "NP", "Nepal Standard Time"},           // CLDR: Asia/Katmandu
      {"Lhasa", "CN", "China Standard Time"},               // the source: Asia/Urumqi
      {"Maoming", "CN", "China Standard Time"},
      {"Punta Arenas", "CL", "Magallanes Standard Time"},     // the source: America/Santiago
      {"Perm", "RU", "Ekaterinburg Standard Time"},           // the source: no zone
      {"Asmara", "ER", "E. Africa Standard Time"},            // a back-zone zone of its own
      {"Vancouver", "CA", "British Columbia Standard Time"},  // the newest CLDR
  };
  for (const auto& c : cases) {
    const auto place = Named(c.name, c.country);
    ASSERT_TRUE(place) << c.name;
    EXPECT_EQ(WindowsZoneName(place->windowsZone), c.zone) << c.name;
  }
}

TEST(PlaceTable, AZoneAMachineMayLackHasOnesWithTheSameRulesNow) {
  const auto index = [](std::string_view name) {
    for (size_t zone = 0; zone < WindowsZoneCount(); ++zone) {
      if (WindowsZoneName(zone) == name) return zone;
    }
    ADD_FAILURE() << name;
    return size_t{0};
  };
  const auto names = [](const std::vector<size_t>& zones) {
    std::set<std::string_view> all;
    for (const size_t zone : zones) all.insert(WindowsZoneName(zone));
    return all;
  };
  const auto british = ZonesWithSameRules(index("British Columbia Standard Time"));
  EXPECT_EQ(british.front(), index("British Columbia Standard Time"));
  EXPECT_TRUE(names(british).contains("Pacific Standard Time"));
  EXPECT_FALSE(names(british).contains("Mountain Standard Time"));
  // Arizona keeps no daylight saving time, unlike the rest of the Mountain zone.
  EXPECT_FALSE(names(ZonesWithSameRules(index("US Mountain Standard Time"))).contains("Mountain Standard Time"));
}

TEST(PlaceText, FoldsMarksAndCaseAndDecodesUtf8) {
  EXPECT_EQ(FoldedForSearch(std::string_view("São Paulo")), "sao paulo");
  EXPECT_EQ(FoldedForSearch(std::string_view("Tromsø")), "tromso");
  EXPECT_EQ(FoldedForSearch(std::wstring_view(L"MONTRÉAL")), "montreal");
  EXPECT_EQ(WideFromUtf8("São Paulo"), L"S\u00e3o Paulo");
  // Broken UTF-8 reads as replacement characters, never past the text's end.
  EXPECT_EQ(WideFromUtf8("a\xC3"), L"a\uFFFD");
  EXPECT_EQ(WideFromUtf8("\xFF"
                         "b"),
            L"\uFFFD"
            "b");
  EXPECT_TRUE(StartsAWord("san francisco", "fran"));
  EXPECT_FALSE(StartsAWord("san francisco", "anc"));
}

}  // namespace
}  // namespace worldial
