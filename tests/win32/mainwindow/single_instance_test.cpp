#include "mainwindow/single_instance_win32.h"

#include <gtest/gtest.h>

#include <thread>

#include "wingui/unique_handle_win32.h"

namespace worldial {
namespace {

using namespace std::chrono_literals;

// A later start that no running copy takes its command line from must not end as if it had been
// taken: it ends, and says so.
TEST(SingleInstance, ALaterStartWhoseTextNoRunningCopyTakesEndsWithoutHavingHandedItOver) {
  const UniqueKernelHandle claimed(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  const UniqueKernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  // The running copy, on a thread of its own (a mutex belongs to the thread that claimed it); it
  // shows no window, as one that hangs in its start-up.
  std::thread running([&] {
    const SingleInstance first(L"");
    EXPECT_FALSE(first.OtherCopyRuns());
    SetEvent(claimed.get());
    WaitForSingleObject(done.get(), INFINITE);
  });
  ASSERT_EQ(WaitForSingleObject(claimed.get(), 10000), WAIT_OBJECT_0);

  const SingleInstance later(L"settings.wds", 300ms);
  EXPECT_TRUE(later.OtherCopyRuns());
  EXPECT_FALSE(later.HandedOver());

  SetEvent(done.get());
  running.join();
  // Once the running copy has ended, the next start is the one.
  const SingleInstance next(L"settings.wds", 300ms);
  EXPECT_FALSE(next.OtherCopyRuns());
}

}  // namespace
}  // namespace worldial
