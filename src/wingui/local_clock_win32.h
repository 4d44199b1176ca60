// The real local clock and the user's locale formats.
#pragma once

#include <windows.h>

#include "common/local_date_time.h"

namespace worldial {

// The system's date-and-time record and ours, to the second.
SYSTEMTIME ToSystemTime(const LocalDateTime& time);
LocalDateTime FromSystemTime(const SYSTEMTIME& time);

class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
};

class UserLocaleFormats : public LocaleFormats {
 public:
  std::wstring ShortDate(const LocalDateTime& time) const override;
  std::wstring LongTime(const LocalDateTime& time) const override;
  std::wstring LongDate(const LocalDateTime& time) const override;
  std::wstring ShortTime(const LocalDateTime& time) const override;
  std::wstring DayAbbreviation(const LocalDateTime& time) const override;
};

}  // namespace worldial
