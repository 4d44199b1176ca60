#include "planner/pane_planning.h"

#include <gtest/gtest.h>

#include "support/form1_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

class RecordingDisplay : public PlanningDisplay {
 public:
  explicit RecordingDisplay(Form1& form) : form_(form) {}
  void ShowTimesAgain() override { form_.ShowTimesAgain(); }

 private:
  Form1& form_;
};

// The user is in Central Europe on a Saturday in October, summer time still.
struct PanePlanningTest : testing::Test, Form1Fixture {
  ZoneRuleBook rules{zoneCatalogue};
  RecordingDisplay display{form};
  PanePlanning planning{{form, rules, shown, store, formats}, display};

  // Mumbai as a fixed 5:30 ahead, Tokyo and New York by their zones.
  void SetUp() override {
    clock.now = {2026, 10, 24, 12, 0, 0};
    utc.now = {{2026, 10, 24, 10, 0, 0}};
    store.SaveSetting(L"NumPanes", L"3");
    for (const auto& [i, title, hour, minute, zone] : {std::tuple{0, L"Mumbai", L"5", L"30", L""},
                                                       {1, L"Tokyo", L"0", L"0", L"Tokyo Standard Time"},
                                                       {2, L"New York", L"0", L"0", L"Eastern Standard Time"}}) {
      store.SaveSetting(L"ZoneTitle" + std::to_wstring(i), title);
      store.SaveSetting(L"HourStore" + std::to_wstring(i), hour);
      store.SaveSetting(L"MinuteStore" + std::to_wstring(i), minute);
      if (*zone) store.SaveSetting(L"TimeZone" + std::to_wstring(i), zone);
    }
    form.Load(L"");
    form.Tick();
  }

  // Each pane's working-hours mark as its model holds it: at work (W), off (O), night (N) or none (-).
  std::wstring Marks() {
    std::wstring marks;
    for (int i = 0; i < form.PaneCount(); ++i) {
      const std::wstring& mark = form.Pane(i).WorkingMark();
      marks += mark == WorkingMarkText(PlanMark::WorkingHours) ? L'W'
               : mark == WorkingMarkText(PlanMark::OffHours)   ? L'O'
               : mark == WorkingMarkText(PlanMark::Night)      ? L'N'
                                                               : L'-';
      EXPECT_EQ(form.Pane(i).WorkingMarkSpoken().empty(), mark.empty());
    }
    return marks;
  }

  std::vector<std::wstring> Shown() {
    std::vector<std::wstring> texts{view.localTime};
    for (int i = 0; i < form.PaneCount(); ++i) {
      const DisplayControl& pane = form.Pane(i);
      texts.push_back(pane.TimeLabel() + L" " + pane.HrTextProp() + L":" + pane.MinTextProp());
    }
    return texts;
  }
};

TEST_F(PanePlanningTest, APlannedMomentShowsOnEveryLabelEachZoneByItsRulesThenAndNowComesBack) {
  const std::vector<std::wstring> now = Shown();
  EXPECT_EQ(now, (std::vector<std::wstring>{L"12:00:00", L"2026-10-24 17:30:00 5:30", L"2026-10-24 19:00:00 7:0",
                                            L"2026-10-24 06:00:00 -6:0"}));
  // Half an hour before and after Europe leaves summer time; New York keeps its summer time a
  // week longer, so its boxes move by the hour the local time went back.
  const struct {
    UtcInstant planned;
    std::vector<std::wstring> shown;
  } cases[] = {
      {{{2026, 10, 25, 0, 30, 0}},
       {L"02:30:00", L"2026-10-25 08:00:00 5:30", L"2026-10-25 09:30:00 7:0", L"2026-10-24 20:30:00 -6:0"}},
      {{{2026, 10, 25, 1, 30, 0}},
       {L"02:30:00", L"2026-10-25 08:00:00 5:30", L"2026-10-25 10:30:00 8:0", L"2026-10-24 21:30:00 -5:0"}},
      // After New York's own change too.
      {{{2026, 11, 2, 12, 0, 0}},
       {L"13:00:00", L"2026-11-02 18:30:00 5:30", L"2026-11-02 21:00:00 8:0", L"2026-11-02 07:00:00 -6:0"}},
  };
  for (const auto& c : cases) {
    planning.ShowMoment(c.planned);
    EXPECT_EQ(Shown(), c.shown);
    // The clock ticks on: the planned moment stands still.
    utc.now.time.second += 1;
    clock.now.second += 1;
    form.Tick();
    EXPECT_EQ(Shown(), c.shown);
  }
  planning.ShowMoment(std::nullopt);
  EXPECT_EQ(Shown()[0], L"12:00:03");
  planning.ShowMoment(cases[1].planned);
  planning.EndPlanning();
  EXPECT_EQ(Shown()[0], L"12:00:03");
  EXPECT_EQ(Shown()[3], L"2026-10-24 06:00:03 -6:0");
  // Nothing stored changed, and the title still says nothing is unsaved.
  EXPECT_EQ(view.title, L"Worldial");
  EXPECT_FALSE(store.Read(keys::kWorkingHours));
}

TEST_F(PanePlanningTest, TheLocalTimeAndEachPaneAreThePlacesADateAndTimeAreReadIn) {
  EXPECT_EQ(planning.PlaceNames(), (std::vector<std::wstring>{L"Local System Time", L"Mumbai", L"Tokyo", L"New York"}));
  const struct {
    int place;
    LocalDateTime wallTime;
    UtcInstant instant;
  } cases[] = {
      {0, {2026, 12, 21, 9, 0, 0}, {{2026, 12, 21, 8, 0, 0}}},
      // The fixed pane moves the local time: its 08:00 is the local 02:30 that comes twice, the
      // first of them.
      {1, {2026, 10, 25, 8, 0, 0}, {{2026, 10, 25, 0, 30, 0}}},
      {2, {2026, 12, 22, 15, 0, 0}, {{2026, 12, 22, 6, 0, 0}}},
      {3, {2026, 3, 8, 2, 30, 0}, {{2026, 3, 8, 7, 30, 0}}},  // skipped in New York: read before the change
  };
  for (const auto& c : cases) {
    EXPECT_EQ(planning.InstantAt(c.place, c.wallTime), c.instant) << c.place;
  }
  EXPECT_EQ(planning.WallTimeAt(3, {{2026, 3, 8, 7, 30, 0}}), (LocalDateTime{2026, 3, 8, 3, 30, 0}));
  EXPECT_EQ(planning.WallTimeAt(2, {{2026, 12, 31, 15, 30, 0}}), (LocalDateTime{2027, 1, 1, 0, 30, 0}));
}

// A pane's clocks change with its zone, a fixed pane's with the local time moved by its offset.
TEST_F(PanePlanningTest, EachPlaceTellsTheChangeOfItsClocksWithinADay) {
  const struct {
    int place;
    UtcInstant at;
    std::optional<ZoneChange> change;
  } cases[] = {
      {3, {{2027, 3, 14, 7, 30, 0}}, ZoneChange{{{2027, 3, 14, 7, 0, 0}}, {2027, 3, 14, 2, 0, 0}, -300, -240}},
      {3, {{2027, 3, 15, 6, 0, 0}}, ZoneChange{{{2027, 3, 14, 7, 0, 0}}, {2027, 3, 14, 2, 0, 0}, -300, -240}},
      {3, {{2027, 3, 16, 7, 30, 0}}, std::nullopt},
      {0, {{2027, 3, 28, 0, 30, 0}}, ZoneChange{{{2027, 3, 28, 1, 0, 0}}, {2027, 3, 28, 2, 0, 0}, 60, 120}},
      {1, {{2027, 3, 28, 0, 30, 0}}, ZoneChange{{{2027, 3, 28, 1, 0, 0}}, {2027, 3, 28, 7, 30, 0}, 390, 450}},
      {2, {{2027, 3, 28, 0, 30, 0}}, std::nullopt},  // Tokyo keeps its clocks
  };
  for (const auto& c : cases)
    EXPECT_EQ(planning.ChangeNear(c.place, c.at), c.change) << c.place << " " << c.at.time.day;
}

TEST_F(PanePlanningTest, WorkingHoursMarkEachPaneWhilePlanningAndAreStoredOnlyOnceChanged) {
  EXPECT_EQ(planning.CurrentWorkingHours(), WorkingHours{});
  // Monday 21 December, 08:30 UTC: Mumbai's afternoon, Tokyo's evening, New York's night.
  planning.ShowMoment(UtcInstant{{2026, 12, 21, 8, 30, 0}});
  EXPECT_EQ(Marks(), L"WOO");

  planning.SetWorkingHours(WorkingHours{});
  EXPECT_FALSE(store.Read(keys::kWorkingHours));
  WorkingHours longer;
  longer.endMinute = 18 * 60;
  planning.SetWorkingHours(longer);
  EXPECT_EQ(store.Read(keys::kWorkingHours), L"09:00-18:00 12345");
  EXPECT_EQ(Marks(), L"WWO");
  EXPECT_EQ(planning.CurrentWorkingHours(), longer);

  planning.EndPlanning();
  EXPECT_EQ(Marks(), L"---");
  // A stored text the program cannot read leaves the default in effect.
  store.SaveSetting(keys::kWorkingHours, L"nine to five");
  EXPECT_EQ(planning.CurrentWorkingHours(), WorkingHours{});
}

TEST_F(PanePlanningTest, APaneWithItsOwnHoursIsMarkedAndFoundByThemAndAnUnreadableTextIsTheDefault) {
  // Monday 21 December, 08:30 UTC: Tokyo's evening, inside hours of its own until 20:00.
  planning.ShowMoment(UtcInstant{{2026, 12, 21, 8, 30, 0}});
  const WorkingHours tokyo = ParseWorkingHours(L"10:00-20:00 12345").value();
  planning.SetOwnWorkingHours(2, tokyo);
  EXPECT_EQ(form.Pane(1).WorkingHoursProp(), L"10:00-20:00 12345");
  EXPECT_EQ(planning.OwnWorkingHours(2), tokyo);
  EXPECT_EQ(planning.OwnWorkingHours(1), std::nullopt);
  EXPECT_EQ(Marks(), L"WWO");

  const std::vector<PlanPlace> places = planning.Places();
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0].name, L"Local System Time");
  EXPECT_EQ(places[2].name, L"Tokyo");
  EXPECT_EQ(places[2].hours, tokyo);
  EXPECT_EQ(places[3].hours, WorkingHours{});
  // Each place's clock as its label shows it: Mumbai a fixed 5:30 from the local winter time.
  const UtcInstant winter{{2026, 12, 21, 8, 30, 0}};
  EXPECT_EQ(places[0].utcOffsetAt(winter), 60);
  EXPECT_EQ(places[1].utcOffsetAt(winter), 60 + 330);
  EXPECT_EQ(places[2].utcOffsetAt(winter), 540);
  EXPECT_EQ(places[3].utcOffsetAt(winter), -300);

  form.Pane(1).SetWorkingHoursProp(L"ten to eight");
  EXPECT_EQ(planning.Places()[2].hours, WorkingHours{});
  planning.SetOwnWorkingHours(2, std::nullopt);
  EXPECT_EQ(form.Pane(1).WorkingHoursProp(), L"");

  // A pane with a place has its night by its sun; one without, by its clock.
  form.Pane(1).SetPlaceProp(L"Tokyo;JP;35.69;139.75");
  const std::vector<PlanPlace> withPlace = planning.Places();
  ASSERT_TRUE(withPlace[2].sunDown);
  EXPECT_TRUE(withPlace[2].sunDown(winter));  // 17:30 in Tokyo, after its sunset
  EXPECT_FALSE(withPlace[2].sunDown(UtcInstant{{2026, 12, 21, 3, 0, 0}}));
  EXPECT_FALSE(withPlace[3].sunDown);
}

// A pane with a place says "Night" outside working hours while its sun is down there; working hours
// stay working hours, and a pane without a place never says it.
TEST_F(PanePlanningTest, APaneWithAPlaceSaysNightOutsideWorkingHoursWhileItsSunIsDown) {
  form.Pane(1).SetPlaceProp(L"Tokyo;JP;35.69;139.75");
  form.Pane(2).SetPlaceProp(L"New York;US;40.71;-74.01");
  const struct {
    UtcInstant at;
    std::wstring marks;
  } cases[] = {
      // Monday 21 December, 08:30 UTC: Mumbai's afternoon, Tokyo's evening after its sunset, 03:30 in New York.
      {{{2026, 12, 21, 8, 30, 0}}, L"WNN"},
      // Monday 21 December, 06:00 UTC: 15:00 in Tokyo, at work; New York still in the dark.
      {{{2026, 12, 21, 6, 0, 0}}, L"WWN"},
      // Saturday 19 December, 17:00 UTC: noon in New York, off work but in daylight; 02:00 in Tokyo.
      {{{2026, 12, 19, 17, 0, 0}}, L"ONO"},
  };
  for (const auto& c : cases) {
    planning.ShowMoment(c.at);
    EXPECT_EQ(Marks(), c.marks) << c.at.time.hour;
  }
  // Heard with the pane's name, too.
  EXPECT_EQ(form.Pane(0).WorkingMarkSpoken(), L"outside working hours");
  EXPECT_EQ(form.Pane(1).WorkingMarkSpoken(), L"night, outside working hours");
  // An unreadable place is no place.
  form.Pane(2).SetPlaceProp(L"New York");
  planning.ShowMoment(UtcInstant{{2026, 12, 21, 8, 30, 0}});
  EXPECT_EQ(Marks(), L"WNO");
}

TEST_F(PanePlanningTest, AtNowTheMarksFollowTheClockAndAPaneWhoseOffsetChanges) {
  // Monday 21 December, 02:29 UTC: Mumbai (an hour ahead of UTC, then 5:30) at 08:59, Tokyo's
  // lunchtime, New York's Sunday night.
  utc.now = {{2026, 12, 21, 2, 29, 0}};
  clock.now = {2026, 12, 21, 3, 29, 0};
  planning.ShowMoment(std::nullopt);
  EXPECT_EQ(Marks(), L"OWO");
  planning.ShowMarksAgain();
  EXPECT_EQ(Marks(), L"OWO");

  utc.now = {{2026, 12, 21, 2, 30, 0}};
  clock.now = {2026, 12, 21, 3, 30, 0};
  planning.ShowMarksAgain();
  EXPECT_EQ(Marks(), L"WWO");
  form.Pane(0).SetHrTextProp(L"-5");
  planning.ShowMarksAgain();
  EXPECT_EQ(Marks(), L"OWO");

  // Once planning has ended there are no marks to follow.
  planning.EndPlanning();
  planning.ShowMarksAgain();
  EXPECT_EQ(Marks(), L"---");
}

TEST_F(PanePlanningTest, CopiesTheTimesShownTheLocalTimeFirstThenThePanesInOrder) {
  EXPECT_EQ(planning.CopiedText(),
            L"Local System Time: Sat 2026-10-24 12:00 (UTC+02:00)\r\n"
            L"Mumbai: Sat 2026-10-24 17:30 (UTC+07:30)\r\n"
            L"Tokyo: Sat 2026-10-24 19:00 (UTC+09:00)\r\n"
            L"New York: Sat 2026-10-24 06:00 (UTC-04:00)\r\n");
  planning.ShowMoment(UtcInstant{{2026, 10, 25, 1, 30, 0}});
  EXPECT_EQ(planning.CopiedText(),
            L"Local System Time: Sun 2026-10-25 02:30 (UTC+01:00)\r\n"
            L"Mumbai: Sun 2026-10-25 08:00 (UTC+06:30)\r\n"
            L"Tokyo: Sun 2026-10-25 10:30 (UTC+09:00)\r\n"
            L"New York: Sat 2026-10-24 21:30 (UTC-04:00)\r\n");
}

}  // namespace
}  // namespace worldial
