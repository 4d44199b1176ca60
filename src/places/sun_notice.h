// What a pane with a place says of its sun: the day's sunrise and sunset in the place's time.
#pragma once

#include <cstdint>
#include <string>

#include "common/local_date_time.h"

namespace worldial {

// "Sunrise 7:12 AM, sunset 4:31 PM" for the place's date of `placeTime`, with the times in the
// place's clock (UTC moved by `utcOffsetMinutes`); "The sun does not rise today" or "The sun does not
// set today" near the poles.
std::wstring SunNoticeText(double latitude, double longitude, const LocalDateTime& placeTime, int64_t utcOffsetMinutes,
                           const LocaleFormats& formats);

}  // namespace worldial
