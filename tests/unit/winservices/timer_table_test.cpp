/*
 * Checks how a TimerTable gives out numbered slots, looks timers up and shares their ownership.
 * Insert returns the slot used, Find leads back to it, and Take empties it and hands the timer to
 * the caller.
 */
#include "winservices/timer_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace worldial {
namespace {

struct FakeTimer {
  int id;
};

using Table = TimerTable<FakeTimer>;

// Gives 0 when no timer matches, which is unambiguous because slots are numbered from 1.
int16_t SlotOf(const Table& table, int id) {
  return table.Find([id](const FakeTimer& timer) { return timer.id == id; });
}

TEST(TimerTable, FillsTheLowestFreeSlotAndItsTopNeverFalls) {
  Table table;
  EXPECT_EQ(table.Top(), 0);
  EXPECT_EQ(table.Insert(std::make_shared<FakeTimer>(FakeTimer{1})), 1);
  EXPECT_EQ(table.Insert(std::make_shared<FakeTimer>(FakeTimer{2})), 2);
  EXPECT_EQ(table.Insert(std::make_shared<FakeTimer>(FakeTimer{3})), 3);
  EXPECT_EQ(table.Top(), 3);

  // Empties a low slot and the top one; Top must stay at 3 even though slot 3 is now free.
  table.Take(SlotOf(table, 1));
  table.Take(SlotOf(table, 3));
  EXPECT_EQ(table.Top(), 3);
  EXPECT_EQ(SlotOf(table, 1), 0);
  EXPECT_EQ(SlotOf(table, 2), 2);

  // The gaps at 1 and 3 are filled in that order before slot 4 is opened and Top rises.
  EXPECT_EQ(table.Insert(std::make_shared<FakeTimer>(FakeTimer{4})), 1);
  EXPECT_EQ(table.Insert(std::make_shared<FakeTimer>(FakeTimer{5})), 3);
  EXPECT_EQ(table.Top(), 3);
  EXPECT_EQ(table.Insert(std::make_shared<FakeTimer>(FakeTimer{6})), 4);
  EXPECT_EQ(table.Top(), 4);
}

TEST(TimerTable, FindsTheFirstMatchInSlotOrder) {
  Table table;
  table.Insert(std::make_shared<FakeTimer>(FakeTimer{7}));
  table.Insert(std::make_shared<FakeTimer>(FakeTimer{8}));
  table.Insert(std::make_shared<FakeTimer>(FakeTimer{7}));
  EXPECT_EQ(SlotOf(table, 7), 1);
  EXPECT_EQ(table.At(SlotOf(table, 8))->id, 8);
  EXPECT_EQ(SlotOf(table, 9), 0);
}

TEST(TimerTable, HoldsItsTimersAliveUntilTheirSlotIsEmptied) {
  Table table;
  auto owner = std::make_shared<FakeTimer>(FakeTimer{1});
  const std::weak_ptr<FakeTimer> watch = owner;
  // Moving the pointer in leaves the table as sole owner, so the weak pointer shows whether the
  // table keeps the timer alive.
  table.Insert(std::move(owner));
  EXPECT_FALSE(watch.expired());

  std::shared_ptr<FakeTimer> taken = table.Take(1);
  EXPECT_EQ(SlotOf(table, 1), 0);
  EXPECT_FALSE(watch.expired());  // the caller decides when it goes
  taken.reset();
  EXPECT_TRUE(watch.expired());
}

TEST(TimerTable, RefusesATimerWhenEverySlotIsTaken) {
  Table table;
  for (int i = 1; i <= Table::kSlots; ++i) {
    ASSERT_EQ(table.Insert(std::make_shared<FakeTimer>(FakeTimer{i})), i);
  }
  auto extra = std::make_shared<FakeTimer>(FakeTimer{0});
  const std::weak_ptr<FakeTimer> watch = extra;
  // The test gives up its own reference here, or the timer would outlive the refusal and the next
  // check would fail.
  EXPECT_EQ(table.Insert(std::move(extra)), 0);
  EXPECT_TRUE(watch.expired());  // a refused timer is not kept
  EXPECT_EQ(table.Top(), Table::kSlots);

  // A slot freed in the middle is usable again, though Top still stands at the limit.
  table.Take(40);
  EXPECT_EQ(table.Insert(std::make_shared<FakeTimer>(FakeTimer{101})), 40);
}

}  // namespace
}  // namespace worldial
