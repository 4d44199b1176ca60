#include "common/layout_fit.h"

#include <algorithm>

namespace worldial {
namespace {

// The offset that moves [low, high) into [areaLow, areaHigh); the low edge wins when it cannot fit.
int ShiftInto(int low, int high, int areaLow, int areaHigh) {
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

int FittedLabelRight(const PixelRect& label, int textWidth, std::span<const PixelRect> siblings, int clientRight) {
  int limit = clientRight;
  for (const PixelRect& sibling : siblings) {
    if (Holds(sibling, label)) {
      limit = std::min(limit, sibling.right);
    } else if (sibling.top < label.bottom && sibling.bottom > label.top && sibling.left > label.left) {
      limit = std::min(limit, sibling.left);
    }
  }
  return std::max(label.right, std::min(label.left + textWidth, limit));
}

}  // namespace worldial
