// The planner across a change of a place's clocks, read in New York. These tests run with the clock
// moved (see CMakeLists.txt), the program in UTC: a time New York's clocks skip, on 14 March 2027, and
// one they show twice, on 7 November 2027.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "planner/frm_plan_a_time_win32.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

using namespace plan_a_time_ids;

class PlannerAcrossAChange : public ::testing::Test {
 protected:
  // Skips outside a moved-clock run; fails in one whose clock is not on that day (UTC).
  void StartOn(WORD year, WORD month, WORD day) {
    if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
    ASSERT_TRUE(TodayIs(year, month, day)) << "the clock moved to " << *MovedClock() << " is not on that day";
    ClearSettings();
    StorePanes({{L"0", L"0", L"New York", L"Eastern Standard Time"}});
    worldial_ = std::make_unique<WorldialProcess>();
    ASSERT_TRUE(worldial_->Main());
    ASSERT_TRUE(PressChord(worldial_->Main(), {VK_CONTROL, 'P'}));
    planner_ = worldial_->WaitForDialog(L"Plan a Time");
    ASSERT_TRUE(planner_);
    // In: New York.
    HWND places = GetDlgItem(planner_, kPlace);
    SendMessageW(places, CB_SETCURSEL, 1, 0);
    SendMessageW(planner_, WM_COMMAND, MAKEWPARAM(kPlace, CBN_SELCHANGE), reinterpret_cast<LPARAM>(places));
  }
  void TearDown() override {
    if (worldial_) {
      PostMessageW(worldial_->Main(), WM_CLOSE, 0, 0);
      EXPECT_TRUE(worldial_->WaitForExit());
    }
    ClearSettings();
  }

  // Steps the Time picker's hour as the arrow keys do.
  bool StepHour(WORD key) {
    if (!hourChosen_) {
      hourChosen_ = true;
      if (!PressChord(GetDlgItem(planner_, kTime), {VK_RIGHT})) return false;
    }
    return PressChord(GetDlgItem(planner_, kTime), {key});
  }
  bool hourChosen_ = false;
  bool NewYorkShows(const SYSTEMTIME& time, const wchar_t* hourOffset) {
    return WaitUntil([&] {
      return worldial_->PaneText(0, pane_ids::kTimeLabel) == ShortDate(time) + L" " + LongTime(time) &&
             worldial_->PaneText(0, pane_ids::kHrText) == hourOffset;
    });
  }
  std::wstring Notice() { return WindowText(GetDlgItem(planner_, kNotice)); }

  std::unique_ptr<WorldialProcess> worldial_;
  HWND planner_ = nullptr;
};

// 05:00 UTC is midnight in New York; its clocks go from 02:00 to 03:00.
TEST_F(PlannerAcrossAChange, TheTimePickerStepsAcrossASkippedHourEitherWayAndSaysWhatShows) {
  StartOn(2027, 3, 14);
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_TRUE(StepHour(VK_UP));
  ASSERT_TRUE(NewYorkShows(At(2027, 3, 14, 1, 0), L"-5")) << worldial_->PaneText(0, pane_ids::kTimeLabel);
  EXPECT_EQ(Notice(), L"");
  ASSERT_TRUE(StepHour(VK_UP));
  ASSERT_TRUE(NewYorkShows(At(2027, 3, 14, 3, 0), L"-4")) << worldial_->PaneText(0, pane_ids::kTimeLabel);
  EXPECT_EQ(Notice(), ShortTime(At(2027, 3, 14, 2, 0)) + L" does not happen in New York: clocks go forward at " +
                          ShortTime(At(2027, 3, 14, 2, 0)) + L". Showing " + ShortTime(At(2027, 3, 14, 3, 0)) + L".");
  // Back down, out of the gap; and up past it.
  ASSERT_TRUE(StepHour(VK_DOWN));
  EXPECT_TRUE(NewYorkShows(At(2027, 3, 14, 1, 0), L"-5")) << worldial_->PaneText(0, pane_ids::kTimeLabel);
  EXPECT_TRUE(WaitUntil([&] { return Notice().empty(); })) << Notice();
  ASSERT_TRUE(StepHour(VK_UP));
  ASSERT_TRUE(StepHour(VK_UP));
  EXPECT_TRUE(NewYorkShows(At(2027, 3, 14, 3, 0), L"-4")) << worldial_->PaneText(0, pane_ids::kTimeLabel);
  EXPECT_TRUE(WaitUntil([&] { return Notice().empty(); })) << Notice();
}

// 04:30 UTC is 00:30 in New York; its clocks go back from 02:00 to 01:00.
TEST_F(PlannerAcrossAChange, ATimeShownTwiceSaysWhichShowsAndTheKeyboardChoosesTheOther) {
  StartOn(2027, 11, 7);
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_TRUE(StepHour(VK_UP));
  ASSERT_TRUE(NewYorkShows(At(2027, 11, 7, 1, 30), L"-4")) << worldial_->PaneText(0, pane_ids::kTimeLabel);
  const std::wstring twice = ShortTime(At(2027, 11, 7, 1, 30)) + L" happens twice in New York: clocks go back at " +
                             ShortTime(At(2027, 11, 7, 2, 0)) + L". Showing the ";
  EXPECT_EQ(Notice(), twice + L"earlier one, at UTC-04:00.");
  HWND other = GetDlgItem(planner_, kOtherShowing);
  EXPECT_TRUE(IsWindowVisible(other));
  EXPECT_EQ(WindowText(other), L"Later showin&g (UTC-05:00)");
  ASSERT_TRUE(PressChord(GetDlgItem(planner_, kTime), {VK_MENU, 'G'}));
  EXPECT_TRUE(NewYorkShows(At(2027, 11, 7, 1, 30), L"-5")) << worldial_->PaneText(0, pane_ids::kTimeLabel);
  EXPECT_TRUE(WaitUntil([&] { return Notice() == twice + L"later one, at UTC-05:00."; })) << Notice();
  ASSERT_TRUE(PressChord(other, {VK_SPACE}));
  EXPECT_TRUE(NewYorkShows(At(2027, 11, 7, 1, 30), L"-4")) << worldial_->PaneText(0, pane_ids::kTimeLabel);
}

}  // namespace
}  // namespace worldial::e2e
