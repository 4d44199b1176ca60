// What the program says about a zone's next change of its clocks: the full notice for the time
// label's tool tip and the pane's accessible name, the short mark the pane shows in the week before
// the change, and when that week begins.
#pragma once

#include <string>

#include "common/local_date_time.h"
#include "zones/zone_changes.h"

namespace worldial {

// "Clocks go back 1 hour on Sunday, 25 October 2026 at 03:00 (UTC+02:00 to UTC+01:00)": the date in
// the locale's long date format and the time, without seconds, that the clocks show as they change.
std::wstring ChangeNoticeText(const ZoneChange& change, const LocaleFormats& formats);

// The pane's mark: "Clocks go back Sun" / "Clocks go forward Sun", the day of the change abbreviated.
std::wstring ChangeMarkText(const ZoneChange& change, const LocaleFormats& formats);

// Whether `now` lies in the seven days before the change (the change itself excluded).
bool IsChangeNear(const ZoneChange& change, const UtcInstant& now);

// The first instant of those seven days.
UtcInstant NoticeWeekBegins(const ZoneChange& change);

}  // namespace worldial
