/*
 * Gathers the screen rectangles of the planner, its owner and the owner's visible children, lets
 * PlannerPlace choose a spot in the work area of the owner's monitor, and moves the planner there.
 */
#include "planner/planner_place_win32.h"

#include <vector>

#include "planner/planner_place.h"
#include "wingui/dpi_win32.h"

namespace worldial {

void PlaceBesideOwner(HWND planner) {
  HWND owner = GetWindow(planner, GW_OWNER);
  if (!owner || !IsWindowVisible(owner)) return;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  std::vector<PixelRect> shown;
  for (HWND child = GetWindow(owner, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect{};
    if (IsWindowVisible(child) && GetWindowRect(child, &rect)) shown.push_back(ToPixelRect(rect));
  }
  RECT ownerRect{};
  RECT plannerRect{};
  GetWindowRect(owner, &ownerRect);
  GetWindowRect(planner, &plannerRect);
  const PixelRect place = PlannerPlace(ToPixelRect(monitor.rcWork), ToPixelRect(ownerRect), shown,
                                       plannerRect.right - plannerRect.left, plannerRect.bottom - plannerRect.top);
  // SWP_NOSIZE makes the two zeros ignored, so the size measured above stays; the other flags
  // leave the stacking order and the active window alone.
  SetWindowPos(planner, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace worldial
