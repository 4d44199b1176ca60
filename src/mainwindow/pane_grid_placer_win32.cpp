/*
 * Keeps the pane windows by index beside the last grid placed, so that a change of DPI can place
 * that grid again without the caller. A pane's window must be created before a grid names it:
 * Arrange looks up each place's window and throws for an index that has none.
 */
#include "mainwindow/pane_grid_placer_win32.h"

#include <algorithm>

#include "pane/pane_control_ids.h"

namespace worldial {

void PaneGridPlacer::Create(HWND parent, int index, DisplayControl& pane, int dpi, std::function<void(POINT)> onMenu) {
  auto window = std::make_unique<PaneWindow>(parent, pane, dpi);
  SetWindowLongPtrW(window->Handle(), GWLP_ID, pane_ids::kFirstPane + index);
  window->SetMenuHandler(std::move(onMenu));
  windows_[index] = std::move(window);
}

PaneWindow* PaneGridPlacer::Window(int index) const {
  const auto found = windows_.find(index);
  return found == windows_.end() ? nullptr : found->second.get();
}

void PaneGridPlacer::Destroy(int index) {
  const auto found = windows_.find(index);
  if (found == windows_.end()) return;
  ShowWindow(found->second->Handle(), SW_HIDE);
  windows_.erase(found);
  // The place goes with its window: otherwise the next Rescale would look up the missing window
  // and throw.
  std::erase_if(grid_, [index](const PanePlace& place) { return place.index == index; });
}

void PaneGridPlacer::Place(const std::vector<PanePlace>& grid, int dpi) {
  grid_ = grid;
  Arrange(dpi);
}

void PaneGridPlacer::Arrange(int dpi) {
  // One call per pane places it, shows it and stacks it; the repaint that follows erases once for
  // all of them.
  HWND after = HWND_TOP;
  for (const PanePlace& place : grid_) {
    HWND pane = windows_.at(place.index)->Handle();
    SetWindowPos(pane, after, TwipsToPixels(place.left, dpi), TwipsToPixels(place.top, dpi), 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_DEFERERASE | SWP_SHOWWINDOW);
    // The next pane goes right beneath this one, so the grid's first pane stays on top.
    after = pane;
  }
}

void PaneGridPlacer::Rescale(int dpi) {
  for (auto& [index, window] : windows_) window->Rescale(dpi);
  Arrange(dpi);
}

}  // namespace worldial
