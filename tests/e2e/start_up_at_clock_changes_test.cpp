// Start-up a moment before the local clock changes: daylight saving begins or ends, or a new year
// begins. The test command moves the clock there (scripts/moved-clock.sh), which the program started
// here inherits, and the program starts a second before the change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "pane/pane_control_ids.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr int kLocalTimeLabelId = 91;
constexpr ULONGLONG kTicksPerSecond = 10'000'000;

ULONGLONG NowUtcTicks() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return ULARGE_INTEGER{{now.dwLowDateTime, now.dwHighDateTime}}.QuadPart;
}

// The long-time texts of local now and of the second before.
std::vector<std::wstring> LocalNowTexts() {
  std::vector<std::wstring> texts;
  for (const ULONGLONG back : {ULONGLONG{0}, kTicksPerSecond}) {
    const ULARGE_INTEGER at{.QuadPart = NowUtcTicks() - back};
    const FILETIME utc{at.LowPart, at.HighPart};
    FILETIME local{};
    SYSTEMTIME time{};
    FileTimeToLocalFileTime(&utc, &local);
    FileTimeToSystemTime(&local, &time);
    texts.push_back(LongTime(time));
  }
  return texts;
}

bool OneOf(const std::wstring& text, const std::vector<std::wstring>& texts) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(StartUpAtAClockChange, TheClockStartsWithFixedAndFollowingPanesAndRunsOnPastTheChange) {
  if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
  ClearSettings();
  // A fixed pane and two that follow zones whose clocks change.
  const std::pair<const wchar_t*, const wchar_t*> stored[] = {{L"NumPanes", L"3"},
                                                              {L"HourStore0", L"5"},
                                                              {L"MinuteStore0", L"30"},
                                                              {L"TimeZone1", L"W. Europe Standard Time"},
                                                              {L"TimeZone2", L"Eastern Standard Time"}};
  for (const auto& [name, value] : stored) WriteSetting(name, value);
  // Every change comes at a full hour of UTC, which the test command moved the clock to some seconds
  // before: the program starts a second before it. Begun after it, the test would straddle nothing.
  constexpr ULONGLONG kHour = 3600 * kTicksPerSecond;
  const ULONGLONG change = (NowUtcTicks() + kHour / 2) / kHour * kHour;
  ASSERT_TRUE(WaitUntil([&] { return NowUtcTicks() >= change - kTicksPerSecond; }, kWaitLimit));
  ASSERT_LT(NowUtcTicks(), change) << "the clock moved to " << *MovedClock()
                                   << " passed the change before the test could start Worldial";

  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntil([&] { return NowUtcTicks() >= change + 2 * kTicksPerSecond; }, 30s));
  ASSERT_TRUE(worldial.Running());
  EXPECT_TRUE(WaitUntil([&] { return OneOf(WindowText(GetDlgItem(main, kLocalTimeLabelId)), LocalNowTexts()); }))
      << testing::PrintToString(WindowText(GetDlgItem(main, kLocalTimeLabelId)));
  EXPECT_TRUE(WaitUntil([&] { return OneOf(worldial.PaneText(0, pane_ids::kTimeLabel), ShiftedNowTexts(5, 30)); }))
      << testing::PrintToString(worldial.PaneText(0, pane_ids::kTimeLabel));
  for (const int following : {1, 2}) EXPECT_FALSE(worldial.PaneText(following, pane_ids::kTimeLabel).empty());
  ClearSettings();
}

}  // namespace
}  // namespace worldial::e2e
