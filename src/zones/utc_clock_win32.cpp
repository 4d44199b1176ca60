#include "zones/utc_clock_win32.h"

#include <windows.h>

namespace worldial {

UtcInstant SystemUtcClock::NowUtc() const {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return {{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond}};
}

}  // namespace worldial
