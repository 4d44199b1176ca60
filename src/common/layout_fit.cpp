/*
 * Computes pixel placements from rectangles alone, without touching a window. MoveInside shifts
 * each axis independently by the offset ShiftInto gives. FittedLabel first narrows the room to the
 * left and right of a label by looking at its siblings, then widens the label within it.
 */
#include "common/layout_fit.h"

#include <algorithm>

namespace worldial {
namespace {

// The offset that moves [low, high) into [areaLow, areaHigh); the low edge wins when it cannot fit.
int ShiftInto(int low, int high, int areaLow, int areaHigh) {
  // A window 2000 wide in an area 0..1920 gets its left edge at 0 and overhangs on the right.
  if (high - low >= areaHigh - areaLow) return areaLow - low;
  if (low < areaLow) return areaLow - low;
  if (high > areaHigh) return areaHigh - high;
  return 0;
}

bool Holds(const PixelRect& outer, const PixelRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

PixelRect MoveInside(const PixelRect& window, const PixelRect& area) {
  const int dx = ShiftInto(window.left, window.right, area.left, area.right);
  const int dy = ShiftInto(window.top, window.bottom, area.top, area.bottom);
  return {window.left + dx, window.top + dy, window.right + dx, window.bottom + dy};
}

PixelRect FittedLabel(const PixelRect& label, int textWidth, std::span<const PixelRect> siblings, int clientRight) {
  int rightLimit = clientRight;
  int leftLimit = 0;
  // The label itself must not be among the siblings: it would count as its own frame and stop all
  // growth.
  for (const PixelRect& sibling : siblings) {
    if (Holds(sibling, label)) {
      rightLimit = std::min(rightLimit, sibling.right);
      leftLimit = std::max(leftLimit, sibling.left);
    } else if (sibling.top < label.bottom && sibling.bottom > label.top) {
      // A sibling that starts exactly at the label's left edge without holding it sets no limit on
      // either side.
      if (sibling.left > label.left) rightLimit = std::min(rightLimit, sibling.left);
      if (sibling.left < label.left) leftLimit = std::max(leftLimit, sibling.right);
    }
  }
  PixelRect fitted = label;
  // The outer max keeps the old right edge even when a limit already lies left of it.
  fitted.right = std::max(label.right, std::min(label.left + textWidth, rightLimit));
  // Measured from the new right edge, so only the missing width is taken on the left. Label
  // 40..90, text 80, right limit 100: right becomes 100, left becomes 20.
  fitted.left = std::min(label.left, std::max(fitted.right - textWidth, leftLimit));
  return fitted;
}

}  // namespace worldial
