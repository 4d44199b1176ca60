/*
 * Checks the sentence that warns when a weekly call, fixed to the organiser's clock, moves on
 * someone else's. WeeklyDriftText compares each place with the organiser over the coming weeks,
 * and reports the date, the size and direction of the shift, the new local time and, where it
 * ends, the date it goes back. It returns an empty text when nothing shifts.
 */
#include "planner/weekly_drift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "place_doubles.h"
#include "support/core_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

// Gives fixed English names, so the expected sentences do not depend on the system's language.
class EnglishDays : public DayFormats {
 public:
  std::wstring DayName(const LocalDateTime& day) const override {
    // The list starts with Sunday because DayOfWeek's result is used directly as the index.
    static const wchar_t* const kNames[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                            L"Thursday", L"Friday", L"Saturday"};
    return kNames[DayOfWeek(day.year, day.month, day.day)];
  }
  std::wstring MonthDay(const LocalDateTime& day) const override {
    static const wchar_t* const kMonths[] = {L"January",   L"February", L"March",    L"April",
                                             L"May",       L"June",     L"July",     L"August",
                                             L"September", L"October",  L"November", L"December"};
    return std::wstring(kMonths[day.month - 1]) + L" " + std::to_wstring(day.day);
  }
};

TEST(WeeklyDrift, SaysWhenAndForWhomAWeeklyCallMoves) {
  struct Case {
    const wchar_t* what;
    // The organiser may also be among the places, as New York is in the first case; the sentence
    // then leaves it out.
    PlanPlace organiser;
    std::vector<PlanPlace> places;
    UtcInstant planned;
    std::wstring expected;
  };
  const PlanPlace newYork = ZonePlace(L"New York", UsEastern()), london = ZonePlace(L"London", London());
  const PlanPlace sydney = ZonePlace(L"Sydney", Sydney()), lordHowe = ZonePlace(L"Lord Howe", LordHowe());
  const Case cases[] = {
      {L"9:00 in New York, two weeks before the US change",
       newYork,
       {newYork, london, ZonePlace(L"Tokyo", Tokyo())},
       At(2027, 3, 1, 14, 0),
       L"Weekly at this time: from Sunday, March 14 it is 1 hour earlier in London (13:00), from March 28 back at "
       L"14:00; from Sunday, March 14 it is 1 hour earlier in Tokyo (22:00)."},
      {L"the organiser's own change, in the autumn",
       london,
       {ZonePlace(L"New York", UsEastern())},
       At(2027, 10, 18, 13, 0),
       L"Weekly at this time: from Sunday, October 31 it is 1 hour later in New York (10:00), from November 7 back "
       L"at 09:00."},
      {L"half an hour, Lord Howe changing first",
       sydney,
       {lordHowe},
       At(2027, 3, 21, 23, 0),
       L"Weekly at this time: from Sunday, April 4 it is 30 minutes later in Lord Howe (10:30)."},
      {L"no change within eight weeks", newYork, {london}, At(2027, 1, 4, 14, 0), L""},
      {L"both change together", london, {ZonePlace(L"Berlin", CentralEurope())}, At(2027, 3, 15, 9, 0), L""},
  };
  // In the first case 09:00 in New York moves from 14:00 to 13:00 UTC on 14 March, so London hears
  // the call at 13:00 until its own change on 28 March. Tokyo has no clock change, so no return is
  // named. From 4 January, eight weeks end before 14 March, so nothing is said. London and Berlin
  // change together and never drift apart.
  for (const Case& c : cases) {
    EXPECT_EQ(WeeklyDriftText(c.organiser, c.places, c.planned, FakeFormats(), EnglishDays()), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace worldial
