#include "planner/plan_a_time_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/planning_doubles.h"

namespace worldial {
namespace {

using test_doubles::FakePlanningHost;

class FakeView : public PlanATimeView {
 public:
  void ShowPlaces(const std::vector<std::wstring>& shownNames, int shownSelected) override {
    names = shownNames;
    selected = shownSelected;
    ++lists;
  }
  void ShowWallTime(const LocalDateTime& shownWallTime) override {
    wallTime = shownWallTime;
    ++wallTimes;
  }
  void SetSliderSteps(int quarterHours) override { steps = quarterHours; }
  void ShowWorkingHours(const WorkingHours& shownHours, const std::wstring& shownWhose, bool shownOwn) override {
    hours = shownHours;
    whose = shownWhose;
    own = shownOwn;
  }
  void ShowNotice(const std::wstring& text) override { notice = text; }
  void ShowOtherShowing(const std::wstring& buttonText) override { otherShowing = buttonText; }

  std::vector<std::wstring> names;
  int selected = -1;
  int lists = 0;  // how often each control was set
  int wallTimes = 0;
  LocalDateTime wallTime;
  int steps = -1;
  WorkingHours hours;
  std::wstring whose;
  bool own = false;
  std::wstring notice, otherShowing;
};

struct PlanATimeRulesTest : testing::Test {
  PlanATimeRulesTest() {
    host.hours = {8 * 60, 16 * 60 + 30, {Weekday::Monday, Weekday::Tuesday, Weekday::Wednesday, Weekday::Thursday}};
  }

  FakePlanningHost host;
  FakeView view;
  PlanATimeRules rules{view, host};
};

TEST_F(PlanATimeRulesTest, OpensAtTheLocalMinuteNowWhileThePanesGoOnShowingNow) {
  rules.Open();
  EXPECT_EQ(view.names, host.names);
  EXPECT_EQ(view.selected, 0);
  EXPECT_EQ(view.wallTime, (LocalDateTime{2026, 3, 28, 23, 7, 0}));
  EXPECT_EQ(view.steps, 0);
  EXPECT_EQ(view.hours, host.hours);
  EXPECT_FALSE(rules.Planned());
  EXPECT_EQ(host.shown, (std::vector<std::optional<UtcInstant>>{std::nullopt}));
}

TEST_F(PlanATimeRulesTest, TheSliderMovesByQuarterHoursFromTheMinuteShownUpToADayEitherWay) {
  rules.Open();
  struct Case {
    int position;
    int shownSteps;
    UtcInstant planned;
  };
  const Case cases[] = {
      {1, 1, {{2026, 3, 28, 22, 22, 0}}},
      {-4, -4, {{2026, 3, 28, 21, 7, 0}}},
      {96, 96, {{2026, 3, 29, 22, 7, 0}}},
      {200, 96, {{2026, 3, 29, 22, 7, 0}}},
      {-500, -96, {{2026, 3, 27, 22, 7, 0}}},
      // Back in the middle the panes still show the planned minute, not the running clock.
      {0, 0, {{2026, 3, 28, 22, 7, 0}}},
  };
  for (const Case& c : cases) {
    rules.SliderMoved(c.position);
    EXPECT_EQ(rules.Planned(), c.planned) << c.position;
    EXPECT_EQ(host.shown.back(), c.planned) << c.position;
    EXPECT_EQ(view.wallTime, host.WallTimeAt(0, c.planned)) << c.position;
  }
}

TEST_F(PlanATimeRulesTest, ADateAndTimeAreReadInTheChosenPlaceAndTheSliderMovesFromThem) {
  rules.Open();
  rules.SliderMoved(8);
  rules.PlaceChosen(1);
  // The same moment, in Tokyo's wall time.
  EXPECT_EQ(view.wallTime, (LocalDateTime{2026, 3, 29, 9, 7, 0}));

  rules.WallTimeSet({2026, 12, 18, 15, 0, 59});
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 12, 18, 6, 0, 0}}));
  EXPECT_EQ(view.steps, 0);
  rules.SliderMoved(-2);
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 12, 18, 5, 30, 0}}));
  EXPECT_EQ(view.wallTime, (LocalDateTime{2026, 12, 18, 14, 30, 0}));
}

// The pickers keep a skipped time, so that they step on across the gap either way, and the notice
// says what the panes show instead.
TEST_F(PlanATimeRulesTest, ATimeThePlacesClocksSkipStaysInThePickersAndTheNoticeSaysWhatShows) {
  rules.Open();
  rules.PlaceChosen(2);
  const int wallTimesBefore = view.wallTimes;
  rules.WallTimeSet({2026, 3, 29, 2, 30, 0});
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 3, 29, 1, 30, 0}}));
  EXPECT_EQ(view.notice, L"02:30 does not happen in Paris: clocks go forward at 02:00. Showing 03:30.");
  EXPECT_EQ(view.otherShowing, L"");
  // The planner asks again at a steady pace: the pickers keep the time picked.
  rules.PanesChanged();
  EXPECT_EQ(view.wallTimes, wallTimesBefore);
  // Down from the gap: a time that exists, and the notice goes.
  rules.WallTimeSet({2026, 3, 29, 1, 30, 0});
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 3, 29, 0, 30, 0}}));
  EXPECT_EQ(view.notice, L"");
  rules.WallTimeSet({2026, 3, 29, 2, 0, 0});
  EXPECT_NE(view.notice, L"");
  rules.WallTimeSet({2026, 3, 29, 3, 0, 0});
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 3, 29, 1, 0, 0}}));
  EXPECT_EQ(view.notice, L"");
  // The slider takes over from the time picked: the pickers show the moment.
  rules.WallTimeSet({2026, 3, 29, 2, 15, 0});
  rules.SliderMoved(1);
  EXPECT_EQ(view.wallTime, (LocalDateTime{2026, 3, 29, 3, 30, 0}));
  EXPECT_EQ(view.notice, L"");
  EXPECT_EQ(view.wallTimes, wallTimesBefore + 1);
}

TEST_F(PlanATimeRulesTest, ATimeShownTwiceIsItsFirstShowingUntilTheUserChoosesTheOther) {
  host.names.push_back(L"Berlin");
  rules.Open();
  rules.PlaceChosen(3);
  rules.WallTimeSet({2026, 10, 25, 2, 30, 0});
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 10, 25, 0, 30, 0}}));
  EXPECT_EQ(view.notice,
            L"02:30 happens twice in Berlin: clocks go back at 03:00. Showing the earlier "
            L"one, at UTC+02:00.");
  EXPECT_EQ(view.otherShowing, L"Later showin&g (UTC+01:00)");
  rules.OtherShowingChosen();
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 10, 25, 1, 30, 0}}));
  EXPECT_EQ(view.notice,
            L"02:30 happens twice in Berlin: clocks go back at 03:00. Showing the later "
            L"one, at UTC+01:00.");
  EXPECT_EQ(view.otherShowing, L"Earlier showin&g (UTC+02:00)");
  // The slider moves from the showing chosen.
  rules.SliderMoved(4);
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 10, 25, 2, 30, 0}}));
  EXPECT_EQ(view.otherShowing, L"");
  // Another place, or now, ends it too; the button does nothing then.
  rules.WallTimeSet({2026, 10, 25, 2, 0, 0});
  EXPECT_NE(view.otherShowing, L"");
  rules.PlaceChosen(0);
  EXPECT_EQ(view.notice + view.otherShowing, L"");
  const auto planned = rules.Planned();
  rules.OtherShowingChosen();
  EXPECT_EQ(rules.Planned(), planned);
}

TEST_F(PlanATimeRulesTest, NowAndClosingBringBackNow) {
  rules.Open();
  rules.SliderMoved(12);
  host.now = {{2026, 3, 28, 23, 59, 1}};
  rules.Now();
  EXPECT_FALSE(rules.Planned());
  EXPECT_EQ(host.shown.back(), std::nullopt);
  EXPECT_EQ(view.steps, 0);
  EXPECT_EQ(view.wallTime, (LocalDateTime{2026, 3, 29, 0, 59, 0}));

  rules.SliderMoved(1);
  rules.Close();
  EXPECT_FALSE(rules.Planned());
  EXPECT_EQ(host.ends, 1);
  // Closed twice (the Close button, then the window going): planning ends once.
  rules.Close();
  EXPECT_EQ(host.ends, 1);
}

TEST_F(PlanATimeRulesTest, APaneThatGoesTakesItsPlaceInTheListWithIt) {
  rules.Open();
  rules.PlaceChosen(2);
  host.names = {L"Local time", L"Osaka", L"Paris"};
  rules.PanesChanged();
  EXPECT_EQ(view.names, host.names);
  EXPECT_EQ(view.selected, 2);
  host.names = {L"Local time", L"Osaka"};
  rules.PanesChanged();
  EXPECT_EQ(view.selected, 0);
  EXPECT_EQ(rules.Place(), 0);
  EXPECT_EQ(view.wallTime, (LocalDateTime{2026, 3, 28, 23, 7, 0}));
}

// The window asks at a steady pace: the controls change only with the panes; the marks are the
// host's to keep as they are.
TEST_F(PlanATimeRulesTest, TheListThePickersAndTheMarksFollowATitleAndAnOffsetAndAreOtherwiseLeftAlone) {
  rules.Open();
  rules.PlaceChosen(1);
  rules.SliderMoved(4);
  const int lists = view.lists;
  const int wallTimes = view.wallTimes;
  rules.PanesChanged();
  rules.PanesChanged();
  EXPECT_EQ(view.lists, lists);
  EXPECT_EQ(view.wallTimes, wallTimes);
  EXPECT_EQ(host.marksShownAgain, 2);

  host.names[1] = L"Osaka";  // the title typed over
  rules.PanesChanged();
  EXPECT_EQ(view.names, host.names);
  EXPECT_EQ(view.selected, 1);
  EXPECT_EQ(view.lists, lists + 1);
  EXPECT_EQ(view.wallTimes, wallTimes);

  host.tokyoOffsetMinutes = 8 * 60;  // the offset typed over: the same moment, an hour earlier there
  rules.PanesChanged();
  EXPECT_EQ(view.wallTime, (LocalDateTime{2026, 3, 29, 7, 7, 0}));
  EXPECT_EQ(view.wallTimes, wallTimes + 1);
  EXPECT_EQ(host.shown.back(), (UtcInstant{{2026, 3, 28, 23, 7, 0}}));
}

TEST_F(PlanATimeRulesTest, TheWorkingHoursFrameEditsTheChosenPlacesOwnHoursAndDefaultGivesTheDefaultBack) {
  rules.Open();
  EXPECT_EQ(view.whose, L"Default hours");
  const WorkingHours tokyo = ParseWorkingHours(L"10:00-19:00 123456").value();
  rules.PlaceChosen(1);
  EXPECT_EQ(view.whose, L"Tokyo: default hours");
  EXPECT_FALSE(view.own);
  rules.WorkingHoursSet(tokyo);
  EXPECT_EQ(host.own[1], tokyo);
  EXPECT_EQ(host.hours.startMinute, 8 * 60);  // the default stays
  EXPECT_EQ(view.whose, L"Tokyo's own hours");
  EXPECT_TRUE(view.own);
  // Another place shows its hours, and Tokyo's are there again when it is chosen again.
  rules.PlaceChosen(2);
  EXPECT_EQ(view.hours, host.hours);
  rules.PlaceChosen(1);
  EXPECT_EQ(view.hours, tokyo);
  rules.DefaultHoursChosen();
  EXPECT_EQ(host.own[1], std::nullopt);
  EXPECT_EQ(view.hours, host.hours);
  EXPECT_FALSE(view.own);
  // With the local time chosen, the frame edits the default, which every pane without its own works.
  rules.PlaceChosen(0);
  rules.WorkingHoursSet(tokyo);
  EXPECT_EQ(host.hours, tokyo);
  EXPECT_EQ(host.own[1], std::nullopt);
}

TEST_F(PlanATimeRulesTest, AMomentFromTheStripOrAFindIsPlannedFromItsMinute) {
  rules.Open();
  rules.SliderMoved(5);
  rules.PlanInstant({{2026, 3, 30, 14, 0, 30}});
  EXPECT_EQ(rules.Planned(), (UtcInstant{{2026, 3, 30, 14, 0, 0}}));
  EXPECT_EQ(rules.Shown(), *rules.Planned());
  EXPECT_EQ(view.steps, 0);
  EXPECT_EQ(view.wallTime, (LocalDateTime{2026, 3, 30, 15, 0, 0}));
  rules.Now();
  EXPECT_EQ(rules.Shown(), host.now);
}

}  // namespace
}  // namespace worldial
