// The day strip in the planner: one owner-drawn control for every place's 24 hours, with the
// keyboard (Left and Right by an hour, Home and End to the day's ends) and a click planning an hour,
// and a name for screen readers that says what it shows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "planner/day_strip.h"
#include "wingui/window_base_win32.h"

namespace worldial {

class DayStripControl final : public WindowBase {
 public:
  // `plan` plans the instant a click or a key chose.
  explicit DayStripControl(std::function<void(const UtcInstant&)> plan);
  ~DayStripControl() override;

  // The control as a child of `parent` with the id, hidden until placed.
  bool Create(HWND parent, int id);
  // What the strip shows; it repaints only when that changed.
  void Show(const std::vector<std::wstring>& names, const DayStrip& strip, const UtcInstant& planned,
            const std::wstring& spoken);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc, const RECT& client) const;
  void KeyDown(WPARAM key);
  // The columns' left edges in the client area, and one past the last.
  std::vector<int> ColumnEdges(const RECT& client) const;

  std::function<void(const UtcInstant&)> plan_;
  std::vector<std::wstring> names_;
  DayStrip strip_;
  UtcInstant planned_;
  std::wstring spoken_;
  bool shown_ = false;
  HFONT font_ = nullptr;  // the planner's, which outlives the strip
};

}  // namespace worldial
