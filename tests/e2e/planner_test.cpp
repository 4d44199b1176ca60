// The "Plan a Time" window end to end. These tests run with the clock moved (see CMakeLists.txt):
// the program starts on Saturday 24 October 2026 at 12:00 UTC, in UTC, thirteen hours before
// Central Europe leaves summer time (25 October, 01:00 UTC).
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "clipboard_helpers.h"
#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "planner/frm_plan_a_time_win32.h"
#include "tray_and_menus_helpers.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

using namespace plan_a_time_ids;

constexpr int kLabel7Id = 91;
constexpr wchar_t kCaption[] = L"Plan a Time";

// Every value of the settings key, to see that planning stores nothing.
std::map<std::wstring, std::wstring> StoredSettings() {
  std::map<std::wstring, std::wstring> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD nameLength = 256;
    if (RegEnumValueW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    values[name] = ReadSetting(name).value_or(L"(not text)");
  }
  RegCloseKey(key);
  return values;
}

// The general date-and-time text the panes show.
std::wstring PaneText(const SYSTEMTIME& time) { return ShortDate(time) + L" " + LongTime(time); }

// A copied line: title, abbreviated day, short date, time without seconds, offset from UTC.
std::wstring CopiedLine(const std::wstring& title, const SYSTEMTIME& time, const std::wstring& offset) {
  wchar_t day[32] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, L"ddd", day, 32, nullptr);
  wchar_t clock[64] = {};
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &time, nullptr, clock, 64);
  return title + L": " + day + L" " + ShortDate(time) + L" " + clock + L" (" + offset + L")\r\n";
}

class Planner : public ::testing::Test {
 protected:
  // Mumbai at a fixed 5:30 ahead of the local time, Berlin by its zone.
  void SetUp() override {
    if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    ASSERT_TRUE(utc.wYear == 2026 && utc.wMonth == 10 && utc.wDay == 24)
        << "the clock moved to " << *MovedClock() << " is not on 24 October 2026";
    ClearSettings();
    StorePanes({{L"5", L"30", L"Mumbai"}, {L"2", L"0", L"Berlin", L"W. Europe Standard Time"}});
  }
  void TearDown() override { ClearSettings(); }

  // Opens the planner with Ctrl+P from the main window.
  static HWND OpenByShortcut(WorldialProcess& worldial) {
    if (!PressChord(worldial.Main(), {VK_CONTROL, 'P'})) return nullptr;
    return worldial.WaitForDialog(kCaption);
  }

  // Opens the pane menu with Shift+F10 from the pane's hour box and picks "Plan a Time...".
  static HWND OpenFromPaneMenu(WorldialProcess& worldial, int pane) {
    if (!PickFromContextMenu(worldial, worldial.PaneControl(pane, pane_ids::kHrText), 'P')) return nullptr;
    return worldial.WaitForDialog(kCaption);
  }

  // Moves the slider as dragging it there would.
  static void Slide(HWND planner, int quarterHours) {
    HWND slider = GetDlgItem(planner, kSlider);
    SendMessageW(slider, TBM_SETPOS, TRUE, quarterHours);
    SendMessageW(planner, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, quarterHours), reinterpret_cast<LPARAM>(slider));
  }

  // The local time, then each pane's time and offset boxes.
  static std::vector<std::wstring> Shown(WorldialProcess& worldial) {
    std::vector<std::wstring> texts{WindowText(GetDlgItem(worldial.Main(), kLabel7Id))};
    for (int i = 0; i < worldial.PaneCount(); ++i) {
      texts.push_back(worldial.PaneText(i, pane_ids::kTimeLabel) + L" " + worldial.PaneText(i, pane_ids::kHrText) +
                      L":" + worldial.PaneText(i, pane_ids::kMinText));
    }
    return texts;
  }

  // Whether every label shows now again, within a second either way.
  static bool ShowsNow(WorldialProcess& worldial) {
    const auto among = [](const std::wstring& text, const std::vector<std::wstring>& texts) {
      return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    SYSTEMTIME now{};
    GetLocalTime(&now);
    std::vector<std::wstring> localTimes;
    for (const std::wstring& text : ShiftedNowTexts(0, 0)) localTimes.push_back(text.substr(text.find(L' ') + 1));
    return among(WindowText(GetDlgItem(worldial.Main(), kLabel7Id)), localTimes) &&
           among(worldial.PaneText(0, pane_ids::kTimeLabel), ShiftedNowTexts(5, 30)) &&
           among(worldial.PaneText(1, pane_ids::kTimeLabel), ShiftedNowTexts(2, 0)) &&
           worldial.PaneText(1, pane_ids::kHrText) == L"2";
  }
};

TEST_F(Planner, ShowsThePlannedMomentOnEveryLabelAcrossAChangeAndNowCloseAndEscapeBringBackNow) {
  const auto stored = StoredSettings();
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND planner = OpenByShortcut(worldial);
  ASSERT_TRUE(planner);
  EXPECT_EQ(GetWindow(planner, GW_OWNER), worldial.Main());

  // A quarter hour before Berlin's clocks go back from 03:00 to 02:00, and a quarter hour after.
  Slide(planner, 51);
  EXPECT_TRUE(WaitUntil([&] { return Shown(worldial)[0] == LongTime(At(2026, 10, 25, 0, 45)); }));
  EXPECT_EQ(Shown(worldial),
            (std::vector<std::wstring>{LongTime(At(2026, 10, 25, 0, 45)), PaneText(At(2026, 10, 25, 6, 15)) + L" 5:30",
                                       PaneText(At(2026, 10, 25, 2, 45)) + L" 2:0"}));
  Slide(planner, 53);
  EXPECT_EQ(Shown(worldial),
            (std::vector<std::wstring>{LongTime(At(2026, 10, 25, 1, 15)), PaneText(At(2026, 10, 25, 6, 45)) + L" 5:30",
                                       PaneText(At(2026, 10, 25, 2, 15)) + L" 1:0"}));
  // The places to read a date and time in: the local time, then the panes by their titles.
  HWND places = GetDlgItem(planner, kPlace);
  ASSERT_EQ(SendMessageW(places, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(WindowText(places), L"Local System Time");

  // "Now" brings back now, at once, and the planner stays open.
  WorldialProcess::PressButton(planner, kNow);
  EXPECT_TRUE(WaitUntil([&] { return ShowsNow(worldial); }));
  EXPECT_TRUE(IsWindow(planner));
  // So does Close, after another moment was planned.
  Slide(planner, -8);
  EXPECT_TRUE(WaitUntil([&] { return !ShowsNow(worldial); }));
  WorldialProcess::PressButton(planner, kClose);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(planner); }));
  EXPECT_TRUE(ShowsNow(worldial));

  // From the pane's menu, then Escape.
  planner = OpenFromPaneMenu(worldial, 1);
  ASSERT_TRUE(planner);
  Slide(planner, 40);
  EXPECT_TRUE(WaitUntil([&] { return !ShowsNow(worldial); }));
  ASSERT_TRUE(PressChord(GetDlgItem(planner, kSlider), {VK_ESCAPE}));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(planner); }));
  EXPECT_TRUE(ShowsNow(worldial));
  // The title never said anything was unsaved, and nothing was stored.
  EXPECT_EQ(WindowText(worldial.Main()), L"Worldial");
  PostMessageW(worldial.Main(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(worldial.WaitForExit());
  EXPECT_EQ(StoredSettings(), stored);
}

TEST_F(Planner, MarksWorkingHoursStoresOnlyTheirChangeAndCopiesTheTimesShown) {
  const auto stored = StoredSettings();
  ClearClipboard();
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  EXPECT_EQ(worldial.WorkingMark(0), L"");
  HWND planner = OpenFromPaneMenu(worldial, 0);
  ASSERT_TRUE(planner);
  // Saturday: nobody works.
  EXPECT_TRUE(
      WaitUntil([&] { return worldial.WorkingMark(0) == L"Off hours" && worldial.WorkingMark(1) == L"Off hours"; }));
  // Friday 23 October at 12:00 UTC: Mumbai's 17:30 is after work, Berlin's 14:00 within it.
  Slide(planner, -96);
  EXPECT_TRUE(WaitUntil(
      [&] { return worldial.WorkingMark(0) == L"Off hours" && worldial.WorkingMark(1) == L"Working hours"; }));
  EXPECT_FALSE(ReadSetting(L"WorkingHours"));

  // Friday is no working day any more: the one new key holds the change, and Berlin is off too.
  PostMessageW(GetDlgItem(planner, kMonday + 4), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return ReadSetting(L"WorkingHours") == L"09:00-17:00 1234"; }));
  EXPECT_TRUE(WaitUntil([&] { return worldial.WorkingMark(1) == L"Off hours"; }));

  // The planned times, as Unicode text.
  WorldialProcess::PressButton(planner, kCopy);
  const std::wstring planned = CopiedLine(L"Local System Time", At(2026, 10, 23, 12, 0), L"UTC+00:00") +
                               CopiedLine(L"Mumbai", At(2026, 10, 23, 17, 30), L"UTC+05:30") +
                               CopiedLine(L"Berlin", At(2026, 10, 23, 14, 0), L"UTC+02:00");
  EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == planned; })) << ClipboardText();

  // Closed, the planner takes the marks with it; Ctrl+Shift+C copies the times of now.
  WorldialProcess::PressButton(planner, kClose);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(planner); }));
  // (Berlin keeps its mark of the change of its clocks.)
  EXPECT_TRUE(WaitUntil([&] { return worldial.WorkingMark(0).empty() && worldial.WorkingMark(1).empty(); }));
  EXPECT_EQ(worldial.PaneText(1, pane_ids::kMarks), L"Clocks go back Sun");
  ClearClipboard();
  ASSERT_TRUE(PressChord(worldial.Main(), {VK_CONTROL, VK_SHIFT, 'C'}));
  SYSTEMTIME now{};
  GetLocalTime(&now);
  wchar_t day[32] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &now, L"ddd", day, 32, nullptr);
  EXPECT_TRUE(WaitUntil([&] {
    const std::wstring text = ClipboardText();
    return text.starts_with(L"Local System Time: " + std::wstring(day) + L" " + ShortDate(now) + L" ") &&
           text.find(L"\r\nMumbai: ") != std::wstring::npos && text.ends_with(L"(UTC+02:00)\r\n");
  })) << ClipboardText();

  PostMessageW(worldial.Main(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(worldial.WaitForExit());
  auto expected = stored;
  expected[L"WorkingHours"] = L"09:00-17:00 1234";
  EXPECT_EQ(StoredSettings(), expected);
}

// The planner's own shortcuts work while it has the focus; the main window's others do not.
TEST_F(Planner, CtrlShiftCAndCtrlPWorkInThePlannerAndCtrlXIsNoExitThere) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND planner = OpenByShortcut(worldial);
  ASSERT_TRUE(planner);
  Slide(planner, -96);
  HWND slider = GetDlgItem(planner, kSlider);
  ClearClipboard();
  ASSERT_TRUE(PressChord(slider, {VK_CONTROL, VK_SHIFT, 'C'}));
  EXPECT_TRUE(WaitUntil([&] {
    return ClipboardText().starts_with(CopiedLine(L"Local System Time", At(2026, 10, 23, 12, 0), L"UTC+00:00"));
  })) << ClipboardText();

  // Ctrl+P there brings the same planner forward, its planned moment kept.
  ASSERT_TRUE(PressChord(slider, {VK_CONTROL, 'P'}));
  EXPECT_EQ(worldial.WaitForDialog(kCaption), planner);
  EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), -96);
  ASSERT_TRUE(PressChord(slider, {VK_CONTROL, 'X'}));
  ClearClipboard();
  ASSERT_TRUE(PressChord(slider, {VK_CONTROL, VK_SHIFT, 'C'}));
  EXPECT_TRUE(WaitUntil([&] { return !ClipboardText().empty(); }));
  EXPECT_TRUE(IsWindow(worldial.Main()) && IsWindow(planner));

  PostMessageW(worldial.Main(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(worldial.WaitForExit());
}

// Typed over while the planner is open, a pane's offset moves its mark and its title shows among the
// places at once.
TEST_F(Planner, TheMarksAndTheListOfPlacesFollowAPaneTypedOver) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND planner = OpenByShortcut(worldial);
  ASSERT_TRUE(planner);
  // Friday 23 October at 12:00 UTC: Mumbai's 17:30 is after work, at 4:30 ahead 16:30 is not.
  Slide(planner, -96);
  EXPECT_TRUE(WaitUntil([&] { return worldial.WorkingMark(0) == L"Off hours"; }));
  worldial.Type(worldial.PaneControl(0, pane_ids::kHrText), L"4");
  EXPECT_TRUE(WaitUntil([&] { return worldial.WorkingMark(0) == L"Working hours"; }));

  worldial.Type(worldial.PaneControl(0, pane_ids::kZoneTitle), L"Dubai");
  HWND places = GetDlgItem(planner, kPlace);
  const auto place = [&](int row) {
    std::wstring name(static_cast<std::size_t>(SendMessageW(places, CB_GETLBTEXTLEN, row, 0)), L'\0');
    SendMessageW(places, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(name.data()));
    return name;
  };
  EXPECT_TRUE(WaitUntil([&] { return place(1) == L"Dubai"; })) << place(1);
  EXPECT_EQ(SendMessageW(places, CB_GETCOUNT, 0, 0), 3);

  PostMessageW(worldial.Main(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(worldial.WaitForExit());
}

}  // namespace
}  // namespace worldial::e2e
