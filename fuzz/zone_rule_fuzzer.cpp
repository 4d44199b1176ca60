// Feeds the zone rule evaluation, the zone's changes and the zone-name helpers with rules and names
// as arbitrary as the registry's time-zone table can hold them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "zones/zone_changes.h"
#include "zones/zone_names.h"

namespace {

// Reads little numbers off the input; zeros once it runs out.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
  int32_t Long() { return static_cast<int32_t>(static_cast<uint32_t>(Word()) | static_cast<uint32_t>(Word()) << 16); }
  int Within(int low, int high) { return low + Word() % (high - low + 1); }

 private:
  uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

worldial::TransitionDate AnyDate(Input& in) {
  // SYSTEMTIME fields are unsigned 16-bit numbers; the year 0 picks the recurring form half the time.
  return {in.Word() % 2 ? 0 : in.Word(), in.Word(), in.Word(), in.Word(), in.Word(), in.Word(), in.Word(), in.Word()};
}

worldial::TimeZoneRule AnyRule(Input& in) {
  worldial::TimeZoneRule rule;
  rule.bias = in.Long();
  rule.standardBias = in.Long();
  rule.daylightBias = in.Long();
  rule.standardDate = AnyDate(in);
  rule.daylightDate = AnyDate(in);
  return rule;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace worldial;
  Input in(data, size);
  const TimeZoneRule zone = AnyRule(in);
  const TimeZoneRule from = AnyRule(in);
  // Instants as the system's clock gives them: years 1601 to 30827.
  const int year = in.Within(1601, 30827);
  const int month = in.Within(1, 12);
  const UtcInstant at{
      {year, month, in.Within(1, DaysInMonth(year, month)), in.Within(0, 23), in.Within(0, 59), in.Within(0, 59)}};
  TransitionsOf(zone, in.Within(1601, 30827));
  const int64_t offset = UtcOffsetMinutes(zone, at);
  if (ZoneLocalTime(zone, at) != AddMinutes(at.time, offset)) std::abort();
  const PaneOffset between = OffsetBetween(zone, from, at);
  if (between.minute < 0 || between.minute > 59) std::abort();
  // The next change lies after the instant and changes the offset; a shown time reads back to an
  // instant whatever the rules.
  if (const auto next = NextChange(zone, at)) {
    if (next->at <= at || next->offsetBefore == next->offsetAfter) std::abort();
  }
  InstantAtWallClock(zone, ZoneLocalTime(zone, at));

  std::wstring name;
  while (name.size() < 64) {
    const wchar_t c = in.Word();
    if (c == 0) break;
    name.push_back(c);
  }
  CityPart(name);
  const std::vector<TimeZoneRule> zones = {zone, from};
  FilterZones(zones, name.substr(0, name.size() / 2));
  return 0;
}
