// Finding a time for a call: the earliest start on a quarter hour, from a moment on (or the latest
// before it), at which every place is inside its own working hours for the whole call, within two
// weeks; failing that, the best compromise, and who it leaves outside their hours.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/local_date_time.h"
#include "planner/place_clock.h"

namespace worldial {

inline constexpr int kSearchDays = 14;
// The lengths a call may have, in minutes; an hour until the user chooses another.
inline constexpr std::array<int, 4> kCallLengths = {30, 60, 90, 120};
inline constexpr int kDefaultCallLength = 60;

enum class SearchDirection { kNext, kPrevious };

struct FoundTime {
  UtcInstant start;
  // The places outside their hours for some part of the call, and those of them at night, in the
  // order of the places; none when it suits everyone.
  std::vector<std::size_t> outside;
  std::vector<std::size_t> atNight;
  // No start suits everyone, and every one leaves someone at night.
  bool nightForSomeoneAlways = false;
};

// kNext: the earliest start not before `from`; kPrevious: the latest start before it. Every start
// within kSearchDays is tried. When none suits everyone, the start with the fewest places outside
// and none at night, the one nearest `from` among equals; when every start leaves someone at
// night, the one with the fewest outside.
FoundTime FindTime(const std::vector<PlanPlace>& places, const UtcInstant& from, int lengthMinutes,
                   SearchDirection direction);

// What the planner says of a found time: nothing when it suits everyone, else that no time did and
// who is outside their hours ("Tokyo: 7:00 PM, after working hours").
std::wstring FoundTimeText(const FoundTime& found, const std::vector<PlanPlace>& places, SearchDirection direction,
                           const LocaleFormats& formats);

}  // namespace worldial
