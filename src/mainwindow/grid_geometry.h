// Geometry of the pane grid: two rows, as many columns of 2400 twips as the panes need.
#pragma once

namespace worldial::grid {

inline constexpr double kColumnPitch = 2400;
inline constexpr double kRowPitch = 1500;
inline constexpr double kFrameWidth = 2295;  // LSTFrame
inline constexpr double kFrameTop = 2880;
inline constexpr double kClientHeight = 3780;
// The outer width is 2400 per column; the border takes 90 of it, leaving the client area.
inline constexpr double kBorderAllowance = 90;

inline int Columns(int paneCount) { return (paneCount + 1) / 2; }
inline double WindowWidth(int paneCount) { return kColumnPitch * Columns(paneCount); }
inline double ClientWidth(double windowWidth) { return windowWidth - kBorderAllowance; }
// Centred under the grid from three panes on, computed in single precision as the layout always was.
inline double FrameLeft(double windowWidth) {
  return static_cast<double>(static_cast<float>(windowWidth) / 2.0f - static_cast<float>(kFrameWidth) / 2.0f);
}

}  // namespace worldial::grid
