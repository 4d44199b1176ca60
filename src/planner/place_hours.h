// Each place its own working hours: a pane keeps its own once the user changes them for it, in the
// stored text of the working hours; every other pane, and one whose stored hours cannot be read,
// works the default hours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "planner/working_hours.h"

namespace worldial {

// A pane's own hours from their stored text; nothing for a pane without them (an empty or missing
// text) and for a text the program cannot read.
std::optional<WorkingHours> ReadOwnHours(const std::optional<std::wstring>& stored);

// The hours a pane works: its own, else the default.
WorkingHours HoursOfPane(const std::optional<std::wstring>& storedOwn, const WorkingHours& defaults);

}  // namespace worldial
