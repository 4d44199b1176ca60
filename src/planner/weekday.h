// The days of the week, Monday first, as the planner's day boxes and the stored working days order
// them, and a set of them.
#pragma once

#include <array>
#include <compare>
#include <initializer_list>
#include <optional>

#include "common/local_date_time.h"

namespace worldial {

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// Every day, Monday to Sunday.
inline constexpr std::array<Weekday, 7> kWeek = {Weekday::Monday,   Weekday::Tuesday, Weekday::Wednesday,
                                                 Weekday::Thursday, Weekday::Friday,  Weekday::Saturday,
                                                 Weekday::Sunday};

// The day before.
constexpr Weekday DayBefore(Weekday day) { return kWeek[(static_cast<std::size_t>(day) + 6) % 7]; }
// The day a date falls on. DayOfWeek counts from Sunday = 0: the day before Monday.
inline Weekday WeekdayOf(const LocalDateTime& date) {
  return DayBefore(kWeek[static_cast<std::size_t>(DayOfWeek(date.year, date.month, date.day))]);
}

// The ISO weekday number, 1 = Monday .. 7 = Sunday, and the day of such a number (none for another).
constexpr int IsoNumber(Weekday day) { return static_cast<int>(day) + 1; }
constexpr std::optional<Weekday> WeekdayOfIsoNumber(int number) {
  if (number < 1 || number > 7) return std::nullopt;
  return kWeek[static_cast<std::size_t>(number - 1)];
}

class WeekdaySet {
 public:
  constexpr WeekdaySet() = default;
  constexpr WeekdaySet(std::initializer_list<Weekday> days) {
    for (const Weekday day : days) Set(day, true);
  }
  constexpr bool Contains(Weekday day) const { return days_[static_cast<std::size_t>(day)]; }
  constexpr void Set(Weekday day, bool in) { days_[static_cast<std::size_t>(day)] = in; }
  auto operator<=>(const WeekdaySet&) const = default;

 private:
  std::array<bool, 7> days_{};
};

}  // namespace worldial
