// Daylight-saving notices of panes that follow a zone, with the clock moved: faketime starts this
// program, and the program it starts, a week before Europe's clocks go back on 25 October 2026, or
// the day after (the worldial_e2e_notices_* tests, in UTC).
#include <gtest/gtest.h>

#include <string>

#include "pane/pane_control_ids.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr int kBerlin = 0, kTokyo = 1, kFixed = 2;

// The notice as the program words it, in the user's formats: the date in full, the time the clocks
// show as they change without its seconds.
std::wstring Notice(const wchar_t* direction, SYSTEMTIME wallClock, const wchar_t* offsets) {
  wchar_t date[128] = {}, time[64] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &wallClock, nullptr, date, 128, nullptr);
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &wallClock, nullptr, time, 64);
  return std::wstring(L"Clocks go ") + direction + L" 1 hour on " + date + L" at " + time + L" (" + offsets + L")";
}

std::wstring DayAbbreviation(SYSTEMTIME day) {
  wchar_t text[32] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &day, L"ddd", text, 32, nullptr);
  return text;
}

class ChangeNotices : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSettings();
    StorePanes({{.title = L"Berlin", .zone = L"W. Europe Standard Time"},
                {.title = L"Tokyo", .zone = L"Tokyo Standard Time"},
                {.hour = L"1", .title = L"Fixed"}});
  }
  void TearDown() override { ClearSettings(); }

  static std::optional<std::wstring> ToolTip(WorldialProcess& worldial, int pane) {
    return ToolTipText(worldial.Id(), worldial.Pane(pane), worldial.PaneControl(pane, pane_ids::kTimeLabel));
  }
  static std::wstring Mark(WorldialProcess& worldial, int pane) { return worldial.PaneText(pane, pane_ids::kMarks); }
  // Panes that say nothing: no tool tip on the time and no mark.
  static void ExpectQuiet(WorldialProcess& worldial, int pane) {
    EXPECT_EQ(ToolTip(worldial, pane).value_or(L""), L"") << pane;
    EXPECT_EQ(worldial.PaneControl(pane, pane_ids::kMarks), nullptr) << pane;
  }
};

TEST_F(ChangeNotices, AWeekBeforeTheChangeTheToolTipSaysWhenAndTheMarkShows) {
  if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
  ASSERT_TRUE(TodayIs(2026, 10, 18)) << "the clock moved to " << *MovedClock() << " is not on 18 October 2026";
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  const SYSTEMTIME change{2026, 10, 0, 25, 3, 0, 0, 0};
  const std::wstring notice = Notice(L"back", change, L"UTC+02:00 to UTC+01:00");
  EXPECT_TRUE(WaitUntil([&] { return ToolTip(worldial, kBerlin) == notice; }))
      << ToolTip(worldial, kBerlin).value_or(L"(no tool tip)") << " instead of " << notice;
  EXPECT_EQ(Mark(worldial, kBerlin), L"Clocks go back " + DayAbbreviation(change));
  ExpectQuiet(worldial, kTokyo);
  ExpectQuiet(worldial, kFixed);
}

TEST_F(ChangeNotices, AfterTheChangeTheToolTipSaysTheNextOneAndNoMarkShows) {
  if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
  ASSERT_TRUE(TodayIs(2026, 10, 26)) << "the clock moved to " << *MovedClock() << " is not on 26 October 2026";
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  const std::wstring notice = Notice(L"forward", {2027, 3, 0, 28, 2, 0, 0, 0}, L"UTC+01:00 to UTC+02:00");
  EXPECT_TRUE(WaitUntil([&] { return ToolTip(worldial, kBerlin) == notice; }))
      << ToolTip(worldial, kBerlin).value_or(L"(no tool tip)") << " instead of " << notice;
  EXPECT_EQ(worldial.PaneControl(kBerlin, pane_ids::kMarks), nullptr);
  ExpectQuiet(worldial, kTokyo);
  ExpectQuiet(worldial, kFixed);
}

}  // namespace
}  // namespace worldial::e2e
