// The stored place, read from whatever the registry or a settings file holds: never crashes, reads
// only the form the program writes, what it reads writes back to the same text, and any place the
// program could write reads back unchanged. The search, fed the same texts as typed, never fails.
#include <string>

#include "fuzz_input.h"
#include "places/stored_place.h"
#include "zones/zone_search.h"

namespace worldial::fuzz {
void FuzzOne(FuzzedDataProvider& data) {
  const std::wstring text = ConsumeFormText(data, L"0123456789.;-CAZ", 40);
  if (const auto place = ParseStoredPlace(text)) {
    Check(StoredPlaceText(*place) == text, "a read place did not write back the same");
    Check(place->latitudeHundredths >= -9000 && place->latitudeHundredths <= 9000, "a latitude beyond a pole");
    Check(place->longitudeHundredths >= -18000 && place->longitudeHundredths <= 18000, "a longitude out of range");
  }
  StoredPlace any{ConsumeText(data, 8) + L"x", data.ConsumeBool() ? L"CA" : L"KOS",
                  data.ConsumeIntegralInRange<int>(-9000, 9000), data.ConsumeIntegralInRange<int>(-18000, 18000)};
  for (wchar_t& c : any.name) {
    if (c < 0x20) c = L'?';
  }
  if (any.name.front() == L' ') any.name.front() = L'y';
  Check(ParseStoredPlace(StoredPlaceText(any)) == any, "a written place did not read back");
  const std::vector<TimeZoneRule> zones = {
      {L"Eastern Standard Time", L"(UTC-05:00) Eastern Time", 300, 0, -60, {}, {}}};
  for (const ZoneSearchItem& item : SearchZonesAndPlaces(zones, text)) Check(item.zone == 0, "an item off the list");
}

}  // namespace worldial::fuzz
