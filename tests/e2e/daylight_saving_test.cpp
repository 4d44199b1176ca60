#include <gtest/gtest.h>

#include <string>

#include "pane/pane_control_ids.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

// The test programs run from 00:58:30 UTC on 29 March 2026 with the clock moved, once in UTC and
// once in London (tests/e2e/CMakeLists.txt); at 01:00 UTC London moves to summer time. The minute
// and a half leaves room for a loaded machine's slow start of this program and of Worldial.
bool ClockSetBeforeTheChange() {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return now.wYear == 2026 && now.wMonth == 3 && now.wDay == 29 && now.wHour == 0 && now.wMinute >= 58;
}

class DaylightSaving : public WithoutSettings {};

// One pane follows London and one UTC: in either local zone one of their offsets moves by an hour at
// the change, written by the zone and not by the user, so the settings stay unchanged.
TEST_F(DaylightSaving, AnOffsetTheZoneMovesLeavesTheSettingsUnchanged) {
  if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
  ASSERT_TRUE(ClockSetBeforeTheChange()) << "the clock moved to " << *MovedClock() << " is past 01:00 UTC already";
  WriteSetting(L"TimeZone0", L"GMT Standard Time");
  WriteSetting(L"TimeZone1", L"UTC");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  const auto offsets = [&] {
    return worldial.PaneText(0, pane_ids::kHrText) + L"|" + worldial.PaneText(1, pane_ids::kHrText);
  };
  const std::wstring before = offsets();
  ASSERT_TRUE(before == L"0|0") << "started after the change: " << testing::PrintToString(before);
  EXPECT_EQ(WindowText(main), L"Worldial");

  // In UTC, London moves an hour ahead; in London, UTC moves an hour behind.
  ASSERT_TRUE(WaitUntil([&] { return offsets() != before; }, 150s)) << testing::PrintToString(offsets());
  EXPECT_TRUE(offsets() == L"1|0" || offsets() == L"0|-1") << testing::PrintToString(offsets());
  ASSERT_TRUE(RoundTrip(main));
  EXPECT_EQ(WindowText(main), L"Worldial");
}

}  // namespace
}  // namespace worldial::e2e
