// The "Time Zone" dialog: the system's zones by their display names, narrowed by a search box as the
// user types, which also finds places by name, for a pane to follow.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "places/stored_place.h"
#include "zones/time_zone_rule.h"

namespace worldial {

// The dialog's control identifiers; tests drive the dialog through them.
namespace time_zone_ids {
inline constexpr int kSearchLabel = 101;
inline constexpr int kSearch = 102;
inline constexpr int kList = 103;
inline constexpr int kOk = IDOK;          // the default button: Enter in the search box chooses
inline constexpr int kCancel = IDCANCEL;  // also Escape and the close box
}  // namespace time_zone_ids

struct TimeZoneChoice {
  TimeZoneRule zone;
  std::optional<StoredPlace> place;  // the place chosen, when the user chose one
};

// Shows the dialog modally over `owner` with `zones` in the order the system lists them and the zone
// of `currentKeyName` selected; with no such zone nothing is selected and OK waits for a choice.
// The chosen zone (with its place when a place was chosen), or nothing when the user cancelled.
std::optional<TimeZoneChoice> ShowTimeZoneDialog(HWND owner, const std::vector<TimeZoneRule>& zones,
                                                 const std::wstring& currentKeyName);

}  // namespace worldial
