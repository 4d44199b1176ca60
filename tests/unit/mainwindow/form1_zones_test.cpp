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

// A title the program gave a pane (its default, the city part of a zone it followed, or the name of
// a place) follows the next zone chosen, also after a restart; a title the user typed stays whatever the pane follows.
TEST(Form1ZoneTitles, ATitleTakenFromAZoneFollowsTheNextZoneAndATypedOneStays) {
  using test_doubles::India;
  using test_doubles::Nepal;
  using test_doubles::Tokyo;
  const std::wstring kTokyoTitle = L"Osaka, Sapporo, Tokyo";
  const std::wstring kIndiaTitle = L"Chennai, Kolkata, Mumbai, New Delhi";
  const std::optional<TimeZoneRule> kFixedOffset;
  struct Case {
    const char* what;
    std::vector<std::pair<std::wstring, std::wstring>> stored;  // before start-up
    std::wstring typed;                                         // typed after start-up; "" = none
    std::vector<std::optional<TimeZoneRule>> chosen;            // in turn; nothing = "Fixed Offset"
    std::wstring title;
  };
  const Case cases[] = {
      {"the default title follows each zone", {}, L"", {Tokyo(), India()}, kIndiaTitle},
      {"a zone's title read at start-up",
       {{L"ZoneTitle1", kTokyoTitle}, {L"TimeZone1", L"Tokyo Standard Time"}},
       L"",
       {India()},
       kIndiaTitle},
      // "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna" is longer than a title may be.
      {"a zone's title cut to the title's limit", {}, L"", {test_doubles::CentralEurope(), Tokyo()}, kTokyoTitle},
      {"Fixed Offset keeps the zone's title", {}, L"", {Tokyo(), kFixedOffset}, kTokyoTitle},
      {"a zone's title on a fixed offset, after a restart",
       {{L"ZoneTitle1", kTokyoTitle}},
       L"",
       {India()},
       kIndiaTitle},
      {"a typed title", {}, L"Head office", {Tokyo(), India(), kFixedOffset, Nepal()}, L"Head office"},
      {"a typed title read at start-up",
       {{L"ZoneTitle1", L"Kyoto office"}, {L"TimeZone1", L"Tokyo Standard Time"}},
       L"",
       {India()},
       L"Kyoto office"},
      // As "Fixed Offset" leaves it: the title, and no place to tell it by.
      {"a place's title without its place, read at start-up",
       {{L"ZoneTitle1", L"Toronto"}},
       L"",
       {India()},
       kIndiaTitle},
      {"another pane's default title, typed", {}, L"Zone 1", {Tokyo()}, L"Zone 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_doubles::Form1Fixture fixture;
    for (const auto& [key, value] : c.stored) fixture.store.SaveSetting(key, value);
    fixture.form.Load(L"");
    if (!c.typed.empty()) fixture.form.Pane(1).ZoneTitleTyped(c.typed);
    for (const auto& zone : c.chosen) {
      if (zone) {
        fixture.form.FollowZone(1, *zone);
      } else {
        fixture.form.FixOffset(1);
      }
    }
    EXPECT_EQ(fixture.form.Pane(1).ZoneTitleProp(), c.title);
    EXPECT_EQ(fixture.form.Pane(0).ZoneTitleProp(), L"Zone 1");
  }
}

// At a daylight-saving change the zone moves a following pane's offset: the user edited nothing.
// Either side may change: the followed zone (US Eastern) or the user's own (Central Europe).
TEST(Form1DaylightSaving, AnOffsetMovedByTheZoneIsNoEditToSave) {
  struct Case {
    TimeZoneRule zone;
    LocalDateTime before, after;  // UTC, the last second before the change and the first after it
    std::wstring offsetsBefore, offsetsAfter;
  };
  const Case cases[] = {
      {test_doubles::UsEastern(), {2026, 3, 8, 6, 59, 59}, {2026, 3, 8, 7, 0, 0}, L"-6|0", L"-5|0"},
      {test_doubles::Tokyo(), {2026, 3, 29, 0, 59, 59}, {2026, 3, 29, 1, 0, 0}, L"8|0", L"7|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.zone.keyName));
    test_doubles::Form1Fixture fixture;
    fixture.utc.now = {c.before};
    fixture.store.SaveSetting(L"TimeZone2", c.zone.keyName);
    fixture.form.Load(L"");
    fixture.form.Tick();
    const auto offsets = [&] { return fixture.form.Pane(2).HrTextProp() + L"|" + fixture.form.Pane(2).MinTextProp(); };
    ASSERT_EQ(offsets(), c.offsetsBefore);
    fixture.utc.now = {c.after};
    fixture.form.Tick();
    EXPECT_EQ(offsets(), c.offsetsAfter);
    EXPECT_EQ(fixture.view.title, L"Worldial");
    // The zone's offset is still what a close stores.
    fixture.form.QueryUnload();
    fixture.form.Unload();
    EXPECT_EQ(fixture.store.Read(L"HourStore2"), c.offsetsAfter.substr(0, c.offsetsAfter.find(L'|')));
  }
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
