#include "winservices/mtimer_win32.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "support/core_doubles.h"
#include "wingui/window_boundary_win32.h"
#include "common/error_reporter.h"
#include "services_test_support.h"
#include "winservices/service_errors.h"
#include "winservices/timer_table.h"

namespace worldial {
namespace {

using testing::Each;

constexpr size_t kSlots = TimerTable<CTimer>::kSlots;

std::shared_ptr<CTimer> CountingTimer(int& pulses) {
  auto timer = std::make_shared<CTimer>();
  timer->ThatTime = [&pulses] { ++pulses; };
  return timer;
}

TEST(CTimer, AFailingThatTimeIsReportedAndTheTimerGoesOn) {
  test_doubles::ScriptedReporter errors;
  const ScopedBoundaryReporter boundary(errors);
  int pulses = 0;
  auto timer = std::make_shared<CTimer>();
  timer->ThatTime = [&pulses] {
    ++pulses;
    throw OverflowError();
  };
  timer->SetInterval(20);
  ASSERT_TRUE(WaitUntil([&] { return pulses >= 2; }));
  timer->SetInterval(0);
  EXPECT_EQ(errors.Summaries().front(), L"6 MTimer.TimerCallback");
  EXPECT_EQ(errors.reports.size(), static_cast<size_t>(pulses));
}

TEST(CTimer, IntervalStartsRestartsAndStops) {
  int pulses = 0;
  const auto timer = CountingTimer(pulses);
  EXPECT_FALSE(MTimer::StopSystemTimer(*timer));  // a stopped timer is not in the table

  timer->SetInterval(30);
  EXPECT_EQ(timer->Interval(), 30);
  const int32_t first = timer->SystemTimerId();
  EXPECT_NE(first, 0);
  ASSERT_TRUE(WaitUntil([&] { return pulses >= 2; }));

  timer->SetInterval(30);  // the same period: the running system timer keeps its phase
  EXPECT_EQ(timer->SystemTimerId(), first);

  timer->SetInterval(20);  // a new period: the old system timer goes, a new one comes
  const int32_t second = timer->SystemTimerId();
  EXPECT_NE(second, 0);
  std::vector<int32_t> ticking;
  const int before = pulses;
  ASSERT_TRUE(WaitUntil([&] { return pulses >= before + 5; }, std::chrono::seconds(5),
                        [&](const MSG& message) { ticking.push_back(static_cast<int32_t>(message.wParam)); }));
  EXPECT_THAT(ticking, testing::AllOf(testing::Not(testing::IsEmpty()), Each(second)));

  timer->SetInterval(0);
  EXPECT_EQ(timer->Interval(), 0);
  EXPECT_EQ(timer->SystemTimerId(), 0);
  EXPECT_FALSE(KillTimer(nullptr, static_cast<UINT_PTR>(second)));  // already gone

  timer->SetInterval(-5);  // stopped stays stopped
  EXPECT_EQ(timer->Interval(), 0);
  timer->SetInterval(25);
  timer->SetInterval(-1);  // a negative period stops a running timer
  EXPECT_EQ(timer->Interval(), 0);
  EXPECT_EQ(timer->SystemTimerId(), 0);
}

TEST(CTimer, PulseTimerRaisesTheEventAtOnce) {
  int pulses = 0;
  const auto timer = CountingTimer(pulses);
  timer->PulseTimer();
  EXPECT_EQ(pulses, 1);
  CTimer silent;  // no handler: nothing to raise
  silent.PulseTimer();
}

TEST(CTimer, KeepsRunningAfterItsOwnerLetsGoUntilStopped) {
  int pulses = 0;
  auto owner = CountingTimer(pulses);
  CTimer* const timer = owner.get();
  const std::weak_ptr<CTimer> watch = owner;
  owner->SetInterval(10);
  owner.reset();
  ASSERT_TRUE(WaitUntil([&] { return pulses >= 3; }));
  ASSERT_FALSE(watch.expired());

  // A new period briefly takes it out of the table, its only owner: it must survive that.
  timer->SetInterval(20);
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(timer->Interval(), 20);
  const int before = pulses;
  ASSERT_TRUE(WaitUntil([&] { return pulses >= before + 2; }));

  watch.lock()->SetInterval(0);
  EXPECT_TRUE(watch.expired());  // the table held the last reference
}

// Notes whether it went while a ThatTime handler was still running.
struct Sentinel {
  bool& handlerRunning;
  bool& diedDuringHandler;
  ~Sentinel() { diedDuringHandler = handlerRunning; }
};

TEST(CTimer, HandlerMayStopATimerThatOnlyTheTableHolds) {
  bool handlerRunning = false;
  bool diedDuringHandler = false;
  int pulses = 0;
  auto owner = std::make_shared<CTimer>();
  CTimer* const timer = owner.get();
  const std::weak_ptr<CTimer> watch = owner;
  timer->ThatTime = [timer, &handlerRunning, &pulses,
                     sentinel = std::make_shared<Sentinel>(Sentinel{handlerRunning, diedDuringHandler})] {
    handlerRunning = true;
    if (++pulses == 2) timer->SetInterval(0);
    handlerRunning = false;
  };
  owner->SetInterval(10);
  owner.reset();

  ASSERT_TRUE(WaitUntil([&] { return watch.expired(); }));
  EXPECT_EQ(pulses, 2);
  EXPECT_FALSE(diedDuringHandler);
}

TEST(MTimer, FullTableRefusesATimerAndLeavesNoSystemTimerBehind) {
  std::vector<int> pulses(kSlots + 1, 0);  // the last one counts the refused timer
  std::vector<std::shared_ptr<CTimer>> running;
  std::set<int32_t> runningIds;
  for (size_t i = 0; i < kSlots; ++i) {
    running.push_back(CountingTimer(pulses[i]));
    running.back()->SetInterval(10);
    runningIds.insert(running.back()->SystemTimerId());
  }
  EXPECT_EQ(MTimer::TimerTableTop(), TimerTable<CTimer>::kSlots);

  const auto refused = CountingTimer(pulses.back());
  test::ExpectServiceError([&] { refused->SetInterval(10); }, kErrTimerTableFull, kErrTimerTableFullText);
  EXPECT_EQ(refused->Interval(), 0);
  EXPECT_EQ(refused->SystemTimerId(), 0);

  // Every timer of the table ticks a few times; a system timer left over from the refusal would
  // tick among them with an identifier the table does not know.
  std::set<int32_t> ticking;
  ASSERT_TRUE(WaitUntil(
      [&] { return std::all_of(pulses.begin(), pulses.end() - 1, [](int count) { return count >= 3; }); },
      std::chrono::seconds(10), [&](const MSG& message) { ticking.insert(static_cast<int32_t>(message.wParam)); }));
  EXPECT_EQ(ticking, runningIds);
  EXPECT_EQ(pulses.back(), 0);

  // A freed slot takes the refused timer.
  running.front()->SetInterval(0);
  refused->SetInterval(10);
  EXPECT_NE(refused->SystemTimerId(), 0);

  refused->SetInterval(0);
  for (const auto& timer : running) timer->SetInterval(0);
  EXPECT_EQ(MTimer::TimerTableTop(), TimerTable<CTimer>::kSlots);  // the top never falls
}

}  // namespace
}  // namespace worldial
