#include "planner/day_strip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "place_doubles.h"
#include "support/core_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

// A row as letters: W working, o off, N night.
std::wstring RowText(const StripRow& row) {
  std::wstring text;
  for (const PlanMark state : row.cells) {
    text.push_back(state == PlanMark::WorkingHours ? L'W' : state == PlanMark::Night ? L'N' : L'o');
  }
  return text;
}

TEST(DayStrip, LinesEveryPlacesHoursUpUnderTheSameInstants) {
  const std::vector<PlanPlace> places = {ZonePlace(L"Local System Time", Utc()), ZonePlace(L"New York", UsEastern()),
                                         ZonePlace(L"Kolkata", India())};
  const UtcInstant planned = At(2027, 1, 18, 14, 20);
  const DayStrip strip = StripOfDay(places, StripFirstHour(places[0], planned));
  EXPECT_EQ(strip.first, At(2027, 1, 18, 0, 0));
  //                           0         1         2
  //                           012345678901234567890123
  EXPECT_EQ(RowText(strip.rows[0]), L"NNNNNNoooWWWWWWWWoooooNN");
  EXPECT_EQ(RowText(strip.rows[1]), L"oooNNNNNNNNoooWWWWWWWWoo");  // from 19:00 on Sunday
  // Half past: the hour from 08:30 to 09:30 is not all work, nor is 16:30 to 17:30; the night
  // begins at 16:30 UTC.
  EXPECT_EQ(RowText(strip.rows[2]), L"NoooWWWWWWWoooooNNNNNNNN");
  EXPECT_EQ(strip.rows[2].cellStarts[0], (LocalDateTime{2027, 1, 18, 5, 30, 0}));
  for (int column = 0; column < kStripHours; ++column) {
    EXPECT_EQ(strip.everyoneWorking[column], false) << column;  // Kolkata's day ends before New York's begins
  }
  int minutes = -1;
  EXPECT_EQ(StripColumnOf(strip, planned, &minutes), 14);
  EXPECT_EQ(minutes, 20);
  EXPECT_EQ(StripColumnOf(strip, At(2027, 1, 19, 0, 0)), -1);
  EXPECT_EQ(StripColumnStart(strip, 23), At(2027, 1, 18, 23, 0));

  const std::vector<PlanPlace> london = {places[0], places[1], ZonePlace(L"London", London())};
  const DayStrip common = StripOfDay(london, strip.first);
  for (int column = 0; column < kStripHours; ++column) {
    EXPECT_EQ(common.everyoneWorking[column], column >= 14 && column <= 16) << column;
  }
}

TEST(DayStrip, ADayWhenTheClocksChangeHasItsHoursWhereTheyFall) {
  // New York's local day of 14 March 2027 has 23 hours: its strip starts at its midnight, the clock
  // skips 02:00, and the last column is already the next day.
  const std::vector<PlanPlace> places = {ZonePlace(L"Local System Time", UsEastern()),
                                         ZonePlace(L"Lord Howe", LordHowe())};
  const DayStrip strip = StripOfDay(places, StripFirstHour(places[0], At(2027, 3, 14, 20, 0)));
  EXPECT_EQ(strip.first, At(2027, 3, 14, 5, 0));
  const auto& newYork = strip.rows[0].cellStarts;
  EXPECT_EQ(newYork[1].hour, 1);
  EXPECT_EQ(newYork[2].hour, 3);
  EXPECT_EQ(newYork[23], (LocalDateTime{2027, 3, 15, 0, 0, 0}));
  // A Sunday: night until 06:00, and again from 22:00, which is 02:00 UTC.
  EXPECT_EQ(RowText(strip.rows[0]), L"NNNNNooooooooooooooooNNN");
  // Lord Howe is at UTC+11:00 in March.
  EXPECT_EQ(strip.rows[1].cellStarts[0], (LocalDateTime{2027, 3, 14, 16, 0, 0}));
}

TEST(DayStrip, APlaceWithASunHasItsNightWhileTheSunIsDownToTheQuarterHour) {
  // The sun sets at 17:10 UTC and rises at 06:50; no work that day.
  PlanPlace place = FixedPlace(L"Somewhere", 0, Hours(L"09:00-17:00 -"));
  int asked = 0;
  place.sunDown = [&asked](const UtcInstant& at) {
    ++asked;
    const int minute = at.time.hour * 60 + at.time.minute;
    return minute >= 17 * 60 + 10 || minute < 6 * 60 + 50;
  };
  const DayStrip strip = StripOfDay({place}, At(2027, 1, 18, 0, 0));
  EXPECT_EQ(RowText(strip.rows[0]), L"NNNNNNNooooooooooNNNNNNN");
  // Asked at the hours, and at quarters only around sunrise and sunset.
  EXPECT_LT(asked, 40);
}

TEST(DayStrip, TellsAScreenReaderEachPlacesTimeAndState) {
  std::vector<PlanPlace> places = {ZonePlace(L"Local System Time", London()), ZonePlace(L"Tokyo", Tokyo()),
                                   ZonePlace(L"New York", UsEastern())};
  places[1].sunDown = [](const UtcInstant&) { return false; };  // a long evening
  EXPECT_EQ(StripAccessibleValue(places, At(2027, 1, 18, 13, 0), FakeFormats()),
            L"Monday 18 January 2027: Local System Time 13:00, working hours; Tokyo 22:00, off hours; New York "
            L"08:00, off hours");
  places[1].sunDown = nullptr;
  EXPECT_EQ(StripAccessibleValue(places, At(2027, 1, 18, 13, 0), FakeFormats()),
            L"Monday 18 January 2027: Local System Time 13:00, working hours; Tokyo 22:00, night; New York "
            L"08:00, off hours");
}

}  // namespace
}  // namespace worldial
