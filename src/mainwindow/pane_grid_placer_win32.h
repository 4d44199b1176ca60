// The pane windows of the main window's grid: creates and destroys them, and places the whole grid
// in one pass, stacked in focus order, so that the window repaints once for all of them.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "mainwindow/form1_view.h"
#include "pane/pane_window_win32.h"

namespace worldial {

class PaneGridPlacer {
 public:
  PaneGridPlacer() = default;
  PaneGridPlacer(const PaneGridPlacer&) = delete;
  PaneGridPlacer& operator=(const PaneGridPlacer&) = delete;

  // Creates pane `index`'s window, hidden, as a child of `parent` bound to `pane`, which must
  // outlive it; `onMenu` shows its menu at a point on the screen.
  void Create(HWND parent, int index, DisplayControl& pane, int dpi, std::function<void(POINT)> onMenu);
  // Hides, then destroys.
  void Destroy(int index);
  void DestroyAll() { windows_.clear(); }
  // Pane `index`'s window; nothing when there is none.
  PaneWindow* Window(int index) const;
  // Places and shows the panes of `grid`, stacked in its order: Tab walks the children in z-order.
  void Place(const std::vector<PanePlace>& grid, int dpi);
  // Lays every pane window out at `dpi` and places the grid again.
  void Rescale(int dpi);

 private:
  void Arrange(int dpi);

  std::map<int, std::unique_ptr<PaneWindow>> windows_;
  std::vector<PanePlace> grid_;
};

}  // namespace worldial
