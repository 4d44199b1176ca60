// Panes with a place, with the clock moved to Tuesday 5 January 2027, 17:00 UTC (see CMakeLists.txt):
// the time's tool tip says the day's sunrise and sunset, and planning says "Night" where the sun is
// down. In any other run they are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "keyboard_helpers.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr int kToronto = 0, kTromso = 1, kUnreadable = 2;
constexpr wchar_t kUnreadablePlace[] = L"Somewhere;ca;1;2";

std::wstring ShortTime(WORD hour, WORD minute) { return e2e::ShortTime(At(2027, 1, 5, hour, minute)); }

class Places : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSettings();
    StorePanes({{.title = L"Toronto", .zone = L"Eastern Standard Time"},
                {.title = L"Troms\u00f8", .zone = L"W. Europe Standard Time"},
                {.title = L"Nowhere", .zone = L"Eastern Standard Time"}});
    WriteSetting(L"Place0", L"Toronto;CA;43.70;-79.42");
    WriteSetting(L"Place1", L"Troms\u00f8;NO;69.65;18.96");
    WriteSetting(L"Place2", kUnreadablePlace);
  }
  void TearDown() override { ClearSettings(); }

  static std::optional<std::wstring> ToolTip(WorldialProcess& worldial, int pane) {
    return ToolTipText(worldial.Id(), worldial.Pane(pane), worldial.PaneControl(pane, pane_ids::kTimeLabel));
  }
};

TEST_F(Places, TheToolTipSaysTheDaysSunriseAndSunsetAndPlanningSaysNight) {
  if (!MovedClock()) GTEST_SKIP() << kNeedsMovedClock;
  ASSERT_TRUE(TodayIs(2027, 1, 5)) << "the clock moved to " << *MovedClock() << " is not on 5 January 2027";
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  // Published for Toronto that day: sunrise 7:51, sunset 16:55 (a minute either way for rounding).
  std::vector<std::wstring> toronto;
  for (const int rise : {50, 51, 52}) {
    for (const int set : {54, 55, 56}) {
      toronto.push_back(L"Sunrise " + ShortTime(7, static_cast<WORD>(rise)) + L", sunset " +
                        ShortTime(16, static_cast<WORD>(set)));
    }
  }
  const auto torontoTip = [&] {
    const auto tip = ToolTip(worldial, kToronto).value_or(L"");
    // The clocks' next change comes first, on a line of its own.
    const auto sun = tip.substr(tip.find(L'\n') == std::wstring::npos ? 0 : tip.find(L'\n') + 1);
    return std::find(toronto.begin(), toronto.end(), sun) != toronto.end();
  };
  EXPECT_TRUE(WaitUntil(torontoTip)) << ToolTip(worldial, kToronto).value_or(L"(no tool tip)");
  EXPECT_TRUE(WaitUntil([&] {
    return ToolTip(worldial, kTromso).value_or(L"").ends_with(L"\nThe sun does not rise today");
  })) << ToolTip(worldial, kTromso).value_or(L"(no tool tip)");
  // An unreadable place names none: the pane follows its zone and says nothing of the sun, and the
  // stored text stays as it was.
  const std::wstring unreadableTip = ToolTip(worldial, kUnreadable).value_or(L"");
  EXPECT_EQ(unreadableTip.find(L"Sunrise"), std::wstring::npos) << unreadableTip;
  EXPECT_EQ(unreadableTip.find(L"The sun"), std::wstring::npos) << unreadableTip;
  EXPECT_TRUE(WaitUntil([&] { return worldial.PaneText(kUnreadable, pane_ids::kHrText) == L"-5"; }));

  // Planning now: 12:00 in Toronto is working time; 18:00 in Tromsø is after work, in the dark.
  ASSERT_TRUE(PressChord(worldial.Main(), {VK_CONTROL, 'P'}));
  ASSERT_TRUE(worldial.WaitForDialog(L"Plan a Time"));
  EXPECT_TRUE(WaitUntil([&] {
    return worldial.WorkingMark(kToronto) == L"Working hours" && worldial.WorkingMark(kTromso) == L"Night" &&
           worldial.WorkingMark(kUnreadable) == L"Working hours";
  })) << worldial.WorkingMark(kToronto)
      << " / " << worldial.WorkingMark(kTromso);
  worldial.Command(IDM_SAVE_NOW);
  EXPECT_TRUE(WaitUntil([&] { return ReadSetting(L"Place2") == std::wstring(kUnreadablePlace); }));
}

}  // namespace
}  // namespace worldial::e2e
