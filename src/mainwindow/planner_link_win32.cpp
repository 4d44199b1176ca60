/*
 * Joins the planning, its window and the clipboard: a copy asked for in either window takes the
 * planning's text at that moment.
 */
#include "mainwindow/planner_link_win32.h"

#include "common/app_identity.h"

namespace worldial {
namespace {

constexpr wchar_t kTimesNotCopied[] =
    L"The times could not be copied: another program is using the clipboard. Try again in a moment.";

}  // namespace

// The window holds on to the planning, so planning_ is declared first and destroyed later. The
// prompts, captured by reference, must outlive this object.
PlannerLink::PlannerLink(Form1& form, const Form1Services& services, const PlanningServices& planning,
                         const WindowBase& owner)
    : form_(form),
      owner_(owner),
      planning_({form, planning.rules, planning.clock, services.store, services.formats}, *this),
      window_(
          planning_, planning_, [this] { CopyAllTimes(); }, [this] { return planning_.CopiedText(); }),
      clipboard_(
          [&prompts = services.prompts] { prompts.ShowMessage(kTimesNotCopied, kAppTitle, PromptIcon::Warning); }) {}

void PlannerLink::CopyAllTimes() { clipboard_.Put(owner_.Handle(), planning_.CopiedText()); }

}  // namespace worldial
