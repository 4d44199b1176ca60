/*
 * Reads the system time in UTC and returns it as a UtcInstant.
 */
#include "zones/utc_clock_win32.h"

#include <windows.h>

#include "wingui/local_clock_win32.h"

namespace worldial {

UtcInstant SystemUtcClock::NowUtc() const {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return {FromSystemTime(now)};
}

}  // namespace worldial
