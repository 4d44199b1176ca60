// Finding a time for a call end to end: Find Next and Previous, the day strip by mouse and
// keyboard, a pane's own working hours, the weekly drift line and a saved calendar event. These
// tests run with the clock moved (see CMakeLists.txt), the program in UTC: FindATime on Friday
// 15 January 2027 at 16:30 UTC, WeeklyDrift on Monday 1 March 2027 at 14:00 UTC, two weeks before
// the US clocks go forward.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "file_dialog_helpers.h"
#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "planner/find_a_time_panel_win32.h"
#include "planner/frm_plan_a_time_win32.h"
#include "resources/resource_ids.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

using namespace plan_a_time_ids;

constexpr int kLabel7Id = 91;

HWND OpenPlanner(WorldialProcess& worldial) {
  if (!PressChord(worldial.Main(), {VK_CONTROL, 'P'})) return nullptr;
  return worldial.WaitForDialog(L"Plan a Time");
}

// The local clock's label shows that time of day.
bool LocalClockShows(WorldialProcess& worldial, const SYSTEMTIME& time) {
  return WaitUntil([&] { return WindowText(GetDlgItem(worldial.Main(), kLabel7Id)) == LongTime(time); });
}

bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// Chooses a place in "In:" as the user does.
void ChoosePlace(HWND planner, int place) {
  HWND list = GetDlgItem(planner, kPlace);
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(place), 0);
  SendMessageW(planner, WM_COMMAND, MAKEWPARAM(kPlace, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// A click in the middle of the strip's column, as its columns lie at its present size.
void ClickColumn(HWND strip, int column) {
  RECT client{};
  GetClientRect(strip, &client);
  const int left = client.right * 34 / 100;  // the names take the first 34%
  const auto edge = [&](int c) { return left + (client.right - 1 - left) * c / 24; };
  const int x = (edge(column) + edge(column + 1)) / 2, y = client.bottom / 2;
  PostMessageW(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(strip, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

class FindATime : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
    ASSERT_TRUE(TodayIs(2027, 1, 15)) << "the clock moved to " << *MovedClock() << " is not on that day";
    ClearSettings();
    StorePanes({{L"0", L"0", L"London", L"GMT Standard Time"}, {L"-5", L"0", L"New York", L"Eastern Standard Time"}});
  }
  void TearDown() override { ClearSettings(); }
};

TEST_F(FindATime, FindNextPlansMondayAtTwoAndTheStripAndTheKeysStepThroughTheDay) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND planner = OpenPlanner(worldial);
  ASSERT_TRUE(planner);
  HWND strip = GetDlgItem(planner, kDayStrip);
  ASSERT_TRUE(strip);

  WorldialProcess::PressButton(planner, kFindNext);
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 18, 14, 0)));
  EXPECT_TRUE(WaitUntil([&] {
    return worldial.PaneText(1, pane_ids::kTimeLabel).find(LongTime(At(2027, 1, 18, 9, 0))) != std::wstring::npos;
  }));
  // The strip says the moment everywhere, each place at work; nothing had to be given up.
  const std::wstring spoken = WindowText(strip);
  EXPECT_TRUE(Contains(spoken, L"London " + ShortTime(At(2027, 1, 18, 14, 0)) + L", working hours")) << spoken;
  EXPECT_TRUE(Contains(spoken, L"New York " + ShortTime(At(2027, 1, 18, 9, 0)) + L", working hours")) << spoken;
  EXPECT_EQ(WindowText(GetDlgItem(planner, kFound)), L"");

  // Shift+Find Next goes back to the time before: Friday at 16:00, the last hour all three share.
  ASSERT_TRUE(PressChord(GetDlgItem(planner, kFindNext), {VK_SHIFT, VK_SPACE}));
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 15, 16, 0)));
  WorldialProcess::PressButton(planner, kFindNext);
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 18, 14, 0)));

  // A click on a column plans its hour; then the keys move by hours and to the day's ends.
  ClickColumn(strip, 10);
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 18, 10, 0)));
  ASSERT_TRUE(PressChord(strip, {VK_RIGHT}));
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 18, 11, 0)));
  ASSERT_TRUE(PressChord(strip, {VK_END}));
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 18, 23, 0)));
  ASSERT_TRUE(PressChord(strip, {VK_HOME}));
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 18, 0, 0)));
  EXPECT_TRUE(Contains(WindowText(strip), L"New York " + ShortTime(At(2027, 1, 17, 19, 0)) + L", off hours"));
}

TEST_F(FindATime, WithoutACommonTimeItPlansTheBestCompromiseAndNamesWhoIsOutside) {
  StorePanes({{L"0", L"0", L"London", L"GMT Standard Time"}, {L"9", L"0", L"Tokyo", L"Tokyo Standard Time"}});
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND planner = OpenPlanner(worldial);
  ASSERT_TRUE(planner);
  WorldialProcess::PressButton(planner, kFindNext);
  // Monday at 09:00 UTC: London and the local time at work, Tokyo in its evening, not yet its night.
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 18, 9, 0)));
  const std::wstring found = WindowText(GetDlgItem(planner, kFound));
  EXPECT_TRUE(Contains(found, L"No time in the next 14 days is inside everyone's working hours.")) << found;
  EXPECT_TRUE(Contains(found, L"Tokyo: " + ShortTime(At(2027, 1, 18, 18, 0)) + L", after working hours")) << found;
}

TEST_F(FindATime, APanesOwnHoursStayAcrossARestartAndGoIntoAnExport) {
  TempFolder folder;
  const std::wstring exported = folder.File(L"hours.wds");
  {
    WorldialProcess worldial;
    ASSERT_TRUE(worldial.Main());
    HWND planner = OpenPlanner(worldial);
    ASSERT_TRUE(planner);
    ChoosePlace(planner, 2);  // New York
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowEnabled(GetDlgItem(planner, kDefaultHours)); }));
    SendMessageW(GetDlgItem(planner, kMonday + 4), BM_CLICK, 0, 0);  // no work on Fridays in New York
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(planner, kDefaultHours)) != FALSE; }));
    worldial.Command(IDM_SAVE_NOW);
    ASSERT_TRUE(WaitUntil([&] { return ReadSetting(L"WorkingHours1") == L"09:00-17:00 1234"; }));
    EXPECT_FALSE(ReadSetting(L"WorkingHours0"));
    EXPECT_FALSE(ReadSetting(L"WorkingHours"));  // the default stays as it was
    worldial.Command(IDM_EXPORT);
    HWND save = WaitForFileDialog(worldial.Id());
    ASSERT_TRUE(save);
    ASSERT_TRUE(ChooseFile(save, exported));
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(exported).find("TotalPanels=2") != std::string::npos; }));
    EXPECT_NE(ReadFileBytes(exported).find("\r\nWorkingHours1=09:00-17:00 1234\r\n"), std::string::npos);
    PostMessageW(worldial.Main(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(worldial.WaitForExit());
  }
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND planner = OpenPlanner(worldial);
  ASSERT_TRUE(planner);
  ChoosePlace(planner, 2);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(planner, kDefaultHours)) != FALSE; }));
  EXPECT_EQ(SendMessageW(GetDlgItem(planner, kMonday + 4), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(Contains(WindowText(GetDlgItem(planner, kHoursOwner)), L"New York"));
  // London works the default, Fridays too.
  ChoosePlace(planner, 1);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowEnabled(GetDlgItem(planner, kDefaultHours)); }));
  EXPECT_EQ(SendMessageW(GetDlgItem(planner, kMonday + 4), BM_GETCHECK, 0, 0), BST_CHECKED);
  // "Default" gives New York the default back, and the key goes at the next save.
  ChoosePlace(planner, 2);
  WorldialProcess::PressButton(planner, kDefaultHours);
  ASSERT_TRUE(
      WaitUntil([&] { return SendMessageW(GetDlgItem(planner, kMonday + 4), BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  worldial.Command(IDM_SAVE_NOW);
  EXPECT_TRUE(WaitUntil([&] { return !ReadSetting(L"WorkingHours1"); }));
}

TEST_F(FindATime, SaveAsEventWritesTheFoundCallInUtc) {
  TempFolder folder;
  const std::wstring path = folder.File(L"call.ics");
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND planner = OpenPlanner(worldial);
  ASSERT_TRUE(planner);
  WorldialProcess::PressButton(planner, kFindNext);
  ASSERT_TRUE(LocalClockShows(worldial, At(2027, 1, 18, 14, 0)));
  WorldialProcess::PressButton(planner, kSaveEvent);
  HWND save = WaitForFileDialog(worldial.Id());
  ASSERT_TRUE(save);
  ASSERT_TRUE(ChooseFile(save, path));
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(path).find("END:VCALENDAR\r\n") != std::string::npos; }));
  const std::string text = ReadFileBytes(path);
  for (const char* line : {"BEGIN:VEVENT\r\n", "DTSTART:20270118T140000Z\r\n", "DTEND:20270118T150000Z\r\n",
                           "SUMMARY:Call\r\n", "DESCRIPTION:Local System Time: "}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
  EXPECT_NE(text.find("DTSTAMP:20270115T"), std::string::npos);
  EXPECT_NE(text.find("\\nNew York: "), std::string::npos);
}

TEST(WeeklyDrift, ACallPlannedTwoWeeksBeforeAChangeSaysWhenItMovesForWhom) {
  if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
  ASSERT_TRUE(TodayIs(2027, 3, 1)) << "the clock moved to " << *MovedClock() << " is not on that day";
  ClearSettings();
  StorePanes({{L"0", L"0", L"London", L"GMT Standard Time"}, {L"-5", L"0", L"New York", L"Eastern Standard Time"}});
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  HWND planner = OpenPlanner(worldial);
  ASSERT_TRUE(planner);
  // Now, at about 14:00 UTC on a Monday: from 14 March New York is an hour later, from 28 March London.
  HWND drift = GetDlgItem(planner, kDrift);
  ASSERT_TRUE(WaitUntil([&] { return !WindowText(drift).empty(); }));
  const std::wstring text = WindowText(drift);
  EXPECT_EQ(text.rfind(L"Weekly at this time: ", 0), 0u) << text;
  EXPECT_TRUE(Contains(text, L"it is 1 hour later in London")) << text;
  EXPECT_TRUE(Contains(text, L"it is 1 hour later in New York")) << text;
  ClearSettings();
}

}  // namespace
}  // namespace worldial::e2e
