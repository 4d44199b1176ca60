/*
 * Runs the modeless planner dialog, from building its controls to giving the panes back to the
 * clock when it closes. What the user does reaches PlanATimeRules as plain values, and the rules
 * answer through the PlanATimeView overrides, which write to the controls. A timer makes the
 * dialog follow the panes while it is open. PlanATimeWindow outlives each opening: it keeps the
 * host and the callbacks that the inner Window refers to, and makes a new Window whenever none is
 * open.
 */
#include "planner/frm_plan_a_time_win32.h"

#include <commctrl.h>

#include <utility>

#include "planner/find_a_time_panel_win32.h"
#include "planner/planner_place_win32.h"
#include "planner/time_pickers_win32.h"
#include "wingui/accessible_name_win32.h"
#include "wingui/dialog_base_win32.h"

namespace worldial {

using namespace plan_a_time_ids;
using namespace find_a_time_layout;

namespace {

constexpr DWORD kVisible = WS_VISIBLE;
constexpr DWORD kTabStop = WS_VISIBLE | WS_TABSTOP;
constexpr int kHourSteps = 4;         // Page Up and Page Down move the slider by an hour
constexpr int kSliderTickSteps = 24;  // a tick every six hours
// How often the open window looks at the panes: a title or an offset typed there, and at now the
// clock, show in the list and the marks within this time. Closed, the window costs nothing.
constexpr UINT_PTR kFollowTimer = 1;
constexpr UINT kFollowInterval = 250;

constexpr DWORD kDayBox = kTabStop | BS_AUTOCHECKBOX;
constexpr DWORD kTimePicker = kTabStop | DTS_TIMEFORMAT;

// In keyboard focus order; each label comes just before the control its access key leads to.
const ControlSpec kControls[] = {
    {WC_STATICW, L"&Date:", kVisible | SS_LEFT, 0, {120, 165, 855, 255}, kDateLabel},
    {DATETIMEPICK_CLASSW, L"", kTabStop | DTS_LONGDATEFORMAT, 0, {1020, 120, 4080, 315}, kDate},
    {WC_STATICW, L"&Time:", kVisible | SS_LEFT, 0, {120, 585, 855, 255}, kTimeLabel},
    {DATETIMEPICK_CLASSW, L"", kTimePicker, 0, {1020, 540, 1500, 315}, kTime},
    // Shown only for a time the clocks show twice.
    {WC_BUTTONW, L"", WS_TABSTOP | BS_PUSHBUTTON, 0, {2640, 525, 2460, 345}, kOtherShowing},
    {WC_STATICW, L"&In:", kVisible | SS_LEFT, 0, {120, 1005, 855, 255}, kPlaceLabel},
    {WC_COMBOBOXW, L"", kTabStop | CBS_DROPDOWNLIST | WS_VSCROLL, 0, {1020, 960, 4080, 315}, kPlace},
    {WC_STATICW, L"Mo&ve:", kVisible | SS_LEFT, 0, {120, 1425, 855, 255}, kSliderLabel},
    {TRACKBAR_CLASSW,
     L"",
     kTabStop | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS,
     0,
     {960, 1380, 4200, 420},
     kSlider,
     L"Moves the time by quarter hours, up to a day either way"},
    // Two lines, for what happens to a time the clocks skip or show twice.
    {WC_STATICW, L"", kVisible | SS_LEFT | SS_NOPREFIX, 0, {120, 1860, 4980, 390}, kNotice},
    // A span that ends where it starts lasts a whole day: the frame's caption says so.
    {WC_BUTTONW,
     L"Working hours (From = To: 24 hours)",
     kVisible | BS_GROUPBOX,
     0,
     {120, 2370, 4980, kFrameHeight},
     kWorkingHoursFrame},
    {WC_STATICW, L"&From:", kVisible | SS_LEFT, 0, {240, 2715, 600, 255}, kWorkFromLabel},
    {DATETIMEPICK_CLASSW, L"", kTimePicker, 0, {840, 2670, 1500, 315}, kWorkFrom},
    {WC_STATICW, L"T&o:", kVisible | SS_LEFT, 0, {2520, 2715, 450, 255}, kWorkToLabel},
    {DATETIMEPICK_CLASSW, L"", kTimePicker, 0, {3000, 2670, 1500, 315}, kWorkTo},
    {WC_BUTTONW, L"&Mon", kDayBox, 0, {240, 3075, 660, 255}, kMonday},
    {WC_BUTTONW, L"T&ue", kDayBox, 0, {930, 3075, 660, 255}, kMonday + 1},
    {WC_BUTTONW, L"&Wed", kDayBox, 0, {1620, 3075, 660, 255}, kMonday + 2},
    {WC_BUTTONW, L"T&hu", kDayBox, 0, {2310, 3075, 660, 255}, kMonday + 3},
    {WC_BUTTONW, L"F&ri", kDayBox, 0, {3000, 3075, 660, 255}, kMonday + 4},
    {WC_BUTTONW, L"S&at", kDayBox, 0, {3690, 3075, 660, 255}, kMonday + 5},
    {WC_BUTTONW, L"&Sun", kDayBox, 0, {4380, 3075, 660, 255}, kMonday + 6},
    {WC_BUTTONW, L"&Copy All Times", kTabStop | BS_PUSHBUTTON, 0, {120, kButtonsTop, 1575, 375}, kCopy},
    {WC_BUTTONW, L"&Now", kTabStop | BS_PUSHBUTTON, 0, {2760, kButtonsTop, 1095, 375}, kNow},
    {WC_BUTTONW, L"Close", kTabStop | BS_PUSHBUTTON, 0, {4005, kButtonsTop, 1095, 375}, kClose},
};

constexpr int kPlaceListRows = 13;  // the local time and twelve panes

}  // namespace

// The dialog is also the rules' view, inherited privately so that only its own members can hand it
// out as one.
class PlanATimeWindow::Window final : public DialogBase, private PlanATimeView {
 public:
  Window(PlanningHost& host, const FindATimeHost& places, std::function<void()>& copyAll,
         const std::function<std::wstring()>& copied)
      : DialogBase(L"frmPlanATime"), rules_(*this, host), copyAllTimes_(copyAll), findATime_(rules_, places, copied) {}

  // The same step as the timer's, for a caller that knows the panes changed and need not wait for
  // the next tick.
  void PanesChanged() {
    Guard(L"PanesChanged", [&] { FollowPanes(); });
  }

 private:
  DialogFrame Frame() const override {
    return {.caption = L"Plan a Time",
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            .clientWidthTwips = 5220,
            .clientHeightTwips = kClientHeight};
  }

  bool OnInit() override {
    PlaceBesideOwner(Handle());
    // Both tables come first, because the setup below finds the controls by id and the panel puts
    // its own in tab order after the Sunday box.
    AddControls(kControls);
    AddControls(FindATimePanel::Controls());
    for (const int picker : {kTime, kWorkFrom, kWorkTo}) UseShortTimeFormat(Item(picker));
    SetUpSlider();
    SizeDroppedList(Item(kPlace), kPlaceListRows);
    SetAccessibleName(Item(kDate), L"Date");
    SetAccessibleName(Item(kTime), L"Time");
    SetAccessibleName(Item(kSlider), L"Move the time by quarter hours");
    SetAccessibleName(Item(kWorkFrom), L"Working hours from");
    SetAccessibleName(Item(kWorkTo), L"Working hours to");
    Guard(L"Form_Load", [&] {
      findATime_.Create(Handle(), Item(kMonday + 6));
      rules_.Open();
      // Create has already run Follow, but before the rules were opened; this shows the strip and
      // its lines for the moment Open settled on.
      findATime_.Follow();
    });
    // A timer tied to a window goes when the window is destroyed, so nothing has to stop it.
    SetTimer(Handle(), kFollowTimer, kFollowInterval, nullptr);
    return true;
  }

  void OnLayOut() override {
    // The height of a dropped list is sized for one DPI and has to be worked out again after a new
    // layout.
    SizeDroppedList(Item(kPlace), kPlaceListRows);
    findATime_.LayOut(Dpi());
  }

  bool OnCommand(WORD id, WORD notifyCode, HWND) override {
    // The panel's ids are one unbroken range, asked about first. Its commands count as handled
    // whatever their notice code, as the panel does its own filtering.
    if (FindATimePanel::Owns(id)) {
      Guard(L"FindATime_Click", [&] { findATime_.OnCommand(id, notifyCode); });
      return true;
    }
    switch (id) {
      case kPlace:
        // Only a new selection counts, not the list's opening, closing or focus notices.
        if (notifyCode == CBN_SELCHANGE) {
          Guard(L"Place_Click",
                [&] { rules_.PlaceChosen(static_cast<int>(SendMessageW(Item(kPlace), CB_GETCURSEL, 0, 0))); });
        }
        return true;
      case kCopy:
        Guard(L"cmdCopy_Click", [&] { copyAllTimes_(); });
        return true;
      case kNow:
        Guard(L"cmdNow_Click", [&] { rules_.Now(); });
        return true;
      case kOtherShowing:
        Guard(L"OtherShowing_Click", [&] { rules_.OtherShowingChosen(); });
        return true;
      case kClose:  // also Escape and the close box
        Close(0);
        return true;
      case IDOK:  // Enter, with no default button: nothing to confirm
        return true;
      default:
        // The seven day boxes have ids in a row from kMonday. An automatic check box changes its
        // state before it sends BN_CLICKED, so reading all the hours afresh already includes the
        // click.
        if (id >= kMonday && id < kMonday + 7 && notifyCode == BN_CLICKED) {
          Guard(L"WorkDay_Click", [&] { rules_.WorkingHoursSet(ShownWorkingHours()); });
          return true;
        }
        return false;
    }
  }

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override {
    if (message == WM_NOTIFY) {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      // While showing_ is set the rules are writing to the pickers, and a change notice then must
      // not come back to them as the user's choice.
      if (header.code == DTN_DATETIMECHANGE && !showing_) {
        const auto id = static_cast<int>(header.idFrom);
        // A change to either picker reads both, since the rules take the date and the time as one
        // wall time.
        if (id == kDate || id == kTime)
          Guard(L"Picker_Change", [&] { rules_.WallTimeSet(PickedWallTime(Item(kDate), Item(kTime))); });
        // Either end of the working hours sends the whole set, days included, just as a click on a
        // day box does.
        if (id == kWorkFrom || id == kWorkTo) {
          Guard(L"WorkHours_Change", [&] { rules_.WorkingHoursSet(ShownWorkingHours()); });
        }
      }
      handled = true;
      return 0;
    }
    if (message == WM_TIMER && wParam == kFollowTimer) {
      Guard(L"Follow_Timer", [&] { FollowPanes(); });
      handled = true;
      return 0;
    }
    // A trackbar reports through WM_HSCROLL with its own handle in lParam. The position is asked
    // of the control because wParam carries it only while the thumb is dragged, not for keys or
    // clicks on the channel.
    if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == Item(kSlider)) {
      Guard(L"Slider_Scroll",
            [&] { rules_.SliderMoved(static_cast<int>(SendMessageW(Item(kSlider), TBM_GETPOS, 0, 0))); });
      handled = true;
      return 0;
    }
    // However the window goes (Close, Escape, its owner closing), the panes go back to now.
    if (message == WM_DESTROY) Guard(L"Form_Unload", [&] { rules_.Close(); });
    // WM_DESTROY comes through here as well, left unhandled so that the base class still sees it
    // after the rules have closed.
    handled = false;
    return 0;
  }

  // PlanATimeView. The controls' setters send no change notices the rules would take for the user's.
  void ShowPlaces(const std::vector<std::wstring>& names, int selected) override {
    // The list is emptied and filled again, which also drops its selection, so the selection is
    // set last. CB_SETCURSEL sends no CBN_SELCHANGE, so this does not come back as PlaceChosen.
    HWND list = Item(kPlace);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::wstring& name : names) SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  }

  void ShowWallTime(const LocalDateTime& wallTime) override {
    // The earlier value is put back rather than false, so a call made inside another one does not
    // end the outer one's protection.
    const bool wasShowing = std::exchange(showing_, true);
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function.
    worldial::ShowWallTime(Item(kDate), Item(kTime), wallTime);
    showing_ = wasShowing;
  }

  // TBM_SETPOS sends no WM_HSCROLL, so moving the thumb from here does not reach SliderMoved.
  void SetSliderSteps(int quarterHours) override { SendMessageW(Item(kSlider), TBM_SETPOS, TRUE, quarterHours); }

  void ShowWorkingHours(const WorkingHours& hours, const std::wstring& whose, bool own) override {
    // The caption over the hours and the Default button belong to the panel, while the pickers and
    // boxes are set here.
    findATime_.ShowHoursOwner(whose, own);
    const bool wasShowing = std::exchange(showing_, true);
    ShowMinuteOfDay(Item(kWorkFrom), hours.startMinute);
    ShowMinuteOfDay(Item(kWorkTo), hours.endMinute);
    showing_ = wasShowing;
    // Setting a check by message sends no BN_CLICKED, so the boxes need no showing_ around them.
    for (const Weekday day : kWeek) {
      SendMessageW(DayBox(day), BM_SETCHECK, hours.days.Contains(day) ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }

  void ShowNotice(const std::wstring& text) override { SetWindowTextW(Item(kNotice), text.c_str()); }

  void ShowOtherShowing(const std::wstring& buttonText) override {
    // An empty text means there is no other showing and hides the button. The focus is moved
    // before the hiding, because a hidden button that kept it would leave the keyboard without a
    // visible target.
    HWND button = Item(kOtherShowing);
    SetWindowTextW(button, buttonText.c_str());
    // The focus does not stay on a button that goes: it goes back to the time it was about.
    if (buttonText.empty() && GetFocus() == button) SetFocus(Item(kTime));
    ShowWindow(button, buttonText.empty() ? SW_HIDE : SW_SHOW);
  }

  // Reads back what ShowWorkingHours writes, always as a full set. Equal start and end minutes are
  // passed on as they are, since the frame's caption gives them the meaning of 24 hours.
  WorkingHours ShownWorkingHours() const {
    WorkingHours hours;
    hours.startMinute = PickedMinuteOfDay(Item(kWorkFrom));
    hours.endMinute = PickedMinuteOfDay(Item(kWorkTo));
    for (const Weekday day : kWeek) hours.days.Set(day, SendMessageW(DayBox(day), BM_GETCHECK, 0, 0) == BST_CHECKED);
    return hours;
  }

  // The boxes run Monday to Sunday, as the days do.
  HWND DayBox(Weekday day) const { return Item(kMonday + static_cast<int>(day)); }

  void SetUpSlider() {
    HWND slider = Item(kSlider);
    // One position is a quarter of an hour and 0 is the middle, so 4 is an hour later and -4 an
    // hour earlier. The range is set without redrawing, and the last message draws the slider
    // once.
    SendMessageW(slider, TBM_SETRANGEMIN, FALSE, -PlanATimeRules::kSliderSteps);
    SendMessageW(slider, TBM_SETRANGEMAX, FALSE, PlanATimeRules::kSliderSteps);
    SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, kHourSteps);
    SendMessageW(slider, TBM_SETTICFREQ, kSliderTickSteps, 0);
    SendMessageW(slider, TBM_SETPOS, TRUE, 0);
  }

  // The list, the pickers, the marks, the strip and its lines follow the panes and the clock.
  void FollowPanes() {
    // The rules go first: Follow reads the moment from them, and in the other order the strip
    // would show the one from before the update.
    rules_.PanesChanged();
    findATime_.Follow();
  }

  // Declared before findATime_, which holds a reference to it, so the panel is destroyed first.
  PlanATimeRules rules_;
  // Refers to the function kept in PlanATimeWindow, which therefore has to outlive this window.
  std::function<void()>& copyAllTimes_;
  FindATimePanel findATime_;
  // True while the rules' values are being written to the pickers.
  bool showing_ = false;
};

PlanATimeWindow::PlanATimeWindow(PlanningHost& host, const FindATimeHost& places, std::function<void()> copyAllTimes,
                                 std::function<std::wstring()> copiedTimes)
    : host_(host), places_(places), copyAllTimes_(std::move(copyAllTimes)), copiedTimes_(std::move(copiedTimes)) {}

// Closing here lets the WM_DESTROY handler run while the window object, the host reference and the
// callbacks are all still there.
PlanATimeWindow::~PlanATimeWindow() { Close(); }

void PlanATimeWindow::Open(HWND owner) {
  // There is one planner at a time: a second Open brings the open one forward and keeps what is
  // set in it.
  if (HWND open = Handle()) {
    SetForegroundWindow(open);
    return;
  }
  // The date picker and trackbar classes have to be registered before OnInit creates controls of
  // them.
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  // This also frees the object of an earlier opening, whose window is already gone by the check
  // above.
  window_ = std::make_unique<Window>(host_, places_, copyAllTimes_, copiedTimes_);
  window_->ShowModeless(owner);
}

void PlanATimeWindow::Close() {
  // Only the window is destroyed. The object stays in window_ until the next Open or the end of
  // this one, so the handlers that run during the destruction still have it.
  if (HWND open = Handle()) DestroyWindow(open);
}

// Null before the first Open, when there is no window object yet.
HWND PlanATimeWindow::Handle() const { return window_ ? window_->Handle() : nullptr; }

void PlanATimeWindow::PanesChanged() {
  // With no window open there is nothing to update, and the next Open reads the panes afresh.
  if (Handle()) window_->PanesChanged();
}

}  // namespace worldial
