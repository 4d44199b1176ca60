#include <gtest/gtest.h>

#include "support/form1_doubles.h"

namespace worldial::form1_test {
namespace {

using test_doubles::Form1Fixture;

// Six panes; the local clock reads 10:30:15 in Central Europe (9:30:15 UTC).
struct Form1Zones : Form1Fixture, testing::Test {
  void Start() {
    form.Load(L"");
    view.calls.clear();
  }
  std::wstring Offsets(int index) { return form.Pane(index).HrTextProp() + L"|" + form.Pane(index).MinTextProp(); }
};

TEST_F(Form1Zones, AChosenZoneTitlesADefaultPaneAndIsSavedWhileFollowed) {
  Start();
  form.Pane(1).SetZoneTitleProp(L"Head office");
  form.FollowZone(0, test_doubles::Tokyo());
  form.FollowZone(1, test_doubles::India());
  EXPECT_EQ(form.Pane(0).ZoneTitleProp(), L"Osaka, Sapporo, Tokyo");
  EXPECT_EQ(form.Pane(1).ZoneTitleProp(), L"Head office");
  EXPECT_EQ(Offsets(0), L"8|0");
  EXPECT_EQ(Offsets(1), L"4|30");
  EXPECT_NE(view.title, L"Worldial");

  form.SaveNow();
  EXPECT_EQ(store.Read(L"TimeZone0"), L"Tokyo Standard Time");
  EXPECT_EQ(store.Read(L"TimeZone1"), L"India Standard Time");
  EXPECT_EQ(store.Read(L"HourStore0"), L"8");

  form.FixOffset(1);
  EXPECT_FALSE(form.Pane(1).FollowsZone());
  EXPECT_EQ(Offsets(1), L"4|30");
  form.SaveNow();
  EXPECT_FALSE(store.Read(L"TimeZone1"));
  EXPECT_EQ(store.Read(L"MinuteStore1"), L"30");
}

TEST_F(Form1Zones, StartUpFollowsStoredZonesAndKeepsOnesTheSystemLacks) {
  store.SaveSetting(L"TimeZone2", L"Tokyo Standard Time");
  store.SaveSetting(L"HourStore3", L"-4");
  store.SaveSetting(L"TimeZone3", L"Atlantis Standard Time");
  Start();
  EXPECT_TRUE(form.Pane(2).FollowsZone());
  EXPECT_EQ(Offsets(2), L"8|0");
  EXPECT_EQ(view.title, L"Worldial");  // the zone's offset is what start-up shows, not an edit
  form.Tick();
  EXPECT_EQ(form.Pane(2).TimeLabel(), L"2026-12-17 18:30:15");
  EXPECT_FALSE(form.Pane(3).FollowsZone());
  EXPECT_EQ(form.Pane(3).TimeLabel(), L"2026-12-17 06:30:15");

  form.QueryUnload();
  form.Unload();
  EXPECT_EQ(store.Read(L"TimeZone2"), L"Tokyo Standard Time");
  EXPECT_EQ(store.Read(L"TimeZone3"), L"Atlantis Standard Time");
  EXPECT_EQ(store.Read(L"HourStore3"), L"-4");
  EXPECT_FALSE(store.Read(L"TimeZone0"));
}

TEST_F(Form1Zones, AChangeOfTheSystemsZoneShowsAtTheNextTick) {
  store.SaveSetting(L"TimeZone0", L"Tokyo Standard Time");
  Start();
  zoneCatalogue.local = test_doubles::UsEastern();
  form.ZonesChanged();
  form.Tick();
  EXPECT_EQ(Offsets(0), L"14|0");
  EXPECT_EQ(form.Pane(0).TimeLabel(), L"2026-12-17 18:30:15");
}

TEST_F(Form1Zones, ResetReturnsEveryPaneToAFixedOffset) {
  store.SaveSetting(L"TimeZone4", L"Nepal Standard Time");
  Start();
  form.ResetSettings();
  EXPECT_FALSE(form.Pane(4).FollowsZone());
  EXPECT_EQ(Offsets(4), L"0|0");
  EXPECT_FALSE(store.Read(L"TimeZone4"));
  form.SaveNow();
  EXPECT_FALSE(store.Read(L"TimeZone4"));
}

}  // namespace
}  // namespace worldial::form1_test
