/*
 * Checks that one planned wall time becomes one UTC instant, and that this instant is then shown
 * correctly as the local time and in each pane. PlanTimes reads the planned time in the pane whose
 * index it is given, or in the local time when there is none, and looks zones up through a
 * ZoneRuleBook over a fake catalogue. The fixture holds the catalogue, the rules and a list of
 * panes, and the tests name panes by their index in that list. The last test checks that the rule
 * book remembers its lookups until it is told to forget them.
 */
#include "planner/planned_times.h"

#include <gtest/gtest.h>

#include "support/zone_doubles.h"

namespace worldial {
namespace {

using namespace test_doubles;

// Gives failure messages a readable form. Numbers are not padded and the offset stays in minutes,
// so a time reads like "2026-3-8 1:59:59 UTC-300".
std::string Describe(const ShownTime& shown) {
  const LocalDateTime& t = shown.time;
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) + " " +
         std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second) + " UTC" +
         std::to_string(shown.utcOffsetMinutes);
}

// The catalogue is declared before the rules because members are initialised in that order and the
// rule book is built over it.
struct PlanTimesTest : testing::Test {
  FakeZoneCatalogue catalogue = KnownZones();  // the user in Central Europe
  ZoneRuleBook rules{catalogue};
  // Two fixed panes, four that follow zones, and one that follows a zone the system does not know
  // and so keeps its fixed offset.
  const std::vector<PlanPane> panes = {
      {L"", {8, 0}},
      {L"", {-6, 30}},
      {L"Tokyo Standard Time", {}},
      {L"Eastern Standard Time", {}},
      {L"AUS Eastern Standard Time", {}},
      {L"India Standard Time", {}},
      {L"Atlantis Standard Time", {1, 0}},
  };
  // These are positions in the list of panes above, so a pane added or moved there needs the same
  // change here.
  static constexpr std::size_t kFixedPlus8 = 0, kFixed530Back = 1, kTokyo = 2, kEastern = 3, kSydney = 4, kIndia = 5,
                               kAtlantis = 6;
};

TEST_F(PlanTimesTest, ShowsOneMomentInEveryPaneInItsOwnOffset) {
  // 17:05 on a December Friday in Tokyo.
  const PlannedTimes plan = PlanTimes(rules, panes, {2026, 12, 18, 17, 5, 0}, kTokyo);
  // Tokyo is nine hours ahead, so 17:05 there is 08:05 UTC, and the local time at UTC+01:00 is
  // 09:05.
  EXPECT_EQ(plan.instant, (UtcInstant{{2026, 12, 18, 8, 5, 0}}));
  EXPECT_EQ(plan.local, (ShownTime{{2026, 12, 18, 9, 5, 0}, 60}));
  // A fixed pane's hours and minutes are added to the local offset, here 60: {8, 0} gives 60 + 480
  // = 540, and {-6, 30} gives 60 - 360 + 30 = -270. The unknown zone falls back to its {1, 0} in
  // the same way and gives 120.
  const std::vector<ShownTime> expected = {
      {{2026, 12, 18, 17, 5, 0}, 540}, {{2026, 12, 18, 3, 35, 0}, -270}, {{2026, 12, 18, 17, 5, 0}, 540},
      {{2026, 12, 18, 3, 5, 0}, -300}, {{2026, 12, 18, 19, 5, 0}, 660},  {{2026, 12, 18, 13, 35, 0}, 330},
      {{2026, 12, 18, 10, 5, 0}, 120},
  };
  EXPECT_EQ(plan.panes, expected);
}

TEST_F(PlanTimesTest, ReadsThePlannedTimeWhereItIsGivenAndFollowsEachZoneAcrossItsChanges) {
  // Each case gives the wall time and where it is read, then the instant, the local time and one
  // pane expected from it. The pane checked need not be the one the time is read in.
  struct Case {
    const char* what;
    LocalDateTime planned;
    std::optional<std::size_t> in;  // none: the local time
    LocalDateTime instant;          // UTC
    ShownTime local;
    std::size_t pane;
    ShownTime shown;
  };
  // A skipped wall time is read with the offset before the change: 02:30 in New York at -300 is
  // 07:30 UTC, which its clocks then show as 03:30 at -240. A repeated one means its first
  // showing, under the summer offset: 01:30 at -240 is 05:30 UTC, not the 06:30 that -300 would
  // give. A fixed pane depends on the local offset of the date: on 1 July 20:00 in the {8, 0} pane
  // is read at 120 + 480 = 600, so 10:00 UTC.
  const Case cases[] = {
      {"US forward, a second before",
       {2026, 3, 8, 7, 59, 59},
       std::nullopt,
       {2026, 3, 8, 6, 59, 59},
       {{2026, 3, 8, 7, 59, 59}, 60},
       kEastern,
       {{2026, 3, 8, 1, 59, 59}, -300}},
      {"US forward, at the change",
       {2026, 3, 8, 8, 0, 0},
       std::nullopt,
       {2026, 3, 8, 7, 0, 0},
       {{2026, 3, 8, 8, 0, 0}, 60},
       kEastern,
       {{2026, 3, 8, 3, 0, 0}, -240}},
      {"US forward, a skipped time read in the zone",
       {2026, 3, 8, 2, 30, 0},
       kEastern,
       {2026, 3, 8, 7, 30, 0},
       {{2026, 3, 8, 8, 30, 0}, 60},
       kEastern,
       {{2026, 3, 8, 3, 30, 0}, -240}},
      {"US back, a repeated time: its first showing",
       {2026, 11, 1, 1, 30, 0},
       kEastern,
       {2026, 11, 1, 5, 30, 0},
       {{2026, 11, 1, 6, 30, 0}, 60},
       kEastern,
       {{2026, 11, 1, 1, 30, 0}, -240}},
      {"US back, after the repeated hour",
       {2026, 11, 1, 2, 30, 0},
       kEastern,
       {2026, 11, 1, 7, 30, 0},
       {{2026, 11, 1, 8, 30, 0}, 60},
       kEastern,
       {{2026, 11, 1, 2, 30, 0}, -300}},
      {"EU forward, a local time the clocks skip; a fixed pane moves with the local time",
       {2026, 3, 29, 2, 30, 0},
       std::nullopt,
       {2026, 3, 29, 1, 30, 0},
       {{2026, 3, 29, 3, 30, 0}, 120},
       kFixedPlus8,
       {{2026, 3, 29, 11, 30, 0}, 600}},
      {"EU back, a local time shown twice: its first showing",
       {2026, 10, 25, 2, 30, 0},
       std::nullopt,
       {2026, 10, 25, 0, 30, 0},
       {{2026, 10, 25, 2, 30, 0}, 120},
       kTokyo,
       {{2026, 10, 25, 9, 30, 0}, 540}},
      {"EU back, after the repeated hour",
       {2026, 10, 25, 3, 30, 0},
       std::nullopt,
       {2026, 10, 25, 2, 30, 0},
       {{2026, 10, 25, 3, 30, 0}, 60},
       kFixedPlus8,
       {{2026, 10, 25, 11, 30, 0}, 540}},
      {"EU back, a zone without daylight saving keeps its offset",
       {2026, 10, 25, 12, 0, 0},
       std::nullopt,
       {2026, 10, 25, 11, 0, 0},
       {{2026, 10, 25, 12, 0, 0}, 60},
       kIndia,
       {{2026, 10, 25, 16, 30, 0}, 330}},
      {"read in a fixed pane",
       {2026, 7, 1, 20, 0, 0},
       kFixedPlus8,
       {2026, 7, 1, 10, 0, 0},
       {{2026, 7, 1, 12, 0, 0}, 120},
       kIndia,
       {{2026, 7, 1, 15, 30, 0}, 330}},
      {"read in a fixed pane 5:30 back, the local date a day on",
       {2026, 7, 1, 22, 0, 0},
       kFixed530Back,
       {2026, 7, 2, 1, 30, 0},
       {{2026, 7, 2, 3, 30, 0}, 120},
       kFixed530Back,
       {{2026, 7, 1, 22, 0, 0}, -210}},
      {"Sydney forward, a skipped time",
       {2026, 10, 4, 2, 30, 0},
       kSydney,
       {2026, 10, 3, 16, 30, 0},
       {{2026, 10, 3, 18, 30, 0}, 120},
       kSydney,
       {{2026, 10, 4, 3, 30, 0}, 660}},
      {"Sydney back, a repeated time: its first showing",
       {2026, 4, 5, 2, 30, 0},
       kSydney,
       {2026, 4, 4, 15, 30, 0},
       {{2026, 4, 4, 17, 30, 0}, 120},
       kSydney,
       {{2026, 4, 5, 2, 30, 0}, 660}},
      {"Sydney back, after the repeated hour",
       {2026, 4, 5, 3, 0, 0},
       kSydney,
       {2026, 4, 4, 17, 0, 0},
       {{2026, 4, 4, 19, 0, 0}, 120},
       kSydney,
       {{2026, 4, 5, 3, 0, 0}, 600}},
      {"a new year in Sydney is the old one here",
       {2027, 1, 1, 0, 30, 0},
       kSydney,
       {2026, 12, 31, 13, 30, 0},
       {{2026, 12, 31, 14, 30, 0}, 60},
       kEastern,
       {{2026, 12, 31, 8, 30, 0}, -300}},
      {"read in a pane whose zone the system does not know: its fixed offset",
       {2026, 12, 18, 10, 5, 0},
       kAtlantis,
       {2026, 12, 18, 8, 5, 0},
       {{2026, 12, 18, 9, 5, 0}, 60},
       kAtlantis,
       {{2026, 12, 18, 10, 5, 0}, 120}},
      {"a pane beyond the list reads the local time",
       {2026, 12, 18, 10, 5, 0},
       panes.size(),
       {2026, 12, 18, 9, 5, 0},
       {{2026, 12, 18, 10, 5, 0}, 60},
       kTokyo,
       {{2026, 12, 18, 18, 5, 0}, 540}},
  };
  for (const Case& c : cases) {
    const PlannedTimes plan = PlanTimes(rules, panes, c.planned, c.in);
    EXPECT_EQ(plan.instant, UtcInstant{c.instant}) << c.what;
    EXPECT_EQ(plan.local, c.local) << c.what << ": " << Describe(plan.local);
    // The next line indexes the result by pane, so a list of the wrong length has to end the test
    // first.
    ASSERT_EQ(plan.panes.size(), panes.size()) << c.what;
    EXPECT_EQ(plan.panes[c.pane], c.shown) << c.what << ": " << Describe(plan.panes[c.pane]);
  }
}

TEST_F(PlanTimesTest, LooksEachZoneUpOncePerYearWhileTheMomentMoves) {
  // The eight moments run from 09:00 to 10:45 on one day, so they stay within a single year of
  // rules.
  for (int quarter = 0; quarter < 8; ++quarter)
    PlanTimes(rules, panes, AddMinutes({2026, 12, 18, 9, 0, 0}, quarter * 15), kTokyo);
  // Five of the seven panes name a zone. The unknown one is among them, so a failed lookup must be
  // remembered as well, or it would be repeated on each of the eight calls.
  EXPECT_EQ(catalogue.finds, 5);
  EXPECT_EQ(catalogue.localLookups, 1);
  // The rule book goes on using what it has looked up, so a change of the local zone needs Forget
  // before the next plan. After it, 09:00 local is read at Tokyo's 540.
  rules.Forget();
  catalogue.local = Tokyo();
  EXPECT_EQ(PlanTimes(rules, panes, {2026, 12, 18, 9, 0, 0}, std::nullopt).local,
            (ShownTime{{2026, 12, 18, 9, 0, 0}, 540}));
}

}  // namespace
}  // namespace worldial
