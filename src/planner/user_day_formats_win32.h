// The names of days in the user's locale, for the weekly drift line.
#pragma once

#include "planner/weekly_drift.h"

namespace worldial {

class UserDayFormats : public DayFormats {
 public:
  std::wstring DayName(const LocalDateTime& day) const override;
  std::wstring MonthDay(const LocalDateTime& day) const override;
};

}  // namespace worldial
