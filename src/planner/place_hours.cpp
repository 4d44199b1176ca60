/*
 * Settles which hours a pane works, falling back to the default when its stored text is missing,
 * empty or unreadable.
 */
#include "planner/place_hours.h"

namespace worldial {

std::optional<WorkingHours> ReadOwnHours(const std::optional<std::wstring>& stored) {
  if (!stored || stored->empty()) return std::nullopt;
  return ParseWorkingHours(*stored);
}

WorkingHours HoursOfPane(const std::optional<std::wstring>& storedOwn, const WorkingHours& defaults) {
  return ReadOwnHours(storedOwn).value_or(defaults);
}

}  // namespace worldial
