/*
 * Checks how zone display names are cut down to their cities, put in list order and searched for a
 * text. Each test hands sample rules or names to one function and compares the whole result. The
 * display name drives all three functions, and the ordering test also shows the bias standing in
 * where a name has no offset.
 */
#include "zones/zone_names.h"

#include <gtest/gtest.h>

#include "support/zone_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

// The prefix goes only when its bracket is closed, so "(UTC+01:00" comes back whole, and a bracket
// further in, such as "(US)", stays. Spaces at both ends are trimmed.
TEST(CityPart, DropsTheUtcPrefixOfTheDisplayName) {
  EXPECT_EQ(CityPart(L"(UTC+09:00) Osaka, Sapporo, Tokyo"), L"Osaka, Sapporo, Tokyo");
  EXPECT_EQ(CityPart(L"(UTC-05:00) Eastern Time (US & Canada)"), L"Eastern Time (US & Canada)");
  EXPECT_EQ(CityPart(L"(UTC) Coordinated Universal Time"), L"Coordinated Universal Time");
  EXPECT_EQ(CityPart(L"  Custom Zone  "), L"Custom Zone");
  EXPECT_EQ(CityPart(L"Pacific (US) Time"), L"Pacific (US) Time");
  EXPECT_EQ(CityPart(L"(UTC+01:00"), L"(UTC+01:00");
  EXPECT_EQ(CityPart(L""), L"");
}

TEST(InListOrder, RunsWestToEastByTheOffsetTheNamesShowThenByName) {
  // The bias is in minutes with the opposite sign to the offset in the name, as Windows keeps it:
  // +04:30 is -270.
  const auto zone = [](const wchar_t* name, int bias) { return TimeZoneRule{name, name, bias, 0, -60, {}, {}}; };
  // In the registry's order, by key name: Afghanistan, Alaska, ...
  const std::vector<TimeZoneRule> zones = {
      zone(L"(UTC+04:30) Kabul", -270),
      zone(L"(UTC-09:00) Alaska", 540),
      zone(L"(UTC+00:00) Monrovia, Reykjavik", 0),
      zone(L"(UTC+00:00) Dublin, Edinburgh, Lisbon, London", 0),
      zone(L"(UTC-12:00) International Date Line West", 720),
      zone(L"(UTC) Coordinated Universal Time", 0),
      zone(L"(UTC+14:00) Kiritimati Island", -840),
      zone(L"(UTC+02:00) athènes", -120),  // a translated name that starts in lower case
      zone(L"(UTC+02:00) Beirut", -120),
      zone(L"(UTC-11:00) Coordinated Universal Time-11", 660),
      // The name's offset orders the list even where the rules have left it (as some systems keep them).
      zone(L"(UTC-07:00) Chihuahua, La Paz, Mazatlan", 360),
      zone(L"(UTC-06:00) Saskatchewan", 360),
      zone(L"Custom zone without an offset", -60),
  };
  // The custom zone is placed by its bias: -60 counts as +01:00, between the zero offsets and
  // +02:00. Chihuahua stands at its shown -07:00 although a bias of 360 means -06:00. A comparison
  // by character code would put Beirut before athènes, because capitals have the lower codes.
  std::vector<std::wstring> names;
  for (const TimeZoneRule& listed : InListOrder(zones)) names.push_back(listed.displayName);
  EXPECT_EQ(names, (std::vector<std::wstring>{
                       L"(UTC-12:00) International Date Line West",
                       L"(UTC-11:00) Coordinated Universal Time-11",
                       L"(UTC-09:00) Alaska",
                       L"(UTC-07:00) Chihuahua, La Paz, Mazatlan",
                       L"(UTC-06:00) Saskatchewan",
                       L"(UTC) Coordinated Universal Time",
                       L"(UTC+00:00) Dublin, Edinburgh, Lisbon, London",
                       L"(UTC+00:00) Monrovia, Reykjavik",
                       L"Custom zone without an offset",
                       L"(UTC+02:00) athènes",
                       L"(UTC+02:00) Beirut",
                       L"(UTC+04:30) Kabul",
                       L"(UTC+14:00) Kiritimati Island",
                   }));
}

TEST(FilterZones, KeepsTheZonesWhoseNameHoldsTheTextInAnyCase) {
  // The expected results are positions in this list: the shared rules are 0 to 5, the ones added
  // below 6 to 9. The added ones keep the bias of Utc() and change only the name, so a match on
  // "+01:00" comes from the text.
  std::vector<TimeZoneRule> zones = {UsEastern(), CentralEurope(), Sydney(), India(), Nepal(), Tokyo()};
  zones.push_back(Utc());
  zones.back().displayName = L"(UTC+01:00) Bruxelles, Copenhague, Madrid, Paris";
  zones.push_back(Utc());
  zones.back().displayName = L"(UTC+03:00) Москва, Санкт-Петербург";
  zones.push_back(Utc());
  zones.back().displayName = L"(UTC+02:00) Αθήνα, Βουκουρέστι";
  zones.push_back(Utc());
  zones.back().displayName = L"(UTC+01:00) Łódź, ZÜRICH";

  struct Case {
    std::wstring text;
    std::vector<size_t> kept;
  };
  // The text has to occur as one unbroken run, so two cities of the same name without the comma
  // between them find nothing.
  const Case cases[] = {
      {L"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {L"tokyo", {5}},
      {L"SYDNEY", {2}},
      {L"+05:", {3, 4}},
      {L"(UTC+01:00)", {1, 6, 9}},
      {L"us & can", {0}},
      {L"an", {0, 2, 4}},  // Canada, Canberra, Kathmandu
      {L"москва", {7}},
      {L"αθ", {8}},
      {L"ŁÓDŹ, zü", {9}},
      {L"Osaka Tokyo", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterZones(zones, c.text), c.kept) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
}  // namespace worldial
