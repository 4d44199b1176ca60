// The Win32 window of one time pane: its controls mirror a DisplayControl and forward the user's
// edits and arrow clicks to it.
#pragma once

#include <windows.h>

#include "common/unique_handle_win32.h"
#include "pane/display_control.h"
#include "pane/pane_control_ids.h"

namespace worldial {

class PaneWindow : public PaneObserver {
 public:
  // Creates the pane as a hidden child of `parent` at (0,0), 2295x1335 twips at `dpi`, bound to
  // `model`, which must outlive this window.
  PaneWindow(HWND parent, DisplayControl& model, int dpi);
  ~PaneWindow() override;
  PaneWindow(const PaneWindow&) = delete;
  PaneWindow& operator=(const PaneWindow&) = delete;

  // The pane's own child window; Tab walks into its boxes.
  HWND Handle() const { return window_; }

  // Writes the model into the controls, touching only those that show something else.
  void PaneChanged() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  void CreateControls(int dpi);
  void OnEditCommand(int id, WORD code);
  LRESULT OnNotify(const NMHDR& header, LPARAM lParam);
  HWND Control(int id) const { return GetDlgItem(window_, id); }

  DisplayControl& model_;
  UniqueFont font_;
  HWND window_ = nullptr;
  // True while PaneChanged writes the controls: the change notices that causes are not the user's.
  bool writing_ = false;
};

}  // namespace worldial
