/*
 * Drives a real planner window with keys, commands and notifications while a fake host supplies
 * the clock, the pane names, the zone change and the working hours. The tests open the window
 * through the fixture's Open, then read the outcome from the controls and from host.shown, the
 * list that gains an instant for a planned time and nullopt for a return to now. The host's clock
 * stands at 09:41:27 UTC, which is 10:41 local time, and the expected times follow from that. Host
 * state that the window should start with has to be set before Open.
 */
#include "planner/frm_plan_a_time_win32.h"

#include <commctrl.h>
#include <cwctype>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <optional>
#include <string>
#include <vector>

#include "../wingui/accessible_name_probe.h"
#include "../wingui/layout_checks.h"
#include "../wingui/owner_window.h"
#include "planner/find_a_time_panel_win32.h"
#include "support/key_input_win32.h"
#include "support/planning_doubles.h"
#include "support/core_doubles.h"
#include "wingui/dpi_win32.h"
#include "wingui/window_text_win32.h"

namespace worldial {
namespace {

using layout_test::OwnerWindow;
using test_doubles::FakePlanningHost;
using test_doubles::FakePlanningPlaces;

using accessibility_test::AccessibleName;

using namespace plan_a_time_ids;

RECT RectIn(HWND control, HWND parent) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // A RECT is two POINTs in a row, so one call maps both corners from the screen (the null window)
  // to the parent's client coordinates.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT WorkArea() {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// The user sets the picker to the time of day, and the picker tells its parent as it does.
void SetPickerAsUser(HWND window, int picker, WORD hour, WORD minute) {
  HWND control = GetDlgItem(window, picker);
  SYSTEMTIME set{};
  // The present value is read first so that only the hour and minute change; the date and seconds
  // go back as they were.
  SendMessageW(control, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&set));
  set.wHour = hour;
  set.wMinute = minute;
  SendMessageW(control, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&set));
  // The notice carries the value just set, so the window sees one time whether it reads the notice
  // or the picker. SendMessageW returns after the window has handled it, so callers can check the
  // result at once.
  NMDATETIMECHANGE change{{control, static_cast<UINT_PTR>(picker), DTN_DATETIMECHANGE}, GDT_VALID, set};
  SendMessageW(window, WM_NOTIFY, static_cast<WPARAM>(picker), reinterpret_cast<LPARAM>(&change));
}

SYSTEMTIME PickerTime(HWND picker) {
  SYSTEMTIME time{};
  SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  return time;
}

// The width the long date picker needs for its longest date of the year, with its drop-down button.
int LongestLongDateWidth(HWND picker) {
  HDC dc = GetDC(picker);
  // A fresh DC holds the system font, so the picker's own font is selected before measuring and
  // taken out again before the DC is released.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(picker, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (WORD month = 1; month <= 12; ++month) {
    for (const WORD day : {WORD{27}, WORD{28}}) {  // every day of the week in some month
      // The weekday is left 0 because GetDateFormatEx works it out from the date. Both days have
      // two digits, so no month is measured by a shorter date.
      SYSTEMTIME date{2026, month, 0, day, 12, 0, 0, 0};
      wchar_t text[128] = {};
      GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &date, nullptr, text, 128, nullptr);
      SIZE extent{};
      GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &extent);
      widest = std::max<int>(widest, extent.cx);
    }
  }
  SelectObject(dc, old);
  ReleaseDC(picker, dc);
  return widest + GetSystemMetrics(SM_CXVSCROLL);
}

struct PlanATimeWindowTest : testing::Test {
  // The 27 seconds are there to be dropped: planned instants are expected on the whole minute,
  // such as 09:56:00 after one quarter-hour step.
  PlanATimeWindowTest() { host.now = {{2026, 12, 18, 9, 41, 27}}; }

  // Members are built in this order and destroyed in reverse. The planner is given host and
  // places, so it comes after them and is gone before they are.
  FakePlanningHost host;
  FakePlanningPlaces places{host};
  int copies = 0;
  OwnerWindow owner{{WorkArea().left + 40, WorkArea().top + 40}, {320, 300}};
  PlanATimeWindow planner{host, places, [this] { ++copies; }, [] { return std::wstring(L"copied"); }};

  HWND Open() {
    planner.Open(owner.Handle());
    // Messages that opening left in the queue are dispatched before the handle is returned, so
    // tests start from a settled window.
    DispatchQueued(planner.Handle());
    return planner.Handle();
  }
};

TEST_F(PlanATimeWindowTest, OpensBesideItsOwnerInsideTheWorkAreaAndLaysItselfOutAtEveryDpi) {
  HWND window = Open();
  ASSERT_TRUE(window);
  RECT rect{};
  GetWindowRect(window, &rect);
  RECT ownerRect{};
  GetWindowRect(owner.Handle(), &ownerRect);
  EXPECT_EQ(rect.left, ownerRect.right);
  EXPECT_EQ(rect.top, ownerRect.top);
  EXPECT_EQ(GetWindow(window, GW_OWNER), owner.Handle());
  wchar_t caption[64] = {};
  GetWindowTextW(window, caption, 64);
  EXPECT_STREQ(caption, L"Plan a Time");

  int shownDpi = WindowDpi(window);
  for (const int dpi : {144, 192, 96}) {
    // What the system suggests: the window scaled to the new DPI.
    RECT now{};
    GetWindowRect(window, &now);
    // Scaled from the DPI of the last message, kept in shownDpi: a window 600 wide at 96 is
    // offered 900 at 144, 1200 at 192 and 600 again at 96.
    RECT suggested{20, 30, 20 + MulDiv(now.right - now.left, dpi, shownDpi),
                   30 + MulDiv(now.bottom - now.top, dpi, shownDpi)};
    shownDpi = dpi;
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    for (const std::wstring& fault : layout_test::LayoutFaults(window, dpi)) {
      ADD_FAILURE() << dpi << ": " << std::string(fault.begin(), fault.end());
    }
    // The longest date of the year fits its picker, which would otherwise cut it off.
    HWND date = GetDlgItem(window, kDate);
    const RECT placed = RectIn(date, window);
    EXPECT_GE(placed.right - placed.left, LongestLongDateWidth(date)) << dpi;
    // At 1440 twips to the inch, 120 twips are 12 pixels at 144 DPI, 16 at 192 and 8 at 96.
    EXPECT_EQ(placed.top, TwipsToPixels(120, dpi)) << dpi;
  }
  planner.Close();
  EXPECT_FALSE(planner.Handle());
}

TEST_F(PlanATimeWindowTest, ShowsTheLocalMinuteNowAndThePlacesAndOpensOnlyOnce) {
  HWND window = Open();
  const SYSTEMTIME date = PickerTime(GetDlgItem(window, kDate));
  const SYSTEMTIME time = PickerTime(GetDlgItem(window, kTime));
  EXPECT_EQ(date.wYear, 2026);
  EXPECT_EQ(date.wMonth, 12);
  EXPECT_EQ(date.wDay, 18);
  EXPECT_EQ(time.wHour, 10);
  EXPECT_EQ(time.wMinute, 41);
  // Hides the fixture's member of the same name: in this test places is the combo box.
  HWND places = GetDlgItem(window, kPlace);
  EXPECT_EQ(SendMessageW(places, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(places, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageW(GetDlgItem(window, kSlider), TBM_GETPOS, 0, 0), 0);
  // Opening reports now exactly once, and as nullopt, not as the clock's instant.
  EXPECT_EQ(host.shown, (std::vector<std::optional<UtcInstant>>{std::nullopt}));

  planner.Open(owner.Handle());
  EXPECT_EQ(planner.Handle(), window);

  // The names change first and are announced after; the open list must then go from three entries
  // to two.
  host.names = {L"Local time", L"Osaka"};
  planner.PanesChanged();
  EXPECT_EQ(SendMessageW(places, CB_GETCOUNT, 0, 0), 2);
  planner.Close();
}

TEST_F(PlanATimeWindowTest, EveryControlIsReachedByTabAndByItsAccessKey) {
  HWND window = Open();
  // The focus is noted before each Tab, so the first entry is where opening puts it. There are 23
  // stops, and the 24th entry shows Tab wrapping round to the date.
  std::vector<int> visited;
  for (int i = 0; i < 24; ++i) {
    visited.push_back(GetDlgCtrlID(GetFocus()));
    PressKey(window, VK_TAB);
  }
  // "Default" is skipped while the local time's hours, the default, are shown.
  EXPECT_EQ(visited, (std::vector<int>{kDate,       kTime,       kPlace,      kSlider,     kWorkFrom,     kWorkTo,
                                       kMonday,     kMonday + 1, kMonday + 2, kMonday + 3, kMonday + 4,   kMonday + 5,
                                       kMonday + 6, kDayStrip,   kLength,     kFindNext,   kFindPrevious, kFound,
                                       kDrift,      kSaveEvent,  kCopy,       kNow,        kClose,        kDate}));

  const struct {
    WPARAM key;
    int control;
  } accessKeys[] = {{'T', kTime},   {'I', kPlace},  {'V', kSlider}, {'F', kWorkFrom},
                    {'O', kWorkTo}, {'L', kLength}, {'D', kDate}};
  for (const auto& access : accessKeys) {
    PressKey(window, access.key, KeyWith::Alt);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), access.control) << static_cast<char>(access.key);
  }
  PressKey(window, 'C', KeyWith::Alt);
  EXPECT_EQ(copies, 1);

  EXPECT_EQ(AccessibleName(GetDlgItem(window, kDate)), L"Date");
  EXPECT_EQ(AccessibleName(GetDlgItem(window, kTime)), L"Time");
  EXPECT_EQ(AccessibleName(GetDlgItem(window, kSlider)), L"Move the time by quarter hours");
  EXPECT_EQ(AccessibleName(GetDlgItem(window, kWorkFrom)), L"Working hours from");
  EXPECT_EQ(AccessibleName(GetDlgItem(window, kWorkTo)), L"Working hours to");
  const std::wstring strip = AccessibleName(GetDlgItem(window, kDayStrip));
  EXPECT_EQ(strip.rfind(L"Day at a glance: ", 0), 0u) << strip;
  EXPECT_NE(strip.find(L"Tokyo "), std::wstring::npos) << strip;
  planner.Close();
}

// The access keys of the window's controls, with each key that more than one control has: a key
// two controls share only moves the focus between them.
std::wstring SharedAccessKeys(HWND window) {
  // Visits direct children, hidden ones too, and takes at most one key from each. A double
  // ampersand is a literal one and is stepped over, so "Save && C&lose" gives l. Keys are lowered
  // first, so &G and &g clash. A key held by three controls is listed twice; an empty result means
  // no clash.
  std::wstring keys, shared;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const std::wstring text = WindowText(child);
    for (std::size_t at = text.find(L'&'); at != std::wstring::npos && at + 1 < text.size();
         at = text.find(L'&', at + 2)) {
      if (text[at + 1] == L'&') continue;
      const wchar_t key = static_cast<wchar_t>(std::towlower(text[at + 1]));
      if (keys.find(key) != std::wstring::npos) shared += key;
      keys += key;
      break;
    }
  }
  return shared;
}

// A time the clocks show twice: the notice says which showing is planned, and a button, by its access
// key, plans the other; it goes with the time.
TEST_F(PlanATimeWindowTest, ATimeShownTwiceIsSaidAndItsOtherShowingIsOneKeyAway) {
  // At 01:00 UTC the clocks reach 03:00 and drop from 120 to 60 minutes ahead, so the hour from
  // 02:00 comes twice. For 02:30 the earlier showing is two hours back, 00:30 UTC, and the later
  // one hour back, 01:30 UTC.
  host.change = ZoneChange{{{2026, 12, 18, 1, 0, 0}}, {2026, 12, 18, 3, 0, 0}, 120, 60};
  HWND window = Open();
  HWND button = GetDlgItem(window, kOtherShowing);
  EXPECT_FALSE(IsWindowVisible(button));
  SetFocus(GetDlgItem(window, kTime));
  SetPickerAsUser(window, kTime, 2, 30);
  EXPECT_EQ(host.shown.back(), (UtcInstant{{2026, 12, 18, 0, 30, 0}}));
  EXPECT_EQ(WindowText(GetDlgItem(window, kNotice)),
            L"02:30 happens twice here: clocks go back at 03:00. Showing the earlier one, "
            L"at UTC+02:00.");
  EXPECT_TRUE(IsWindowVisible(button));
  EXPECT_EQ(WindowText(button), L"Later showin&g (UTC+01:00)");
  EXPECT_EQ(SharedAccessKeys(window), L"");
  PressKey(window, 'G', KeyWith::Alt);
  EXPECT_EQ(host.shown.back(), (UtcInstant{{2026, 12, 18, 1, 30, 0}}));
  EXPECT_EQ(WindowText(button), L"Earlier showin&g (UTC+02:00)");
  EXPECT_EQ(SharedAccessKeys(window), L"");
  // The longer of its two texts fits it, at every DPI.
  for (const int dpi : {144, 96}) {
    RECT now{};
    GetWindowRect(window, &now);
    RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, dpi, WindowDpi(window)),
                   now.top + MulDiv(now.bottom - now.top, dpi, WindowDpi(window))};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT client{};
    GetClientRect(button, &client);
    // Measured without the ampersand, which is not drawn, and with 120 twips of the button to
    // spare: 12 pixels at 144 DPI, 8 at 96.
    EXPECT_LT(layout_test::TextWidth(button, L"Earlier showing (UTC+02:00)"), client.right - TwipsToPixels(120, dpi))
        << dpi << " DPI";
  }
  // The time picker keeps the time; set to one that happens once, the notice and the button go.
  EXPECT_EQ(PickerTime(GetDlgItem(window, kTime)).wHour, 2);
  // The button holds the focus when it is hidden, so the focus must move to the time picker;
  // otherwise keys would go to a control nobody sees.
  SetFocus(button);
  SetPickerAsUser(window, kTime, 9, 0);
  EXPECT_EQ(WindowText(GetDlgItem(window, kNotice)), L"");
  EXPECT_FALSE(IsWindowVisible(button));
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kTime);
  planner.Close();
}

TEST_F(PlanATimeWindowTest, ArrowsMoveAQuarterHourPagesAnHourAndEscapeBringsBackNow) {
  HWND window = Open();
  SetFocus(GetDlgItem(window, kSlider));
  PressKey(window, VK_RIGHT);
  // 09:41:27 loses its seconds and gains 15 minutes. Page Down then adds an hour, and Left takes
  // 15 minutes off, which leaves 10:41 UTC or 11:41 local.
  EXPECT_EQ(host.shown.back(), (UtcInstant{{2026, 12, 18, 9, 56, 0}}));
  PressKey(window, VK_NEXT);
  EXPECT_EQ(host.shown.back(), (UtcInstant{{2026, 12, 18, 10, 56, 0}}));
  PressKey(window, VK_LEFT);
  EXPECT_EQ(host.shown.back(), (UtcInstant{{2026, 12, 18, 10, 41, 0}}));
  EXPECT_EQ(PickerTime(GetDlgItem(window, kTime)).wHour, 11);
  EXPECT_EQ(PickerTime(GetDlgItem(window, kTime)).wMinute, 41);

  PressKey(window, VK_ESCAPE);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(planner.Handle());
  EXPECT_EQ(host.shown.back(), std::nullopt);
}

TEST_F(PlanATimeWindowTest, ADateAndTimeSetInAPaneArePlannedThereAndNowGoesBack) {
  HWND window = Open();
  HWND places = GetDlgItem(window, kPlace);
  SendMessageW(places, CB_SETCURSEL, 1, 0);
  // CB_SETCURSEL does not notify the parent, so the change is sent by hand. Entry 1 is Tokyo, nine
  // hours ahead: 09:41 UTC reads 18:41 there, and 15:00 there is 06:00 UTC.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(kPlace, CBN_SELCHANGE), reinterpret_cast<LPARAM>(places));
  EXPECT_EQ(PickerTime(GetDlgItem(window, kTime)).wHour, 18);  // the same minute in Tokyo

  SetPickerAsUser(window, kTime, 15, 0);
  EXPECT_EQ(host.shown.back(), (UtcInstant{{2026, 12, 18, 6, 0, 0}}));

  SendMessageW(window, WM_COMMAND, kNow, reinterpret_cast<LPARAM>(GetDlgItem(window, kNow)));
  EXPECT_EQ(host.shown.back(), std::nullopt);
  EXPECT_TRUE(IsWindow(window));
  // Closing with the owner brings back now as well.
  SendMessageW(GetDlgItem(window, kSlider), TBM_SETPOS, TRUE, 3);
  // The message's high word carries no position; the 3 is held by the slider alone.
  SendMessageW(window, WM_HSCROLL, TB_THUMBPOSITION, reinterpret_cast<LPARAM>(GetDlgItem(window, kSlider)));
  // A planned time must stand here, or the nullopt checked after the owner is destroyed would
  // prove nothing.
  EXPECT_TRUE(host.shown.back());
  // Windows destroys owned windows together with their owner, so the planner ends here without a
  // call to Close.
  DestroyWindow(owner.Handle());
  EXPECT_FALSE(planner.Handle());
  EXPECT_EQ(host.shown.back(), std::nullopt);
}

TEST_F(PlanATimeWindowTest, ShowsTheWorkingHoursAndPassesTheUsersChangesOn) {
  using enum Weekday;
  // Hours are minutes after midnight: 8 * 60 + 30 is 510, or 08:30. Friday and Saturday are left
  // out, which are boxes 4 and 5 counted from kMonday.
  host.hours = WorkingHours{8 * 60 + 30, 17 * 60, {Monday, Tuesday, Wednesday, Thursday, Sunday}};
  HWND window = Open();
  const SYSTEMTIME from = PickerTime(GetDlgItem(window, kWorkFrom));
  EXPECT_EQ(from.wHour * 60 + from.wMinute, 8 * 60 + 30);
  std::vector<bool> checked;
  for (int i = 0; i < 7; ++i) checked.push_back(IsDlgButtonChecked(window, kMonday + i) == BST_CHECKED);
  EXPECT_EQ(checked, (std::vector<bool>{true, true, true, true, false, false, true}));  // Monday first

  // Alt+R: Friday's box, by its access key.
  PressKey(window, 'R', KeyWith::Alt);
  EXPECT_TRUE(host.hours.days.Contains(Friday));
  // Only the end may change, to 18:15 or 1095 minutes; the start and the days, now with Friday,
  // must come through untouched.
  SetPickerAsUser(window, kWorkTo, 18, 15);
  EXPECT_EQ(host.hours,
            (WorkingHours{8 * 60 + 30, 18 * 60 + 15, {Monday, Tuesday, Wednesday, Thursday, Friday, Sunday}}));
  planner.Close();
}

}  // namespace
}  // namespace worldial
