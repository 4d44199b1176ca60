// Lengths in twips (1440 to the inch) and their conversion to pixels at a given DPI.
#pragma once

namespace worldial {

inline constexpr int kTwipsPerInch = 1440;

// Rounds to the nearest pixel; 15 twips make one pixel at 96 DPI.
constexpr int TwipsToPixels(double twips, int dpi) {
  const double pixels = twips * dpi / kTwipsPerInch;
  return static_cast<int>(pixels >= 0 ? pixels + 0.5 : pixels - 0.5);
}

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
};

}  // namespace worldial
