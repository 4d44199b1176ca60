// What the display shows: a rectangle of the screen read back pixel by pixel, as the user sees it
// (not as a window would print itself on request).
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace worldial::e2e {

class ScreenPixels {
 public:
  // Reads `area` (screen coordinates) from the display.
  explicit ScreenPixels(const RECT& area);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The colour at (x, y), relative to the area's top left corner.
  COLORREF At(int x, int y) const;
  // How many pixels of the part `part` (relative to the area) differ from `colour`.
  int CountOtherThan(COLORREF colour, const RECT& part) const;
  // How many pixels of the part lie within `tolerance` of `colour` in each of red, green and blue.
  int CountNear(COLORREF colour, const RECT& part, int tolerance) const;
  // How many pixels of the part would read as text on `background`: their contrast with it is at
  // least what normal-sized text needs.
  int CountReadableOn(COLORREF background, const RECT& part) const;

 private:
  // How many pixels of the part the predicate holds for.
  template <typename Predicate>
  int CountWhere(const RECT& part, Predicate holds) const {
    int count = 0;
    for (long y = std::max(0L, part.top); y < std::min<long>(height_, part.bottom); ++y) {
      for (long x = std::max(0L, part.left); x < std::min<long>(width_, part.right); ++x) {
        if (holds(At(static_cast<int>(x), static_cast<int>(y)))) ++count;
      }
    }
    return count;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<DWORD> pixels_;  // top-down rows, 0x00RRGGBB
};

}  // namespace worldial::e2e
