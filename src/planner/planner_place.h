// Where the "Plan a Time" window opens: where it hides as little as it can of the main window whose
// panes it is there to show.
#pragma once

#include <span>

#include "common/layout_fit.h"

namespace worldial {

// The planner's outer rectangle of `width` by `height` inside `workArea`: beside the main window,
// right of it or else left of it, its top at the main window's; else below or else above it, its left
// edge at the main window's; each moved along that edge into the work area. Where none of these lies
// wholly inside the work area, the place inside it that covers the fewest of `shown` (the main
// window's panes and its local time, in screen pixels), then the least of them and of the main
// window, then the nearest to the right of the main window.
PixelRect PlannerPlace(const PixelRect& workArea, const PixelRect& mainWindow, std::span<const PixelRect> shown,
                       int width, int height);

}  // namespace worldial
