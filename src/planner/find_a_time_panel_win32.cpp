/*
 * Connects the find-a-time controls of the planner dialog to two sets of rules: rules_ holds the
 * moment shown, and find_ searches for times and words the results. A command changes the moment
 * through rules_, then Follow passes that moment to find_, which answers through the ShowStrip,
 * ShowDrift and ShowFound overrides. The dialog must add the Controls() table before calling
 * Create, because the panel looks its controls up by id.
 */
#include "planner/find_a_time_panel_win32.h"

#include <commctrl.h>

#include <utility>

#include "planner/event_file_win32.h"
#include "wingui/control_table_win32.h"
#include "wingui/dpi_win32.h"
#include "wingui/window_text_win32.h"

namespace worldial {

using namespace plan_a_time_ids;

namespace {

constexpr DWORD kVisible = WS_VISIBLE;
constexpr DWORD kTabStop = WS_VISIBLE | WS_TABSTOP;
// A text that may run to more lines than it has room for: read-only, it scrolls.
constexpr DWORD kLongText = kTabStop | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;

// Positions are in twips of the dialog's client area. The strip is missing from the table because
// it is a window class of its own, placed from kStripRect.
const ControlSpec kControls[] = {
    {WC_STATICW, L"", kVisible | SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0, {240, 3480, 3600, 255}, kHoursOwner},
    {WC_BUTTONW,
     L"Default",
     kTabStop | BS_PUSHBUTTON,
     0,
     {3960, 3435, 1020, 330},
     kDefaultHours,
     L"Gives the place the default working hours again"},
    {WC_STATICW, L"&Length:", kVisible | SS_LEFT, 0, {120, 6825, 720, 255}, kLengthLabel},
    {WC_COMBOBOXW, L"", kTabStop | CBS_DROPDOWNLIST | WS_VSCROLL, 0, {840, 6780, 1320, 315}, kLength},
    {WC_BUTTONW,
     L"Find Ne&xt",
     kTabStop | BS_PUSHBUTTON,
     0,
     {2280, 6750, 1260, 375},
     kFindNext,
     L"Plans the next time inside everyone's working hours (Shift: the one before)"},
    {WC_BUTTONW, L"&Previous", kTabStop | BS_PUSHBUTTON, 0, {3600, 6750, 1260, 375}, kFindPrevious},
    {WC_EDITW, L"", kLongText, 0, {120, 7200, 4980, 720}, kFound},
    {WC_EDITW, L"", kLongText, 0, {120, 7995, 3480, 720}, kDrift},
    {WC_BUTTONW, L"Save as &Event...", kTabStop | BS_PUSHBUTTON, 0, {3720, 7995, 1380, 375}, kSaveEvent},
};
// Fits between the Default button, which ends at 3435 + 330 = 3765, and the find buttons, which
// start at 6750; the strip itself ends at 6660.
constexpr TwipsRect kStripRect{120, 3930, 4980, 2730};
// Matched to kCallLengths by position, since the list's index goes straight to LengthChosen. The
// assertion below checks the count but not the order.
constexpr const wchar_t* kLengthNames[] = {L"30 minutes", L"1 hour", L"90 minutes", L"2 hours"};
static_assert(std::size(kLengthNames) == kCallLengths.size());

}  // namespace

FindATimePanel::FindATimePanel(PlanATimeRules& rules, const FindATimeHost& places,
                               std::function<std::wstring()> copiedTimes)
    : rules_(rules),
      copiedTimes_(std::move(copiedTimes)),
      find_(*this, places, formats_, days_),
      strip_([this](const UtcInstant& at) {
        // The instant goes to the rules first and Follow reads it back, so the strip marks the
        // moment the rules hold.
        rules_.PlanInstant(at);
        Follow();
      }) {}

std::span<const ControlSpec> FindATimePanel::Controls() { return kControls; }

void FindATimePanel::Create(HWND dialog, HWND previous) {
  dialog_ = dialog;
  dpi_ = WindowDpi(dialog);
  // If the strip cannot be made the other controls still work: PlaceStrip returns early and the
  // loop below skips the null handle.
  if (strip_.Create(dialog, kDayStrip)) PlaceStrip();
  // Tab order: after the working-hours frame the strip, then the find controls in table order.
  HWND after = previous;
  // The tab order of a dialog is the stacking order of its children, so each control is put right
  // after the one before it, starting from `previous`.
  for (HWND control : {Item(kHoursOwner), Item(kDefaultHours), strip_.Handle(), Item(kLengthLabel), Item(kLength),
                       Item(kFindNext), Item(kFindPrevious), Item(kFound), Item(kDrift), Item(kSaveEvent)}) {
    if (!control) continue;
    SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = control;
  }
  HWND length = Item(kLength);
  for (const wchar_t* name : kLengthNames) SendMessageW(length, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  for (std::size_t i = 0; i < kCallLengths.size(); ++i) {
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the rules are not told; they start from
    // kDefaultCallLength themselves.
    if (kCallLengths[i] == kDefaultCallLength) SendMessageW(length, CB_SETCURSEL, i, 0);
  }
  SizeDroppedList(length, static_cast<int>(kCallLengths.size()));
  // Stays disabled until ShowHoursOwner reports a place with hours of its own.
  EnableWindow(Item(kDefaultHours), FALSE);
  Follow();
}

void FindATimePanel::LayOut(int dpi) {
  dpi_ = dpi;
  // The strip is not in the control table, so it is placed here for the new DPI and given the
  // label's font again.
  PlaceStrip();
  SizeDroppedList(Item(kLength), static_cast<int>(kCallLengths.size()));
}

void FindATimePanel::PlaceStrip() {
  if (!strip_.Handle()) return;
  PlaceInTwips(strip_.Handle(), kStripRect, dpi_);
  // The strip writes in the planner's own font, that of its labels.
  SendMessageW(strip_.Handle(), WM_SETFONT, SendMessageW(Item(kLengthLabel), WM_GETFONT, 0, 0), TRUE);
}

void FindATimePanel::OnCommand(WORD id, WORD notifyCode) {
  switch (id) {
    case kDefaultHours:
      rules_.DefaultHoursChosen();
      break;
    case kLength:
      // A combo box also sends notices for opening, closing and focus; only a new selection
      // changes the length.
      if (notifyCode == CBN_SELCHANGE) {
        // With nothing selected CB_GETCURSEL gives -1, which becomes a huge index that
        // LengthChosen ignores.
        find_.LengthChosen(static_cast<std::size_t>(SendMessageW(Item(kLength), CB_GETCURSEL, 0, 0)));
      }
      break;
    case kFindNext:
      // Shift+Find Next goes back, as Previous does.
      Find(GetKeyState(VK_SHIFT) < 0 ? SearchDirection::kPrevious : SearchDirection::kNext);
      break;
    case kFindPrevious:
      Find(SearchDirection::kPrevious);
      break;
    case kSaveEvent:
      SaveEvent();
      break;
    default:
      break;
  }
}

void FindATimePanel::Find(SearchDirection direction) {
  // find_ records the found time before the rules plan it. When Follow then reports that same
  // moment, MomentShown leaves the text about the find in place.
  rules_.PlanInstant(find_.Find(rules_.Shown(), direction));
  Follow();
}

void FindATimePanel::SaveEvent() {
  // The moment and its text are read before the dialog opens. The planner's timer goes on running
  // behind it, so a moment that follows the clock could move on before the user confirms.
  const UtcInstant moment = rules_.Shown();
  const std::wstring times = copiedTimes_();
  // Capturing by reference works because SaveEventAs calls the function before it returns.
  SaveEventAs(dialog_, [&](std::wstring uid, const UtcInstant& stamp) {
    return find_.EventAt(moment, std::move(uid), stamp, times);
  });
}

void FindATimePanel::Follow() { find_.MomentShown(rules_.Shown()); }

void FindATimePanel::ShowHoursOwner(const std::wstring& whose, bool own) {
  WriteIfDifferent(Item(kHoursOwner), whose);
  EnableWindow(Item(kDefaultHours), own);
}

void FindATimePanel::ShowStrip(const std::vector<std::wstring>& names, const DayStrip& strip, const UtcInstant& moment,
                               const std::wstring& spoken) {
  strip_.Show(names, strip, moment, spoken);
}

void FindATimePanel::ShowDrift(const std::wstring& text) { WriteIfDifferent(Item(kDrift), text); }

void FindATimePanel::ShowFound(const std::wstring& text) { WriteIfDifferent(Item(kFound), text); }

}  // namespace worldial
