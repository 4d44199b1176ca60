/*
 * Checks the search for a meeting start that suits several places, and the sentence that explains
 * a compromise. FindTime takes the places, an instant, a length in minutes and a direction, and
 * returns a start plus the indices of the places left outside their hours or at night.
 * FoundTimeText takes that result with the same list of places, so the indices must still match,
 * and returns an empty text when nobody is outside. The expected instants are in UTC and come from
 * each place's own offset on that date.
 */
#include "planner/time_finder.h"

#include <gtest/gtest.h>

#include <vector>

#include "place_doubles.h"
#include "support/core_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

// The order matters: ReadsEachPlacesOwnHours changes New York's hours by index 2. In January the
// first two clocks both show UTC and New York is five hours behind, so the common hours are 14:00
// to 17:00 UTC.
std::vector<PlanPlace> LocalLondonNewYork() {
  return {ZonePlace(L"Local System Time", Utc()), ZonePlace(L"London", London()), ZonePlace(L"New York", UsEastern())};
}

// The whole length must fit: 60 minutes from Friday 16:30 would end at 17:30 in London, so the
// search goes on to Monday 14:00. A span may end exactly at 17:00, which is why searching back
// gives 16:00. Going back excludes the instant it starts from, so repeated searches move on.
TEST(FindTime, FindsTheEarliestQuarterHourInsideEveryonesHoursExactlyAcrossClockChanges) {
  struct Case {
    const wchar_t* what;
    std::vector<PlanPlace> places;
    UtcInstant from;
    int length;
    SearchDirection direction;
    UtcInstant expected;
  };
  // Common hours in UTC are 14:00-16:00 in winter, 13:00-16:00 between the two changes and
  // 13:00-15:00 once Europe has changed. The latest 120-minute start is therefore 14:00 on 26
  // March but 13:00 on 29 March.
  const std::vector<PlanPlace> berlinNewYork = {ZonePlace(L"Berlin", CentralEurope()),
                                                ZonePlace(L"New York", UsEastern())};
  // Perth works 01:00-09:00 UTC all year. Sydney's day ends at 06:00 UTC in daylight time and
  // 07:00 in standard time, so the latest two-hour start moves from 04:00 to 05:00.
  const std::vector<PlanPlace> perthSydney = {ZonePlace(L"Perth", Perth()), ZonePlace(L"Sydney", Sydney())};
  // Lord Howe's clock moves by 30 minutes only, so its end goes from 06:00 to 06:30 UTC and the
  // latest start from 04:00 to 04:30. A search that assumed whole-hour changes would fail here.
  const std::vector<PlanPlace> perthLordHowe = {ZonePlace(L"Perth", Perth()), ZonePlace(L"Lord Howe", LordHowe())};
  const Case cases[] = {
      {L"Friday afternoon to Monday", LocalLondonNewYork(), At(2027, 1, 15, 16, 30), 60, SearchDirection::kNext,
       At(2027, 1, 18, 14, 0)},
      {L"a moment between quarters rounds up", LocalLondonNewYork(), At(2027, 1, 18, 14, 0, 1), 30,
       SearchDirection::kNext, At(2027, 1, 18, 14, 15)},
      {L"the length must fit before New York's end", LocalLondonNewYork(), At(2027, 1, 18, 16, 30), 60,
       SearchDirection::kNext, At(2027, 1, 19, 14, 0)},
      {L"back from a found time to the one before", LocalLondonNewYork(), At(2027, 1, 18, 14, 0), 60,
       SearchDirection::kPrevious, At(2027, 1, 15, 16, 0)},
      {L"US clocks go forward on the way", berlinNewYork, At(2027, 3, 12, 18, 0), 60, SearchDirection::kNext,
       At(2027, 3, 15, 13, 0)},
      {L"before the US change", berlinNewYork, At(2027, 3, 8, 0, 0), 60, SearchDirection::kNext, At(2027, 3, 8, 14, 0)},
      {L"between the two changes", berlinNewYork, At(2027, 3, 26, 20, 0), 120, SearchDirection::kPrevious,
       At(2027, 3, 26, 14, 0)},
      {L"Europe goes forward too", berlinNewYork, At(2027, 3, 29, 20, 0), 120, SearchDirection::kPrevious,
       At(2027, 3, 29, 13, 0)},
      {L"Sydney in daylight time", perthSydney, At(2027, 3, 29, 12, 0), 120, SearchDirection::kPrevious,
       At(2027, 3, 29, 4, 0)},
      {L"Sydney back in standard time", perthSydney, At(2027, 4, 5, 12, 0), 120, SearchDirection::kPrevious,
       At(2027, 4, 5, 5, 0)},
      {L"Lord Howe half an hour into daylight time", perthLordHowe, At(2027, 3, 29, 12, 0), 120,
       SearchDirection::kPrevious, At(2027, 3, 29, 4, 0)},
      {L"Lord Howe back half an hour", perthLordHowe, At(2027, 4, 5, 12, 0), 120, SearchDirection::kPrevious,
       At(2027, 4, 5, 4, 30)},
  };
  for (const Case& c : cases) {
    const FoundTime found = FindTime(c.places, c.from, c.length, c.direction);
    EXPECT_EQ(found.start, c.expected) << c.what;
    EXPECT_TRUE(found.outside.empty()) << c.what;
    EXPECT_EQ(FoundTimeText(found, c.places, c.direction, FakeFormats()), L"") << c.what;
  }
}

TEST(FindTime, WithoutACommonTimePlansTheStartWithFewestOutsideAndNoneAtNight) {
  // Tokyo works 00:00-08:00 UTC, the local time 09:00-17:00: never together.
  const std::vector<PlanPlace> places = {ZonePlace(L"Local System Time", Utc()), ZonePlace(L"Tokyo", Tokyo())};
  const FoundTime afterTokyo = FindTime(places, At(2027, 1, 18, 8, 0), 60, SearchDirection::kNext);
  // 08:00 leaves both outside; at 09:00 it is 18:00 in Tokyo, before its night.
  EXPECT_EQ(afterTokyo.start, At(2027, 1, 18, 9, 0));
  // The entries are indices into places, so 1 is Tokyo.
  EXPECT_EQ(afterTokyo.outside, std::vector<std::size_t>{1});
  EXPECT_FALSE(afterTokyo.nightForSomeoneAlways);
  EXPECT_EQ(FoundTimeText(afterTokyo, places, SearchDirection::kNext, FakeFormats()),
            L"No time in the next 14 days is inside everyone's working hours. Tokyo: 18:00, after working hours.");

  // From Friday evening, Monday in Tokyo starts at midnight UTC, in the local night: the first start
  // at which only the local time is outside, and not at night, is 06:00.
  const FoundTime weekend = FindTime(places, At(2027, 1, 15, 16, 30), 60, SearchDirection::kNext);
  // Friday 16:30 itself is no candidate: the hour runs past 17:00 locally and it is already 01:30
  // on Saturday in Tokyo. On Monday at 06:00 UTC it is 15:00 in Tokyo, inside its hours.
  EXPECT_EQ(weekend.start, At(2027, 1, 18, 6, 0));
  EXPECT_EQ(FoundTimeText(weekend, places, SearchDirection::kNext, FakeFormats()),
            L"No time in the next 14 days is inside everyone's working hours. Local System Time: 06:00, before "
            L"working hours.");

  // Where Tokyo's sun never rises, Tokyo can be left outside nowhere: the local time it is.
  std::vector<PlanPlace> polar = places;
  // With the sun always down, Tokyo counts as at night whenever it is outside its hours, which
  // rules out the 09:00 start found above. Inside its hours the dark does not count against it, so
  // 06:00 UTC, 15:00 in Tokyo, is still accepted.
  polar[1].sunDown = [](const UtcInstant&) { return true; };
  EXPECT_EQ(FindTime(polar, At(2027, 1, 18, 8, 0), 60, SearchDirection::kNext).start, At(2027, 1, 19, 6, 0));
}

TEST(FindTime, SaysSoWhenEveryStartLeavesSomeoneAtNight) {
  // Three clocks eight hours apart: one of them is always between 22:00 and 06:00.
  const std::vector<PlanPlace> places = {FixedPlace(L"West", -8 * 60), FixedPlace(L"Middle", 0),
                                         FixedPlace(L"East", 8 * 60)};
  const FoundTime found = FindTime(places, At(2027, 1, 18, 0, 0), 60, SearchDirection::kNext);
  EXPECT_TRUE(found.nightForSomeoneAlways);
  ASSERT_FALSE(found.atNight.empty());
  // Someone must still be inside their hours: when night cannot be avoided, the search keeps the
  // number of places outside low.
  EXPECT_LT(found.outside.size(), places.size());
  const std::wstring text = FoundTimeText(found, places, SearchDirection::kNext, FakeFormats());
  // Only parts of the text are compared, so the test does not fix which start is chosen or who is
  // at night.
  EXPECT_NE(text.find(L"Every time in the next 14 days is at night for someone."), std::wstring::npos) << text;
  EXPECT_NE(text.find(L", at night"), std::wstring::npos) << text;
}

// OutsideHoursWords gets the start but no length. It relies on the caller having found the place
// outside: 16:30 lies within 09:00-17:00, yet the answer is "after working hours".
TEST(FindTime, NamesWhyEachPlaceIsOutside) {
  struct Case {
    WorkingHours hours;
    LocalDateTime time;
    const wchar_t* words;
  };
  const WorkingHours nights = Hours(L"22:00-06:00 12345");
  // 18 January 2027 is a Monday.
  const Case cases[] = {
      {WorkingHours{}, {2027, 1, 18, 8, 0, 0}, L"before working hours"},
      {WorkingHours{}, {2027, 1, 18, 16, 30, 0}, L"after working hours"},  // runs past 17:00
      {WorkingHours{}, {2027, 1, 23, 10, 0, 0}, L"not a working day"},
      {nights, {2027, 1, 23, 7, 0, 0}, L"after working hours"},  // Friday's night is over
      {nights, {2027, 1, 23, 23, 0, 0}, L"not a working day"},
      {nights, {2027, 1, 18, 12, 0, 0}, L"before working hours"},
  };
  for (const Case& c : cases) EXPECT_STREQ(OutsideHoursWords(c.hours, c.time), c.words) << c.time.day;

  const std::vector<PlanPlace> places = {FixedPlace(L"Weekend", 0, Hours(L"09:00-17:00 7"))};
  // Built by hand to test the wording without a search. The {0} is a list holding index 0, the
  // only place, whose hours cover Sundays only while 23 January is a Saturday.
  FoundTime found{At(2027, 1, 23, 10, 0), {0}, {}, false};
  EXPECT_EQ(FoundTimeText(found, places, SearchDirection::kNext, FakeFormats()),
            L"No time in the next 14 days is inside everyone's working hours. Weekend: Sat 10:00, not a working day.");
}

TEST(FindTime, ReadsEachPlacesOwnHours) {
  // A night shift in New York, 22:00 to 06:00 every day, meets London's morning.
  std::vector<PlanPlace> places = LocalLondonNewYork();
  // This is 03:00-11:00 UTC, so the common hours are 09:00-11:00. At Monday 09:00 UTC it is 04:00
  // in New York, still in the shift that began on Sunday, so the 7 among the days is needed.
  places[2].hours = Hours(L"22:00-06:00 1234567");
  EXPECT_EQ(FindTime(places, At(2027, 1, 15, 16, 30), 60, SearchDirection::kNext).start, At(2027, 1, 18, 9, 0));
}

}  // namespace
}  // namespace worldial
