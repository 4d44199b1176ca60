/*
 * Checks what typed text finds in a fixed list of twelve zones and in the place table: places,
 * zones named by a country or an offset, or nothing. The tests go through Search, which runs
 * SearchZonesAndPlaces over a fresh copy of the list and turns the items into texts, zone keys and
 * a count of places. The country test uses that count to split the result, so it relies on places
 * coming before zones.
 */
#include "zones/zone_search.h"

#include <gtest/gtest.h>

#include <set>

#include "places/place_table.h"
#include "zones/zone_names.h"

namespace worldial {
namespace {

// A few of the system's zones, as Wine lists them (it has no British Columbia Standard Time).
std::vector<TimeZoneRule> Zones() {
  // Each rule gets the same zero bias and empty change dates, so an offset typed in a test can
  // only be matched through the names.
  const auto zone = [](const wchar_t* key, const wchar_t* name) { return TimeZoneRule{key, name, 0, 0, -60, {}, {}}; };
  return InListOrder({
      zone(L"Pacific Standard Time", L"(UTC-08:00) Pacific Time (US & Canada)"),
      zone(L"Mountain Standard Time", L"(UTC-07:00) Mountain Time (US & Canada)"),
      zone(L"Central Standard Time", L"(UTC-06:00) Central Time (US & Canada)"),
      zone(L"Eastern Standard Time", L"(UTC-05:00) Eastern Time (US & Canada)"),
      zone(L"Atlantic Standard Time", L"(UTC-04:00) Atlantic Time (Canada)"),
      zone(L"Newfoundland Standard Time", L"(UTC-03:30) Newfoundland"),
      zone(L"E. South America Standard Time", L"(UTC-03:00) Brasilia"),
      zone(L"SA Eastern Standard Time", L"(UTC-03:00) Cayenne, Fortaleza"),
      zone(L"India Standard Time", L"(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi"),
      zone(L"Sri Lanka Standard Time", L"(UTC+05:30) Sri Jayawardenepura"),
      zone(L"Nepal Standard Time", L"(UTC+05:45) Kathmandu"),
      zone(L"FLE Standard Time", L"(UTC+02:00) Helsinki, Kyiv, Riga, Sofia, Tallinn, Vilnius"),
  });
}

// The two lists run in step: texts[i] is shown for the item whose zone key is zoneKeys[i].
struct Found {
  std::vector<std::wstring> texts;
  std::vector<std::wstring> zoneKeys;
  size_t places = 0;
};

Found Search(const std::wstring& text) {
  const auto zones = Zones();
  Found found;
  for (const ZoneSearchItem& item : SearchZonesAndPlaces(zones, text)) {
    found.texts.push_back(item.text);
    // item.zone is an index into the list that was searched, so the key must be looked up in that
    // same list. The strings are copied, because the list is gone when Search returns.
    found.zoneKeys.push_back(zones[item.zone].keyName);
    if (item.place) ++found.places;
  }
  return found;
}

// Only the first item is checked, so less populous places of the same name may follow it. The
// cases cover lower case, a trailing space, a later word of the name, a missing tilde, a cut-off
// word and older names such as Calcutta.
TEST(ZoneSearch, FindsPlacesByNameMostPopulousFirstWithTheirZone) {
  const struct {
    const wchar_t* typed;
    const wchar_t* firstText;
    const wchar_t* firstZone;
  } cases[] = {
      {L"Toronto", L"Toronto, Ontario, Canada - (UTC-05:00) Eastern Time (US & Canada)", L"Eastern Standard Time"},
      {L"toronto ", L"Toronto, Ontario, Canada - (UTC-05:00) Eastern Time (US & Canada)", L"Eastern Standard Time"},
      {L"San Francisco", L"San Francisco, California, United States - (UTC-08:00) Pacific Time (US & Canada)",
       L"Pacific Standard Time"},
      {L"Francisco", L"San Francisco, California, United States - (UTC-08:00) Pacific Time (US & Canada)",
       L"Pacific Standard Time"},
      {L"S\u00e3o Paulo", L"Sao Paulo, S\u00e3o Paulo, Brazil - (UTC-03:00) Brasilia",
       L"E. South America Standard Time"},
      {L"sao pau", L"Sao Paulo, S\u00e3o Paulo, Brazil - (UTC-03:00) Brasilia", L"E. South America Standard Time"},
      {L"Kathmandu", L"Kathmandu, Bhaktapur, Nepal - (UTC+05:45) Kathmandu", L"Nepal Standard Time"},
      {L"Calcutta", L"Kolkata, West Bengal, India - (UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi",
       L"India Standard Time"},
      {L"Kiev", L"Kyiv, Ukraine - (UTC+02:00) Helsinki, Kyiv, Riga, Sofia, Tallinn, Vilnius", L"FLE Standard Time"},
      // British Columbia Standard Time is missing here: Vancouver follows the zone with its rules.
      {L"Vancouver", L"Vancouver, British Columbia, Canada - (UTC-08:00) Pacific Time (US & Canada)",
       L"Pacific Standard Time"},
  };
  for (const auto& c : cases) {
    const Found found = Search(c.typed);
    // front() needs a non-empty list, so a case that finds nothing ends the test here.
    ASSERT_FALSE(found.texts.empty()) << c.typed;
    EXPECT_EQ(found.texts.front(), c.firstText) << c.typed;
    EXPECT_EQ(found.zoneKeys.front(), c.firstZone) << c.typed;
  }
}

TEST(ZoneSearch, TellsPlacesOfOneNameApartByProvinceAndCountry) {
  const Found found = Search(L"Springfield");
  std::set<std::wstring> texts(found.texts.begin(), found.texts.end());
  // The set drops duplicates, so equal sizes mean that no two places show the same text.
  EXPECT_EQ(texts.size(), found.texts.size());
  for (const wchar_t* state : {L"Illinois", L"Missouri", L"Massachusetts", L"Ohio", L"Oregon"}) {
    EXPECT_TRUE(std::any_of(found.texts.begin(), found.texts.end(), [&](const std::wstring& text) {
      return text.starts_with(L"Springfield, " + std::wstring(state) + L", United States - ");
    })) << state;
  }
  // The most populous first.
  EXPECT_TRUE(found.texts.front().starts_with(L"Springfield, Massachusetts,")) << found.texts.front();
}

TEST(ZoneSearch, ACountryListsItsPlacesThenTheZonesThatNameIt) {
  const Found found = Search(L"Canada");
  ASSERT_GT(found.places, 50u);
  // The comma and the dash tie the match to the country of a place; a zone's "(US & Canada)" would
  // not pass.
  for (size_t i = 0; i < found.places; ++i) EXPECT_NE(found.texts[i].find(L", Canada - "), std::wstring::npos);
  const std::vector<std::wstring> zones(found.zoneKeys.begin() + static_cast<std::ptrdiff_t>(found.places),
                                        found.zoneKeys.end());
  // Newfoundland is absent because its display name does not contain the word Canada.
  EXPECT_EQ(zones,
            (std::vector<std::wstring>{L"Pacific Standard Time", L"Mountain Standard Time", L"Central Standard Time",
                                       L"Eastern Standard Time", L"Atlantic Standard Time"}));
}

TEST(ZoneSearch, OffsetsListTheZonesTheyName) {
  const struct {
    const wchar_t* typed;
    std::vector<std::wstring> zones;
  } cases[] = {
      {L"+5:45", {L"Nepal Standard Time"}},
      {L"+5:30", {L"India Standard Time", L"Sri Lanka Standard Time"}},
      {L"UTC-3", {L"E. South America Standard Time", L"SA Eastern Standard Time"}},
      {L"utc -03:30", {L"Newfoundland Standard Time"}},
      {L"+9", {}},
  };
  for (const auto& c : cases) {
    const Found found = Search(c.typed);
    EXPECT_EQ(found.places, 0u) << c.typed;
    EXPECT_EQ(found.zoneKeys, c.zones) << c.typed;
  }
  // No offset is read from hours as large as 15, from text without a sign or from a single minute
  // digit.
  EXPECT_FALSE(TypedOffsetMinutes(L"+15"));
  EXPECT_FALSE(TypedOffsetMinutes(L"5:30"));
  EXPECT_FALSE(TypedOffsetMinutes(L"+5:3"));
  // East of UTC counts as positive: 5 * 60 + 45 = 345.
  EXPECT_EQ(TypedOffsetMinutes(L"GMT+05:45"), 345);
}

TEST(ZoneSearch, AnEmptyBoxListsEveryZoneInOrderAndNonsenseFindsNothing) {
  const Found all = Search(L"");
  EXPECT_EQ(all.places, 0u);
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(all.texts.size(), Zones().size());
  for (size_t i = 0; i < all.texts.size(); ++i) EXPECT_EQ(all.texts[i], Zones()[i].displayName);
  EXPECT_TRUE(Search(L"Xqzzyvw").texts.empty());
  // Spaces and punctuation alone find nothing; they do not count as an empty box.
  EXPECT_TRUE(Search(L"  ,. ").texts.empty());
}

}  // namespace
}  // namespace worldial
