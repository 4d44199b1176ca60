/*
 * Writes an offset as a sign and zero-padded hours and minutes.
 */
#include "zones/utc_offset_text.h"

namespace worldial {

std::wstring UtcOffsetText(int64_t minutesEast) {
  // Drops the sign before dividing: -210 splits into 3 and 30, giving "UTC-03:30".
  const int64_t size = minutesEast < 0 ? -minutesEast : minutesEast;
  const int64_t hours = size / 60, minutes = size % 60;
  return std::wstring(minutesEast < 0 ? L"UTC-" : L"UTC+") + (hours < 10 ? L"0" : L"") + std::to_wstring(hours) +
         (minutes < 10 ? L":0" : L":") + std::to_wstring(minutes);
}

}  // namespace worldial
