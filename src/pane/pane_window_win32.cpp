#include "pane/pane_window_win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>

#include "wingui/accessible_name_win32.h"
#include "wingui/focus_rect_win32.h"
#include "wingui/system_colours_win32.h"
#include "wingui/window_text_win32.h"
#include "pane/offset_edit_filter_win32.h"
#include "pane/pane_field_names.h"
#include "pane/pane_menu_win32.h"

namespace worldial {
namespace {

constexpr wchar_t kPaneClass[] = L"WorldialPane";
constexpr double kPaneWidthTwips = 2295;
constexpr double kPaneHeightTwips = 1335;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr DWORD kBox = kChild | WS_TABSTOP | ES_AUTOHSCROLL;
// Up and Down step a spinner that has the focus, and its box's too once the box is its buddy;
// without UDS_SETBUDDYINT the spinner never writes the box itself: the pane's rules do.
constexpr DWORD kSpinner = kChild | WS_TABSTOP | UDS_ARROWKEYS;

// In keyboard focus order. The frame comes last so that it lies beneath the controls it holds;
// the title box covers the frame's top edge where a caption would be.
const ControlSpec kControls[] = {
    {L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, {120, 0, 2055, 285}, pane_ids::kZoneTitle},
    {L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, {600, 960, 375, 285}, pane_ids::kHrText},
    {L"EDIT", L"", kBox, WS_EX_CLIENTEDGE, {1680, 960, 375, 285}, pane_ids::kMinText},
    {L"STATIC", L"", kChild | SS_CENTER | SS_NOPREFIX, 0, {200, 480, 1960, 375}, pane_ids::kTimeLabel},
    {UPDOWN_CLASSW, L"", kSpinner, 0, {360, 960, 255, 255}, pane_ids::kHrUpDown},
    {UPDOWN_CLASSW, L"", kSpinner, 0, {1440, 960, 255, 255}, pane_ids::kMinUpDown},
    {L"STATIC", L"M:", kChild | SS_NOPREFIX, 0, {1200, 1005, 255, 255}, pane_ids::kMinLabel},
    {L"STATIC", L"H:", kChild | SS_NOPREFIX, 0, {120, 1005, 255, 255}, pane_ids::kHrLabel},
    {L"BUTTON", L"", kChild | BS_GROUPBOX, 0, {0, 0, kPaneWidthTwips, kPaneHeightTwips}, pane_ids::kFrame},
};

bool RegisterPaneClass(WNDPROC windowProc) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  return RegisterFaceWindowClass(kPaneClass, windowProc);
}

void WritePosition(HWND upDown, std::optional<int16_t>& shown, int16_t value) {
  if (shown == value) return;
  shown = value;
  SendMessageW(upDown, UDM_SETPOS32, 0, value);
}

void SetRange(HWND upDown, int16_t lowest, int16_t highest) {
  // The lower end first, so that the upper arrow raises the value.
  SendMessageW(upDown, UDM_SETRANGE32, static_cast<WPARAM>(static_cast<INT_PTR>(lowest)), highest);
}

// The dialog manager would take Up and Down for moving between controls; the focused spinner
// keeps them and steps its value, and shows that it has the focus.
LRESULT CALLBACK SpinnerKeysProc(HWND upDown, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
  return AtBoundary(
      L"DisplayControl", L"UpDown_KeyDown",
      [&] {
        if (message == WM_GETDLGCODE) return DefSubclassProc(upDown, message, wParam, lParam) | DLGC_WANTARROWS;
        if (message == WM_NCDESTROY) RemoveWindowSubclass(upDown, SpinnerKeysProc, id);
        LRESULT result = 0;
        if (HandleFocusRectMessage(upDown, message, wParam, lParam, result)) return result;
        return DefSubclassProc(upDown, message, wParam, lParam);
      },
      [&] { return DefSubclassProc(upDown, message, wParam, lParam); });
}

}  // namespace

PaneWindow::PaneWindow(HWND parent, DisplayControl& model, int dpi)
    : WindowBase(L"DisplayControl"), model_(model), layout_(dpi) {
  static const bool registered = RegisterPaneClass(WindowProcedure);
  if (!registered) return;
  // A hidden child at (0,0); the main window places and shows it. No WS_CLIPCHILDREN: the frame
  // covers the whole pane and fills no background, so the pane itself must erase beneath it.
  CreateWindowExW(WS_EX_CONTROLPARENT, kPaneClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0,
                  TwipsToPixels(kPaneWidthTwips, dpi), TwipsToPixels(kPaneHeightTwips, dpi), parent, nullptr,
                  GetModuleHandleW(nullptr), this);
  if (!Handle()) return;
  SetDpi(dpi);
  controls_ = layout_.Add(Handle(), kControls);
  SetUpControls();
  NameControls();
  model_.SetObserver(this);
  PaneChanged();
}

PaneWindow::~PaneWindow() {
  model_.SetObserver(nullptr);
  if (Handle()) DestroyWindow(Handle());
}

void PaneWindow::Rescale(int dpi) {
  if (!Handle()) return;
  SetDpi(dpi);
  SetWindowPos(Handle(), nullptr, 0, 0, TwipsToPixels(kPaneWidthTwips, dpi), TwipsToPixels(kPaneHeightTwips, dpi),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  layout_.Rescale(Handle(), dpi);
  NarrowOffsetMargins();
}

// The hour box is just wide enough for "-24" between narrow margins: the margins the edit control
// takes from its font (again with each new font) would cut off the last digit.
void PaneWindow::NarrowOffsetMargins() {
  const int margin = MulDiv(1, Dpi(), 96);
  for (const int box : {pane_ids::kHrText, pane_ids::kMinText}) {
    SendMessageW(Control(box), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
  }
}

HWND PaneWindow::Control(int id) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (kControls[i].id == id) return controls_[i];
  }
  return nullptr;
}

void PaneWindow::SetUpControls() {
  SendMessageW(Control(pane_ids::kZoneTitle), EM_LIMITTEXT, DisplayControl::kTitleLimit, 0);
  SendMessageW(Control(pane_ids::kHrText), EM_LIMITTEXT, DisplayControl::kHourTextLimit, 0);
  SendMessageW(Control(pane_ids::kMinText), EM_LIMITTEXT, DisplayControl::kMinuteTextLimit, 0);
  NarrowOffsetMargins();
  FilterOffsetEdit(Control(pane_ids::kHrText), OffsetBox::Hour);
  FilterOffsetEdit(Control(pane_ids::kMinText), OffsetBox::Minute);
  for (const int box : {pane_ids::kZoneTitle, pane_ids::kHrText, pane_ids::kMinText}) {
    SendMenuKeysToPane(Control(box));
  }
  SetRange(Control(pane_ids::kHrUpDown), DisplayControl::kHourMin, DisplayControl::kHourMax);
  SetRange(Control(pane_ids::kMinUpDown), DisplayControl::kMinuteMin, DisplayControl::kMinuteMax);
  SetWindowSubclass(Control(pane_ids::kHrUpDown), SpinnerKeysProc, 1, 0);
  SetWindowSubclass(Control(pane_ids::kMinUpDown), SpinnerKeysProc, 1, 0);
  SendMessageW(Control(pane_ids::kHrUpDown), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Control(pane_ids::kHrText)), 0);
  SendMessageW(Control(pane_ids::kMinUpDown), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Control(pane_ids::kMinText)), 0);
}

// Each box and its spinner carry the pane's title in their accessible names.
void PaneWindow::NameControls() {
  namedTitle_ = model_.ZoneTitleProp();
  SetAccessibleName(Control(pane_ids::kZoneTitle), PaneFieldName(namedTitle_, PaneField::Title));
  const std::wstring hour = PaneFieldName(namedTitle_, PaneField::HourOffset);
  SetAccessibleName(Control(pane_ids::kHrText), hour);
  SetAccessibleName(Control(pane_ids::kHrUpDown), hour);
  const std::wstring minute = PaneFieldName(namedTitle_, PaneField::MinuteOffset);
  SetAccessibleName(Control(pane_ids::kMinText), minute);
  SetAccessibleName(Control(pane_ids::kMinUpDown), minute);
  NameFrame();
}

void PaneWindow::PaneChanged() {
  if (!Handle()) return;
  if (model_.ZoneTitleProp() != namedTitle_) NameControls();
  writing_ = true;
  WriteBox(Control(pane_ids::kZoneTitle), shown_.title, model_.ZoneTitleProp());
  WriteBox(Control(pane_ids::kHrText), shown_.hourText, model_.HrTextProp());
  WriteBox(Control(pane_ids::kMinText), shown_.minuteText, model_.MinTextProp());
  if (shown_.timeLabel != model_.TimeLabel()) {
    shown_.timeLabel = model_.TimeLabel();
    SetWindowTextW(Control(pane_ids::kTimeLabel), shown_.timeLabel.c_str());
  }
  WritePosition(Control(pane_ids::kHrUpDown), shown_.hour, model_.HourValue());
  WritePosition(Control(pane_ids::kMinUpDown), shown_.minute, model_.MinuteValue());
  if (model_.FollowsZone() != showsFollowing_) ShowFollowing(model_.FollowsZone());
  const std::wstring& sun = model_.SunNotice();
  const std::wstring& change = model_.ChangeNotice();
  ShowChangeNotice(change.empty() || sun.empty() ? change + sun : change + L"\r\n" + sun);
  SetMark(PaneMark::WorkingHours, model_.WorkingMark(), model_.WorkingMarkSpoken());
  SetMark(PaneMark::ClockChange, model_.ChangeMark(), model_.ChangeNotice());
  writing_ = false;
}

// A written text shows from its first character, where the edit control puts the caret. A box the
// user types in keeps its caret at the end when the rules rewrite it (for example "05" becoming
// "5"), so that typing goes on after the text.
void PaneWindow::WriteBox(HWND edit, std::wstring& shown, const std::wstring& text) {
  if (shown == text) return;
  shown = text;
  SetWindowTextW(edit, text.c_str());
  if (edit != focusedBox_) return;
  const auto caret = static_cast<WPARAM>(text.size());
  SendMessageW(edit, EM_SETSEL, caret, static_cast<LPARAM>(caret));
  SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

// The offsets of a following pane are the zone's: greyed and not editable, but still readable and
// reachable with the keyboard.
void PaneWindow::ShowFollowing(bool following) {
  showsFollowing_ = following;
  for (const int box : {pane_ids::kHrText, pane_ids::kMinText}) {
    SendMessageW(Control(box), EM_SETREADONLY, following ? TRUE : FALSE, 0);
  }
  for (const int spinner : {pane_ids::kHrUpDown, pane_ids::kMinUpDown}) {
    EnableWindow(Control(spinner), following ? FALSE : TRUE);
  }
}

LRESULT PaneWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnEditCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam);
    case WM_CONTEXTMENU:
      ShowPaneMenu(lParam);
      return 0;
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(UseFaceColours(reinterpret_cast<HDC>(wParam)));
    case WM_DESTROY:
      // The tool tip is a pop-up of the main window: it goes with the pane, while its handle is
      // surely still its own.
      changeTip_.reset();
      return DefaultHandling(message, wParam, lParam);
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}

void PaneWindow::OnEditCommand(int id, WORD code) {
  if (code == EN_KILLFOCUS) {
    focusedBox_ = nullptr;
    return;
  }
  if (code == EN_SETFOCUS) {
    focusedBox_ = Control(id);
    if (id == pane_ids::kHrText) SendMessageW(Control(id), EM_SETSEL, 0, 3);
    if (id == pane_ids::kMinText) SendMessageW(Control(id), EM_SETSEL, 0, 2);
    return;
  }
  if (code != EN_CHANGE || writing_) return;
  const std::wstring text = WindowText(Control(id));
  // The box shows what was typed; the model's rules may have it rewritten.
  if (id == pane_ids::kZoneTitle) {
    shown_.title = text;
    model_.ZoneTitleTyped(text);
  }
  if (id == pane_ids::kHrText) {
    shown_.hourText = text;
    model_.HrTextTyped(text);
  }
  if (id == pane_ids::kMinText) {
    shown_.minuteText = text;
    model_.MinTextTyped(text);
  }
}

LRESULT PaneWindow::OnNotify(const NMHDR& header, LPARAM lParam) {
  if (header.code != UDN_DELTAPOS) return 0;
  const auto& change = *reinterpret_cast<const NMUPDOWN*>(lParam);
  const auto value = static_cast<int16_t>(std::clamp(change.iPos + change.iDelta, int{INT16_MIN}, int{INT16_MAX}));
  const auto id = static_cast<int>(header.idFrom);
  if (id == pane_ids::kHrUpDown) model_.HourSpinnerMoved(value);
  if (id == pane_ids::kMinUpDown) model_.MinuteSpinnerMoved(value);
  // The model decides the position; PaneChanged has already shown it.
  return TRUE;
}

}  // namespace worldial
