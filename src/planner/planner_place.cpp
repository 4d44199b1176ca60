#include "planner/planner_place.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace worldial {
namespace {

// `value` kept within low..high; where the range is empty, at its low end (a window too large for
// the work area keeps its title bar and left edge in it).
int Within(int value, int low, int high) { return std::max(low, std::min(value, high)); }

bool Holds(const PixelRect& outer, const PixelRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

int64_t OverlapArea(const PixelRect& a, const PixelRect& b) {
  const int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

PixelRect PlannerPlace(const PixelRect& workArea, const PixelRect& mainWindow, std::span<const PixelRect> shown,
                       int width, int height) {
  const auto at = [&](int left, int top) { return PixelRect{left, top, left + width, top + height}; };
  const int top = Within(mainWindow.top, workArea.top, workArea.bottom - height);
  const int left = Within(mainWindow.left, workArea.left, workArea.right - width);
  const PixelRect besides[] = {at(mainWindow.right, top), at(mainWindow.left - width, top), at(left, mainWindow.bottom),
                               at(left, mainWindow.top - height)};
  for (const PixelRect& beside : besides) {
    if (Holds(workArea, beside) && OverlapArea(beside, mainWindow) == 0) return beside;
  }

  // Every place where an edge of the planner meets an edge of the work area, the main window or
  // something shown: the best place lies at one of them.
  std::vector<int> lefts{workArea.left, workArea.right - width, mainWindow.left, mainWindow.right - width};
  std::vector<int> tops{workArea.top, workArea.bottom - height, mainWindow.top, mainWindow.bottom - height};
  for (const PixelRect& item : shown) {
    lefts.insert(lefts.end(), {item.left, item.right, item.left - width, item.right - width});
    tops.insert(tops.end(), {item.top, item.bottom, item.top - height, item.bottom - height});
  }
  const PixelRect right = MoveInside(besides[0], workArea);
  const auto cost = [&](const PixelRect& place) {
    int covered = 0;
    int64_t hidden = 0;
    for (const PixelRect& item : shown) {
      const int64_t area = OverlapArea(place, item);
      covered += area > 0 ? 1 : 0;
      hidden += area;
    }
    const int distance = std::abs(place.left - right.left) + std::abs(place.top - right.top);
    return std::tuple{covered, hidden, OverlapArea(place, mainWindow), distance};
  };
  PixelRect best = right;
  auto bestCost = cost(best);
  for (const int x : lefts) {
    for (const int y : tops) {
      const PixelRect place = MoveInside(at(x, y), workArea);
      if (const auto placeCost = cost(place); placeCost < bestCost) {
        best = place;
        bestCost = placeCost;
      }
    }
  }
  return best;
}

}  // namespace worldial
