// Control identifiers of the pane windows in the main window, and of the controls inside a pane
// window (so that tests and tools can find each control).
#pragma once

namespace worldial::pane_ids {

// Pane i's window is the main window's child with this identifier plus i.
inline constexpr int kFirstPane = 100;

inline constexpr int kFrame = 10;
inline constexpr int kZoneTitle = 11;
inline constexpr int kHrText = 12;
inline constexpr int kMinText = 13;
inline constexpr int kTimeLabel = 14;
inline constexpr int kHrUpDown = 15;
inline constexpr int kMinUpDown = 16;
inline constexpr int kMinLabel = 17;
inline constexpr int kHrLabel = 18;
// The lines of marks, made when the pane first shows a mark of their kind: a change of the clocks
// beneath the time, working hours above it.
inline constexpr int kMarks = 19;
inline constexpr int kWorkingMark = 20;

}  // namespace worldial::pane_ids
