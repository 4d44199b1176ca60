/*
 * Drives the search for a time when every place is at work, with doubles standing in for the
 * window, the panes and the date formats. A test reports a moment with MomentShown, or runs
 * FindAndShow, which searches from a moment and reports the result back; the rules answer through
 * the recording view. State carries over between calls: a chosen length stays in force for later
 * searches, and what a find said stays until another moment is shown.
 */
#include "planner/find_a_time_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "place_doubles.h"
#include "support/core_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

class FixedPlaces : public FindATimeHost {
 public:
  std::vector<PlanPlace> Places() const override { return places; }
  std::vector<PlanPlace> places;
};

class RecordingView : public FindATimeView {
 public:
  // Only the latest strip is kept, while drifts and found keep each call in order, so a test can
  // count calls as well as read the last text.
  void ShowStrip(const std::vector<std::wstring>& names, const DayStrip& strip, const UtcInstant& moment,
                 const std::wstring&) override {
    shownNames = names;
    shownStrip = strip;
    shownMoment = moment;
  }
  void ShowDrift(const std::wstring& text) override { drifts.push_back(text); }
  void ShowFound(const std::wstring& text) override { found.push_back(text); }

  std::vector<std::wstring> shownNames;
  DayStrip shownStrip;
  UtcInstant shownMoment;
  std::vector<std::wstring> drifts, found;
};

// Day texts that depend on no language: the date is just the day of the month, so 28 March reads
// "Day, 28" in the drift line.
class NoDays : public DayFormats {
 public:
  std::wstring DayName(const LocalDateTime&) const override { return L"Day"; }
  std::wstring MonthDay(const LocalDateTime& day) const override { return std::to_wstring(day.day); }
};

struct Planner {
  Planner() {
    host.places = {ZonePlace(L"Local System Time", Utc()), ZonePlace(L"London", London()),
                   ZonePlace(L"New York", UsEastern())};
  }
  // What the window does with a found time: plans it, and the panes show it.
  UtcInstant FindAndShow(const UtcInstant& from, SearchDirection direction) {
    const UtcInstant found = rules.Find(from, direction);
    rules.MomentShown(found);
    return found;
  }
  FixedPlaces host;
  RecordingView view;
  FakeFormats formats;
  NoDays days;
  // Built from the four members before it, so it has to stay last.
  FindATimeRules rules{view, host, formats, days};
};

TEST(FindATimeRules, FindNextAgainStepsOnAndPreviousStepsBack) {
  Planner planner;
  planner.rules.MomentShown(At(2027, 1, 15, 16, 30));
  // Hours of 09:00 to 17:00 in all three places overlap from 14:00 to 17:00 UTC in January. Too
  // little of that is left on Friday at 16:30, and the weekend has none.
  EXPECT_EQ(planner.FindAndShow(At(2027, 1, 15, 16, 30), SearchDirection::kNext), At(2027, 1, 18, 14, 0));
  // The strip shows the found day with its common hours.
  EXPECT_EQ(planner.view.shownStrip.first, At(2027, 1, 18, 0, 0));
  EXPECT_TRUE(planner.view.shownStrip.everyoneWorking[14]);
  EXPECT_EQ(planner.view.shownNames.back(), L"New York");
  EXPECT_EQ(planner.FindAndShow(At(2027, 1, 18, 14, 0), SearchDirection::kNext), At(2027, 1, 18, 14, 15));
  planner.rules.LengthChosen(3);  // two hours
  EXPECT_EQ(planner.FindAndShow(At(2027, 1, 18, 14, 15), SearchDirection::kNext), At(2027, 1, 18, 14, 30));
  EXPECT_EQ(planner.FindAndShow(At(2027, 1, 18, 14, 30), SearchDirection::kNext), At(2027, 1, 18, 14, 45));
  EXPECT_EQ(planner.FindAndShow(At(2027, 1, 18, 14, 45), SearchDirection::kNext), At(2027, 1, 18, 15, 0));
  // Two hours from 15:00 end exactly at 17:00, which still fits; 15:15 would run over, so the
  // search goes on to Tuesday.
  EXPECT_EQ(planner.FindAndShow(At(2027, 1, 18, 15, 0), SearchDirection::kNext), At(2027, 1, 19, 14, 0));
  EXPECT_EQ(planner.FindAndShow(At(2027, 1, 19, 14, 0), SearchDirection::kPrevious), At(2027, 1, 18, 15, 0));
  EXPECT_EQ(planner.rules.EventAt(At(2027, 1, 18, 15, 0), L"u", At(2027, 1, 1, 0), L"").lengthMinutes, 120);
  planner.rules.LengthChosen(9);  // no such length: the last stays
  EXPECT_EQ(planner.rules.LengthMinutes(), 120);
}

TEST(FindATimeRules, SaysWhatAFindFoundUntilAnotherMomentIsShown) {
  Planner planner;
  // Tokyo works from 00:00 to 08:00 UTC and New York from 14:00 to 22:00, so they never overlap.
  planner.host.places.push_back(ZonePlace(L"Tokyo", Tokyo()));
  planner.FindAndShow(At(2027, 1, 18, 8, 0), SearchDirection::kNext);
  ASSERT_EQ(planner.view.found.size(), 1u);
  EXPECT_NE(planner.view.found.back().find(L"No time in the next 14 days"), std::wstring::npos);
  planner.rules.MomentShown(At(2027, 1, 18, 9, 15));
  EXPECT_EQ(planner.view.found.back(), L"");
  // The drift line is told only when it changes: nothing moves within eight weeks of 4 January.
  planner.rules.MomentShown(At(2027, 1, 4, 9, 15));
  const std::size_t told = planner.view.drifts.size();
  planner.rules.MomentShown(At(2027, 1, 4, 9, 30));
  EXPECT_EQ(planner.view.drifts.size(), told);
  EXPECT_EQ(planner.view.drifts.back(), L"");
  // At 14:00 UTC New York goes from 09:00 to 10:00 on 14 March. London is told first, though it
  // changes later: the order is that of the places.
  planner.rules.MomentShown(At(2027, 3, 1, 14, 0));
  EXPECT_EQ(
      planner.view.drifts.back(),
      L"Weekly at this time: from Day, 28 it is 1 hour later in London (15:00); from Day, 14 it is 1 hour later in "
      L"New York (10:00).");
}

}  // namespace
}  // namespace worldial
