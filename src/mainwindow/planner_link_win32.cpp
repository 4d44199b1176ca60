#include "mainwindow/planner_link_win32.h"

#include "wingui/clipboard_win32.h"

namespace worldial {

PlannerLink::PlannerLink(Form1& form, const Form1Services& services, const PlanningServices& planning,
                         const WindowBase& owner)
    : form_(form),
      owner_(owner),
      planning_({form, planning.rules, planning.clock, services.store, services.formats}, *this),
      window_(planning_, [this] { CopyAllTimes(); }) {}

void PlannerLink::CopyAllTimes() {
  // Another program may hold the clipboard open for a moment: the user hears that nothing was copied.
  if (!PutTextOnClipboard(owner_.Handle(), planning_.CopiedText())) MessageBeep(MB_ICONWARNING);
}

}  // namespace worldial
