// An offset from UTC as the program writes it: "UTC+09:00", "UTC-03:30", "UTC+00:00".
#pragma once

#include <cstdint>
#include <string>

namespace worldial {

std::wstring UtcOffsetText(int64_t minutesEast);

}  // namespace worldial
