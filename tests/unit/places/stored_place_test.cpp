#include "places/stored_place.h"

#include <gtest/gtest.h>

#include "places/place_table.h"

namespace worldial {
namespace {

TEST(StoredPlace, WritesAndReadsBack) {
  const StoredPlace places[] = {
      {L"Toronto", L"CA", 4370, -7942},
      {L"S\u00e3o Paulo", L"BR", -2355, -4663},
      {L"Semi;colon", L"KOS", 0, 5},  // a name with a ';' of its own, a code of three letters
      {L"Edge", L"AQ", -9000, 18000},
  };
  for (const StoredPlace& place : places) {
    EXPECT_EQ(ParseStoredPlace(StoredPlaceText(place)), place) << StoredPlaceText(place);
  }
  EXPECT_EQ(StoredPlaceText({L"Toronto", L"CA", 4370, -7942}), L"Toronto;CA;43.70;-79.42");
  EXPECT_EQ(StoredPlaceText({L"Quito", L"EC", -22, -7851}), L"Quito;EC;-0.22;-78.51");
}

TEST(StoredPlace, IgnoresWhatItCannotRead) {
  for (const wchar_t* text : {L"",
                              L";;;",
                              L"Toronto",
                              L"Toronto;CA;43.70",
                              L";CA;43.70;-79.42",
                              L"Toronto;ca;43.70;-79.42",
                              L"Toronto;CAN1;43.70;-79.42",
                              L"Toronto;C;43.70;-79.42",
                              L"Toronto;CA;43.7;-79.42",
                              L"Toronto;CA;90.01;0.00",
                              L"Toronto;CA;0.00;-180.01",
                              L"Toronto;CA;1e2;0.00",
                              L"Toronto;CA;+4.00;0.00",
                              L"Toronto;CA;.00;0.00",
                              L"Toronto;CA;1234.00;0.00",
                              L"Toronto;CA;43.70;-79.42;",
                              L" Toronto;CA;43.70;-79.42",
                              L"Tor\tonto;CA;43.70;-79.42",
                              L"Toronto;CA; 43.70;-79.42",
                              L"A name far longer than any place is ever called by anyone;CA;0.00;0.00x"}) {
    EXPECT_FALSE(ParseStoredPlace(text)) << text;
  }
  EXPECT_FALSE(ParseStoredPlace(std::wstring(kLongestPlaceName + 1, L'x') + L";CA;0.00;0.00"));
  // The longest name with the longest rest still fits a settings file's 49 characters.
  const std::wstring longest = std::wstring(kLongestPlaceName, L'x') + L";KOS;-89.99;-179.99";
  EXPECT_LE(longest.size(), 49u);
  EXPECT_TRUE(ParseStoredPlace(longest));
}

// The name a chosen place gives a pane is the one the program knows again as its own title, after
// the place key is gone; names the program never writes are the user's.
TEST(StoredPlace, APlacesNameIsStoredCutToFitAndKnownAgainAsItsTitle) {
  const auto stored = [](std::string_view name) {
    for (size_t i = 0; i < PlaceCount(); ++i) {
      if (Place(i).name == name) return PlaceToStore(i);
    }
    ADD_FAILURE() << name;
    return StoredPlace{};
  };
  EXPECT_EQ(stored("Toronto"), (StoredPlace{L"Toronto", L"CA", 4370, -7942}));
  const StoredPlace longest = stored("General Eugenio Alejandrino Garay");
  EXPECT_EQ(longest.name, L"General Eugenio Alejandrino Ga");
  EXPECT_TRUE(ParseStoredPlace(StoredPlaceText(longest)));

  const struct {
    std::wstring title;
    bool programs;
  } cases[] = {
      {L"Toronto", true},
      {L"Montr\u00e9al", true},
      {L"General Eugenio Alejandrino Ga", true},      // as it was cut to be stored
      {L"General Eugenio Alejandrino Garay", false},  // never written whole
      {L"Montreal", false},                           // found by it, but not the place's name
      {L"toronto", false},
      {L"Calcutta", false},  // another name finds Kolkata, which titles the pane
      {L"Toronto office", false},
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAPlacesTitle(c.title), c.programs) << testing::PrintToString(c.title);
}

}  // namespace
}  // namespace worldial
