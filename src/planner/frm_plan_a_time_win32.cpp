#include "planner/frm_plan_a_time_win32.h"

#include <commctrl.h>

#include <utility>

#include "wingui/accessible_name_win32.h"
#include "wingui/local_clock_win32.h"
#include "wingui/modal_dialog_win32.h"

namespace worldial {

using namespace plan_a_time_ids;

namespace {

constexpr DWORD kVisible = WS_VISIBLE;
constexpr DWORD kTabStop = WS_VISIBLE | WS_TABSTOP;
constexpr int kHourSteps = 4;         // Page Up and Page Down move the slider by an hour
constexpr int kSliderTickSteps = 24;  // a tick every six hours

// In keyboard focus order; each label comes just before the control its access key leads to.
const ControlSpec kControls[] = {
    {WC_STATICW, L"&Date:", kVisible | SS_LEFT, 0, {120, 165, 855, 255}, kDateLabel},
    {DATETIMEPICK_CLASSW, L"", kTabStop | DTS_LONGDATEFORMAT, 0, {1020, 120, 3840, 315}, kDate},
    {WC_STATICW, L"&Time:", kVisible | SS_LEFT, 0, {120, 585, 855, 255}, kTimeLabel},
    {DATETIMEPICK_CLASSW, L"", kTabStop | DTS_TIMEFORMAT, 0, {1020, 540, 1695, 315}, kTime},
    {WC_STATICW, L"&In:", kVisible | SS_LEFT, 0, {120, 1005, 855, 255}, kPlaceLabel},
    {WC_COMBOBOXW, L"", kTabStop | CBS_DROPDOWNLIST | WS_VSCROLL, 0, {1020, 960, 3840, 315}, kPlace},
    {WC_STATICW, L"Mo&ve:", kVisible | SS_LEFT, 0, {120, 1425, 855, 255}, kSliderLabel},
    {TRACKBAR_CLASSW,
     L"",
     kTabStop | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS,
     0,
     {960, 1380, 3960, 420},
     kSlider,
     L"Moves the time by quarter hours, up to a day either way"},
    {WC_BUTTONW, L"&Copy All Times", kTabStop | BS_PUSHBUTTON, 0, {120, 1980, 1575, 375}, kCopy},
    {WC_BUTTONW, L"&Now", kTabStop | BS_PUSHBUTTON, 0, {2520, 1980, 1095, 375}, kNow},
    {WC_BUTTONW, L"Close", kTabStop | BS_PUSHBUTTON, 0, {3765, 1980, 1095, 375}, kClose},
};

constexpr int kPlaceListRows = 13;  // the local time and twelve panes

}  // namespace

class PlanATimeWindow::Window final : public ModalDialog, private PlanATimeView {
 public:
  Window(PlanningHost& host, std::function<void()>& copyAllTimes)
      : ModalDialog(L"frmPlanATime"), rules_(*this, host), copyAllTimes_(copyAllTimes) {}

  void PanesChanged() {
    Guard(L"PanesChanged", [&] { rules_.PanesChanged(); });
  }

 private:
  DialogFrame Frame() const override {
    return {.caption = L"Plan a Time",
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            .clientWidthTwips = 4980,
            .clientHeightTwips = 2475,
            .placement = DialogPlacement::BesideOwner};
  }

  bool OnInit() override {
    AddControls(kControls);
    SetUpPickers();
    SetUpSlider();
    SizeDroppedList(Item(kPlace), kPlaceListRows);
    SetAccessibleName(Item(kDate), L"Date");
    SetAccessibleName(Item(kTime), L"Time");
    SetAccessibleName(Item(kSlider), L"Move the time by quarter hours");
    Guard(L"Form_Load", [&] { rules_.Open(); });
    return true;
  }

  void OnLayOut() override { SizeDroppedList(Item(kPlace), kPlaceListRows); }

  bool OnCommand(WORD id, WORD notifyCode, HWND) override {
    switch (id) {
      case kPlace:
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
      case kClose:  // also Escape and the close box
        Close(0);
        return true;
      case IDOK:  // Enter, with no default button: nothing to confirm
        return true;
      default:
        return false;
    }
  }

  INT_PTR OnMessage(UINT message, WPARAM, LPARAM lParam, bool& handled) override {
    if (message == WM_NOTIFY) {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.code == DTN_DATETIMECHANGE && !showing_) {
        Guard(L"Picker_Change", [&] { rules_.WallTimeSet(PickedWallTime()); });
      }
      handled = true;
      return 0;
    }
    if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == Item(kSlider)) {
      Guard(L"Slider_Scroll",
            [&] { rules_.SliderMoved(static_cast<int>(SendMessageW(Item(kSlider), TBM_GETPOS, 0, 0))); });
      handled = true;
      return 0;
    }
    // However the window goes (Close, Escape, its owner closing), the panes go back to now.
    if (message == WM_DESTROY) Guard(L"Form_Unload", [&] { rules_.Close(); });
    handled = false;
    return 0;
  }

  // PlanATimeView. The controls' setters send no change notices the rules would take for the user's.
  void ShowPlaces(const std::vector<std::wstring>& names, int selected) override {
    HWND list = Item(kPlace);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::wstring& name : names) SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  }

  void ShowWallTime(const LocalDateTime& wallTime) override {
    SYSTEMTIME shown = ToSystemTime(wallTime);
    shown.wDayOfWeek = static_cast<WORD>(DayOfWeek(wallTime.year, wallTime.month, wallTime.day));
    shown.wSecond = 0;
    const bool wasShowing = std::exchange(showing_, true);
    for (const int picker : {kDate, kTime}) {
      SendMessageW(Item(picker), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&shown));
    }
    showing_ = wasShowing;
  }

  void SetSliderSteps(int quarterHours) override { SendMessageW(Item(kSlider), TBM_SETPOS, TRUE, quarterHours); }

  // The date of the date picker at the time of the time picker.
  LocalDateTime PickedWallTime() const {
    SYSTEMTIME date{};
    SYSTEMTIME time{};
    SendMessageW(Item(kDate), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date));
    SendMessageW(Item(kTime), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
    LocalDateTime picked = FromSystemTime(date);
    picked.hour = time.wHour;
    picked.minute = time.wMinute;
    picked.second = 0;
    return picked;
  }

  // The time picker shows hours and minutes in the user's short time format.
  void SetUpPickers() {
    wchar_t format[80] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTTIME, format, 80) > 0) {
      SendMessageW(Item(kTime), DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format));
    }
  }

  void SetUpSlider() {
    HWND slider = Item(kSlider);
    SendMessageW(slider, TBM_SETRANGEMIN, FALSE, -PlanATimeRules::kSliderSteps);
    SendMessageW(slider, TBM_SETRANGEMAX, FALSE, PlanATimeRules::kSliderSteps);
    SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(slider, TBM_SETPAGESIZE, 0, kHourSteps);
    SendMessageW(slider, TBM_SETTICFREQ, kSliderTickSteps, 0);
    SendMessageW(slider, TBM_SETPOS, TRUE, 0);
  }

  PlanATimeRules rules_;
  std::function<void()>& copyAllTimes_;
  bool showing_ = false;
};

PlanATimeWindow::PlanATimeWindow(PlanningHost& host, std::function<void()> copyAllTimes)
    : host_(host), copyAllTimes_(std::move(copyAllTimes)) {}

PlanATimeWindow::~PlanATimeWindow() { Close(); }

void PlanATimeWindow::Open(HWND owner) {
  if (HWND open = Handle()) {
    SetForegroundWindow(open);
    return;
  }
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  window_ = std::make_unique<Window>(host_, copyAllTimes_);
  window_->ShowModeless(owner);
}

void PlanATimeWindow::Close() {
  if (HWND open = Handle()) DestroyWindow(open);
}

HWND PlanATimeWindow::Handle() const { return window_ ? window_->Handle() : nullptr; }

void PlanATimeWindow::PanesChanged() {
  if (Handle()) window_->PanesChanged();
}

}  // namespace worldial
