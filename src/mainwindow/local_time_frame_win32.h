// The "Local System Time" frame under the pane grid (LSTFrame) and the clock label in it (Label7).
#pragma once

#include <windows.h>

#include <string>

#include "wingui/control_table_win32.h"

namespace worldial {

class LocalTimeFrame {
 public:
  // Creates both controls in `parent` through `layout`, with the frame at the left.
  void Create(HWND parent, TwipsLayout& layout);
  // Writes the label only when its text changes: a new second is the only change worth a repaint.
  void SetText(const std::wstring& text);
  // Moves the frame, and the label with it, to `leftTwips`; kept for a move at another DPI.
  void SetLeft(double leftTwips, int dpi);
  double Left() const { return leftTwips_; }

 private:
  // Looked up once: the clock writes the label a hundred times a second.
  HWND frame_ = nullptr;
  HWND label_ = nullptr;
  double leftTwips_ = 0;
};

}  // namespace worldial
