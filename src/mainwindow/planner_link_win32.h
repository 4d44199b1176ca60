// The main window's planner: the "Plan a Time" window and the planning it drives across the panes,
// the times it copies, and what the main window tells it.
#pragma once

#include <windows.h>

#include "mainwindow/form1.h"
#include "planner/frm_plan_a_time_win32.h"
#include "planner/pane_planning.h"
#include "wingui/clipboard_win32.h"
#include "wingui/window_base_win32.h"

namespace worldial {

// What planning needs besides the main window's services: the clock the panes read (the same as
// the services' clock) and the zones' rules by year.
struct PlanningServices {
  PlannedClock& clock;
  ZoneRuleBook& rules;
};

class PlannerLink final : private PlanningDisplay {
 public:
  // `owner` is the main window, which owns the planner and the clipboard's text.
  PlannerLink(Form1& form, const Form1Services& services, const PlanningServices& planning, const WindowBase& owner);
  PlannerLink(const PlannerLink&) = delete;
  PlannerLink& operator=(const PlannerLink&) = delete;

  void Open() { window_.Open(owner_.Handle()); }
  void Close() { window_.Close(); }
  // The "Plan a Time" window while it is open: the message loop gives it its dialog keys.
  HWND Handle() const { return window_.Handle(); }
  // A pane came or went.
  void PanesChanged() { window_.PanesChanged(); }
  // "Copy All Times": the times shown, the planned ones while a moment is planned; a message says
  // when another program kept the clipboard.
  void CopyAllTimes();

 private:
  // PlanningDisplay
  void ShowTimesAgain() override { form_.ShowTimesAgain(); }

  Form1& form_;
  const WindowBase& owner_;
  PanePlanning planning_;
  PlanATimeWindow window_;
  ClipboardWriter clipboard_;
};

}  // namespace worldial
