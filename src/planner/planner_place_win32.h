// Moves the "Plan a Time" window to where it hides least of its owner, the main window.
#pragma once

#include <windows.h>

namespace worldial {

// The owner's panes and local time are its visible child windows. Nothing while the owner is hidden.
void PlaceBesideOwner(HWND planner);

}  // namespace worldial
